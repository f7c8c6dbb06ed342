#!/usr/bin/env bash
# The curves' CSV of the start setting, written by --csv on a German system, opened by LibreOffice
# Calc as a German user opens it (semicolon-separated, UTF-8, German number format): two rows of
# text naming the setting and the columns, then 1000 rows whose every cell is a number equal to
# the file's own digits. Fails, never skips, where soffice or the locale is missing.
#
#   csv_spreadsheet.sh <program>
set -euo pipefail
program=$1
command -v soffice >/dev/null || { echo "FAIL: soffice is missing (libreoffice-calc-nogui)" >&2; exit 1; }
locale -a | grep -qix 'de_DE.utf-\?8' || { echo "FAIL: the locale de_DE.UTF-8 is missing" >&2; exit 1; }
export QT_QPA_PLATFORM=offscreen
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR=$work HOME=$work
export LANG=de_DE.UTF-8 LC_ALL= LANGUAGE=

"$program" --csv "$work/gitter.csv"
# Field separator ';' (59), text delimiter '"' (34), UTF-8 (76), from line 1, German (1031).
timeout 180 soffice --headless --norestore "-env:UserInstallation=file://$work/profile" \
    --infilter="CSV:59,34,76,1,,1031" --convert-to fods --outdir "$work" "$work/gitter.csv" >/dev/null
test -s "$work/gitter.fods" || { echo "FAIL: LibreOffice wrote no spreadsheet" >&2; exit 1; }

python3 - "$work/gitter.csv" "$work/gitter.fods" <<'PY'
import sys, xml.etree.ElementTree as ET
csv_path, fods_path = sys.argv[1:]
T = "urn:oasis:names:tc:opendocument:xmlns:table:1.0"
O = "urn:oasis:names:tc:opendocument:xmlns:office:1.0"
X = "urn:oasis:names:tc:opendocument:xmlns:text:1.0"
rows = []
for row in ET.parse(fods_path).getroot().iter("{%s}table-row" % T):
    cells = []
    for cell in row.findall("{%s}table-cell" % T):
        kind = cell.get("{%s}value-type" % O)
        value = float(cell.get("{%s}value" % O)) if kind == "float" else \
            "".join("".join(p.itertext()) for p in cell.findall("{%s}p" % X))
        cells += [(kind, value)] * int(cell.get("{%s}number-columns-repeated" % T, "1"))
    while cells and cells[-1][1] == "":
        cells.pop()
    if cells:
        rows += [cells] * int(row.get("{%s}number-rows-repeated" % T, "1"))
with open(csv_path, encoding="utf-8-sig", newline="") as f:
    lines = f.read().split("\r\n")[:-1]
failures = []
if len(rows) != 1002 or len(lines) != 1002:
    failures.append("%d rows in Calc, %d lines in the file, 1002 expected" % (len(rows), len(lines)))
if not rows or [v for _, v in rows[0][1:4:2]] != ["monochromatisch, λ = 633 nm", "g = 7,00 µm"]:
    failures.append("setting row: %r" % (rows[0] if rows else None))
if len(rows) > 1 and [v for _, v in rows[1]] != ["Winkel in Grad", "I/I₀ 633 nm"]:
    failures.append("column names: %r" % (rows[1],))
for i, (row, line) in enumerate(zip(rows[2:], lines[2:]), start=3):
    expected = [float(x.replace(",", ".")) for x in line.split(";")]
    if [k for k, _ in row] != ["float"] * len(expected):
        failures.append("row %d is not numbers in Calc: %r" % (i, row))
    elif any(abs(v - e) > 1e-14 * max(1.0, abs(e)) for (_, v), e in zip(row, expected)):
        failures.append("row %d: Calc %r, file %s" % (i, [v for _, v in row], line))
for f in failures[:10]:
    print("FAIL:", f, file=sys.stderr)
sys.exit(1 if failures else 0)
PY
echo "ok: LibreOffice Calc reads 1000 rows of numbers under de_DE.UTF-8"
