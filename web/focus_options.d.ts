// FocusOptions' focusVisible (HTML's focusing steps: whether the focus shows its outline), which
// Chromium and Firefox honour and TypeScript's DOM library does not yet name.
interface FocusOptions {
    focusVisible?: boolean;
}
