#!/usr/bin/env bash
# Every C++ source of the project keeps the house format (.clang-format). The files are found
# in the tree itself, tracked or not, so the check also works outside a git work tree; finding
# none is an error, not a pass.
set -euo pipefail
cd "${1:-.}"
mapfile -t files < <(find model pattern plot session ui tools tests bench web \
    \( -name '*.cpp' -o -name '*.h' \) -not -path '*/node_modules/*' 2>/dev/null | sort)
if ((${#files[@]} == 0)); then
    echo "source_format: no C++ sources found under $(pwd)" >&2
    exit 1
fi
clang-format --dry-run -Werror "${files[@]}"
echo "source_format: ${#files[@]} files checked"
