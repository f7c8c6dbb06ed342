#!/usr/bin/env bash
# The page's address the program is given (--page-address, GITTERBEUGUNG_PAGE_ADDRESS): anything
# but an http or https address with a host is refused at once, with status 2 and one line that
# names where it came from, and no window; the help names the option and the variable.
#
#   page_address_option.sh <program>
set -euo pipefail
program=$1
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
export LANG=de_DE.UTF-8 LC_ALL= LANGUAGE=
unset GITTERBEUGUNG_PAGE_ADDRESS
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

refused() { # from environment-address arguments...
    local from=$1 environment=$2 status=0 output
    shift 2
    output=$(GITTERBEUGUNG_PAGE_ADDRESS=$environment timeout 20 "$program" "$@" 2>&1 >/dev/null) || status=$?
    local message
    message=$(printf '%s\n' "$output" | grep -F -e "gitterbeugung: $from: „" || true)
    if [ "$status" -ne 2 ] || [ "$(printf '%s\n' "$message" | grep -c .)" -ne 1 ] ||
        [[ $message != *"ist keine Adresse einer Seite; erlaubt: http:// oder https://"* ]]; then
        fail "$from ($environment | $*): status $status: $output"
    else
        echo "ok: $message"
    fi
}

refused --page-address '' --page-address ftp://schule.example/gitter/
refused --page-address '' --page-address 'javascript:alert(1)'
refused --page-address '' --page-address 'https://schule.example/mein gitter/'
refused --page-address '' --page-address ''
# The option wins over the environment, even a refused one over an address that would do.
refused --page-address https://schule.example/ --page-address file:///srv/gitter/index.html
# Without arguments a refused variable ends the start before any window.
refused GITTERBEUGUNG_PAGE_ADDRESS 'ftp://schule.example/gitter/'
refused GITTERBEUGUNG_PAGE_ADDRESS 'https://schule.example/ gitter'

# A good address, in the environment or as the option, lets the program go on (here to write
# its picture).
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
GITTERBEUGUNG_PAGE_ADDRESS=https://schule.example/gitter/ timeout 60 "$program" --export "$work/a.png" >/dev/null 2>&1 ||
    status=$?
[ "$status" -eq 0 ] && [ -s "$work/a.png" ] || fail "a good address in the environment: status $status"
status=0
timeout 60 "$program" --page-address http://192.168.1.20:8080/ --export "$work/b.png" >/dev/null 2>&1 || status=$?
[ "$status" -eq 0 ] && [ -s "$work/b.png" ] || fail "a good address as the option: status $status"

help=$(timeout 20 "$program" --help)
grep -q -e '--page-address <URL>' <<<"$help" || fail "the help lacks --page-address: $help"
grep -q -e 'GITTERBEUGUNG_PAGE_ADDRESS' <<<"$help" || fail "the help lacks the variable: $help"

if ((failures)); then
    echo "$failures failed" >&2
    exit 1
fi
echo "page_address_option: all refused"
