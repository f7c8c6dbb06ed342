// @ts-check
// The session's sound ("Kurve hören", "Kurve abspielen") through Web Audio: each new sound of the
// snapshot becomes an AudioBuffer of the session's samples and replaces the one playing. Where
// the browser has no audio (no AudioContext, or it refuses) nothing plays and nothing fails.
import {soundSamples} from './module.js';
/** @import {SoundState} from './module.js' */

/** @type {AudioContext | null} */
let context = null;
/** @type {AudioBufferSourceNode | null} */
let playing = null;
let played = 0;
let lastPlayed = true;

/** The page's audio, made at the first sound (a key or a click, which lets it start). */
function audio() {
    if (!context) {
        const Context = window.AudioContext;
        if (!Context)
            return null;
        context = new Context();
    }
    if (context.state === 'suspended')
        void context.resume().catch(() => {});
    return context;
}

/**
 * Plays the sound if it is new since the last played; an empty one stops the sound.
 * @param {SoundState} sound
 */
export function playNewSound(sound) {
    if (sound.generation === played)
        return;
    played = sound.generation;
    try {
        playing?.stop();
    } catch {
        // already ended
    }
    playing = null;
    if (sound.count === 0) {
        lastPlayed = true;
        return;
    }
    try {
        const ctx = audio();
        if (!ctx) {
            lastPlayed = false;
            return;
        }
        const buffer = ctx.createBuffer(1, sound.count, sound.rate);
        buffer.copyToChannel(soundSamples(sound.count), 0);
        const source = ctx.createBufferSource();
        source.buffer = buffer;
        source.connect(ctx.destination);
        source.start();
        playing = source;
        lastPlayed = true;
    } catch {
        lastPlayed = false;
    }
}

/** Whether the last sound could be played. */
export function soundPlayed() {
    return lastPlayed;
}
