#!/usr/bin/env bash
# The program with a --lang it does not know: it ends at once with status 2 and one line on
# standard error that names the option and the values it takes, in the system's language, and
# shows no window.
#
#   language_option.sh <program>
set -euo pipefail
program=$1
# The application starts before it reads its arguments: no display is needed, only a platform.
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
failures=0

check() { # system-locale expected-message arguments...
    local lang=$1 expected=$2 status=0 output
    shift 2
    output=$(LANG=$lang LC_ALL= LANGUAGE= timeout 20 "$program" "$@" 2>&1 >/dev/null) || status=$?
    # Where the locale is not generated, Qt warns that it falls back to C.UTF-8; the program's
    # own message is the one line that names the option.
    local lines message
    lines=$(printf '%s\n' "$output" | grep -c -e '--lang' || true)
    message=$(printf '%s\n' "$output" | grep -e '--lang' || true)
    if [ "$status" -ne 2 ] || [ "$lines" -ne 1 ] || [ "$message" != "$expected" ]; then
        echo "FAIL: LANG=$lang $*: status $status, $lines line(s): $output" >&2
        failures=$((failures + 1))
    else
        echo "ok: LANG=$lang $*: $output"
    fi
}

check de_DE.UTF-8 'gitterbeugung: --lang erwartet „de“ oder „en“, nicht „fr“' --lang fr
check de_DE.UTF-8 'gitterbeugung: --lang erwartet „de“ oder „en“, nicht „EN“' --lang=EN
check C.UTF-8 'gitterbeugung: --lang erwartet „de“ oder „en“, nicht „“' --lang
check en_GB.UTF-8 'gitterbeugung: --lang expects "de" or "en", not "fr"' --lang fr
check en_GB.UTF-8 'gitterbeugung: --lang expects "de" or "en", not ""' -style fusion --lang=

if ((failures)); then
    echo "$failures failed" >&2
    exit 1
fi
echo "language_option: all refused"
