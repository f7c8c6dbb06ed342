#!/usr/bin/env python3
"""The page's module reaches the library routines that WebAssembly needs for 128-bit integers
(__multi3, __udivti3, the 128-bit shifts; it has no 64 × 64 → 128-bit multiply) only where they
cost nothing that matters: inside the binary128 routines behind the correctly rounded Sin, Pow
and Atan2, the conversions to and from that format, and the reading of a typed seed. The software
type's operations and the curves' and strip's paths form their wide results in two 64-bit words;
a call from anywhere else is a slow path crept back in.

    wide_calls.py MODULE.wasm SYMBOLS

SYMBOLS is the link's map of function numbers to names (emscripten's --emit-symbol-map), the
module itself carries none. Exits non-zero, naming the callers, where another function calls one.
"""
import re
import subprocess
import sys

WIDE = re.compile(r'__(multi3|u?divti3|u?modti3|ashlti3|lshrti3|ashrti3)$')
# Who may call them: the binary128 soft-float routines (__addtf3, __multf3, __extenddftf2, ...),
# the functions whose fallback is binary128 and its conversions, and the seed's number reading
# (from_chars checks a 64-bit overflow by a 128-bit product; the setting's reader may inline it),
# and the C library's number scanning (its long double reading), which the QR code library's
# ostringstream links in with the stream's locale facets but which nothing here reads through.
ALLOWED = re.compile(r'^(__\w*tf\w*|(Sin|Pow|Atan2|SinFallback)\(SoftExtended.*|'
                     r'.*(FromWide|ToWide).*|SeedFromText\(.*|.*ReadSeed\(Setting.*|'
                     r'__floatscan|strtox|vsscanf)$')


def unescape(name):
    return re.sub(r'\\([0-9a-f]{2})', lambda m: chr(int(m.group(1), 16)), name)


def main():
    module, symbols = sys.argv[1:3]
    names = {}
    with open(symbols, encoding='utf-8') as f:
        for line in f:
            index, _, name = line.rstrip('\n').partition(':')
            names[index] = unescape(name)
    text = subprocess.run(['wasm-dis', module], check=True, capture_output=True, text=True).stdout

    # wasm-dis numbers the imported functions $fimport$0, … and the module's own $0, $1, … after
    # them; the map numbers both in one sequence, the imports first.
    imports = len(re.findall(r'\(import "[^"]*" "[^"]*" \(func ', text))

    def named(token):
        if token.isdigit():
            return names.get(str(int(token) + imports), token)
        if token.startswith('fimport$'):
            return names.get(token[len('fimport$'):], token)
        return unescape(token)

    callers = {}
    current = None
    for line in text.splitlines():
        header = re.match(r'\s*\(func \$(\S+)', line)
        if header:
            current = named(header.group(1))
            continue
        call = re.search(r'\(call \$(\S+)', line)
        if call and current is not None:
            callee = named(call.group(1))
            if WIDE.search(callee):
                callers.setdefault(current, set()).add(callee)
    # A map that names none of the module's functions would let everything pass.
    if '__multf3' not in names.values() or len(text.split('(func $')) - 1 < len(names) // 2:
        print('the symbol map does not describe this module')
        return 1
    wrong = {caller: callees for caller, callees in callers.items() if not ALLOWED.match(caller)}
    for caller, callees in sorted(callers.items()):
        print(('  ' if caller not in wrong else 'X ') + caller + ' -> ' + ', '.join(sorted(callees)))
    if wrong:
        print(f'{len(wrong)} function(s) outside the binary128 routines call a 128-bit routine')
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main())
