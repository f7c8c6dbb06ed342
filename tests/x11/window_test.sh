#!/usr/bin/env bash
# Real-window test: starts the program on the X server of xvfb-run, drives it with xdotool
# as a person would (clicks, a thumb drag, keys) and reads the screen back with ImageMagick,
# comparing the strip and the plot with what the core computes for the same positions.
#
#   window_test.sh <scenario> <program> <window_probe>
#       scenario: scroll_bar | light_sources | clipboard_export
set -euo pipefail

scenario=$1 program=$2 probe=$3
source "$(dirname "$0")/../desktop_locale.sh"
source "$(dirname "$0")/test_session.sh"

fail() {
  echo "FAIL: $*" >&2
  # What the program said (a sanitizer report in the sanitizer build, for one).
  [ -s "$work/program.log" ] && { echo "program output:"; cat "$work/program.log"; } >&2
  cp "$work/shot.png" "/tmp/x11_${scenario}_failure.png" 2>/dev/null &&
    echo "last screen: /tmp/x11_${scenario}_failure.png" >&2
  exit 1
}

# Window coordinates: the plot picture starts at (8, 16), the strip at (8, 433).
PLOT_X=8 PLOT_Y=16 STRIP_X=8 STRIP_Y=433 STRIP_ROW=40
# Positions of the four scroll bars as the test has set them (g, b, λ, N).
G=700 B=10 L=633 N=2

probe() { QT_QPA_PLATFORM=offscreen "$probe" "$@" 2>/dev/null; }
eval "$(probe layout)"

# In other regional settings than German the window keeps its German words, so that the same
# title and pictures are looked for; only the numbers follow the settings.
language=()
[[ $LANG == de_* ]] || language=(--lang de)
"$program" "${language[@]}" >"$work/program.log" 2>&1 &
app_pid=$!

wid=
for _ in $(seq 1 100); do
  wid=$(xdotool search --onlyvisible --name '^Beugung und Interferenz am Gitter$' 2>/dev/null | head -n1 || true)
  [ -n "$wid" ] && break
  kill -0 "$app_pid" 2>/dev/null || fail "the program ended at start: $(cat "$work/program.log")"
  sleep 0.2
done
[ -n "$wid" ] || fail "no window appeared"
eval "$(xdotool getwindowgeometry --shell "$wid")" # X, Y, WIDTH, HEIGHT
OX=$X OY=$Y

# RGB of points "x,y ..." of a picture, shifted by (dx, dy), as "r,g,b ...".
picture_pixels() { # file dx dy points...
  local file=$1 dx=$2 dy=$3 fmt="" p x y
  shift 3
  for p in "$@"; do
    x=$((dx + ${p%,*})) y=$((dy + ${p#*,}))
    fmt+="%[fx:round(255*p{$x,$y}.r)],%[fx:round(255*p{$x,$y}.g)],%[fx:round(255*p{$x,$y}.b)] "
  done
  convert "$file" -format "${fmt% }" info:
}
# RGB of window points on the current screen.
shoot() { import -window root "$work/shot.png"; }
pixels() { picture_pixels "$work/shot.png" "$OX" "$OY" "$@"; }

# The strip columns and plot points every check compares.
STRIP_COLUMNS=(100 250 378 400 450 500 560 622 750 900)
PLOT_POINTS=()
# (the summary box covers plot columns 904…992 down to row 112)
for x in 130 254 378 400 420 450 480 500 530 560 600 622 700 746 800 871 890; do
  for y in 9 32 60 100 150 200 250 300 340 365; do PLOT_POINTS+=("$x,$y"); done
done
strip_points() { local x; for x in "${STRIP_COLUMNS[@]}"; do printf '%s ' "$((STRIP_X + x)),$((STRIP_Y + STRIP_ROW))"; done; }
plot_points() { local p; for p in "${PLOT_POINTS[@]}"; do printf '%s ' "$((PLOT_X + ${p%,*})),$((PLOT_Y + ${p#*,}))"; done; }

# Polls the screen until the points show the expected colours (a loaded machine may be slow).
wait_for() { # what expected points...
  local what=$1 expected=$2 shown=
  shift 2
  for _ in $(seq 1 60); do
    shoot
    shown=$(pixels "$@")
    [ "$shown" = "$expected" ] && { echo "ok: $what"; return 0; }
    sleep 0.3
  done
  local -a e=($expected) s=($shown) pts=("$@")
  local i
  for i in "${!e[@]}"; do
    [ "${e[$i]}" = "${s[$i]:-}" ] || echo "  at ${pts[$i]}: expected ${e[$i]}, shown ${s[$i]:-none}" >&2
  done
  fail "$what"
}

expect_strip() { # what source
  # shellcheck disable=SC2046
  wait_for "$1" "$(probe strip "$2" $G $B $L $N "${STRIP_COLUMNS[@]}")" $(strip_points)
}
expect_plot() { # what source singleSlit variant
  # shellcheck disable=SC2046
  wait_for "$1" "$(probe plot "$2" $G $B $L $N "$3" "$4" "${PLOT_POINTS[@]}")" $(plot_points)
}
expect_black_strip() { # what
  local black=() x
  for x in "${STRIP_COLUMNS[@]}"; do black+=("0,0,0"); done
  # Columns under Button1 (392…584) are left out: the button may lie over them.
  local pts=() cols=(100 250 378 622 750 900)
  for x in "${cols[@]}"; do pts+=("$((STRIP_X + x)),$((STRIP_Y + STRIP_ROW))"); done
  wait_for "$1" "$(printf '0,0,0 %.0s' "${cols[@]}" | sed 's/ $//')" "${pts[@]}"
}
button1_shown() { # what yes|no
  # A strip column has one colour from row 1 to 85; the button's top border and its face
  # differ, so two pixels of one column tell whether the button lies over the strip there.
  local x=$((${BTN1%,*} - 80)) top=$((${BTN1#*,} - 11)) border face
  for _ in $(seq 1 60); do
    shoot
    read -r border face <<<"$(pixels "$x,$top" "$x,$((top + 6))")"
    if { [ "$2" = yes ] && [ "$border" != "$face" ]; } || { [ "$2" = no ] && [ "$border" = "$face" ]; }; then
      echo "ok: $1"
      return 0
    fi
    sleep 0.3
  done
  fail "$1 (border $border, face $face)"
}

click() { xdotool mousemove --sync "$((OX + ${1%,*}))" "$((OY + ${1#*,}))" click 1; sleep 0.2; }
key() { xdotool key "$@"; sleep 0.2; }

# Start-up: the black 633 nm curve for two slits with its orange-red strip.
expect_strip "start-up strip" mono
expect_plot "start-up curve" mono 0 full
[ "$(pixels "$((STRIP_X + 500)),$((STRIP_Y + STRIP_ROW))")" = "255,93,0" ] || fail "centre fringe colour"

case $scenario in
scroll_bar)
  # Two arrow clicks: N = 4; each release ends a scroll and paints the strip.
  click "$SB4_ADD"
  click "$SB4_ADD"
  N=4
  expect_strip "N = 4 by two arrow clicks" mono
  expect_plot "N = 4 curve" mono 0 full
  # The click gave the bar the keyboard focus; keys move it like a classic scroll bar.
  key End
  N=100
  expect_strip "N = 100 by End" mono
  key Home
  N=1
  expect_strip "N = 1 by Home" mono
  key Right
  N=2
  expect_strip "N = 2 by Right" mono
  # Drag the thumb to the right and release it.
  tx=$((OX + ${SB4_THUMB%,*})) ty=$((OY + ${SB4_THUMB#*,}))
  xdotool mousemove --sync "$tx" "$ty" mousedown 1
  for dx in $(seq 10 10 "$DRAG_PIXELS"); do xdotool mousemove --sync "$((tx + dx))" "$ty"; sleep 0.05; done
  sleep 0.3
  xdotool mouseup 1
  N=$DRAG_VALUE
  expect_strip "N = $N by a thumb drag" mono
  expect_plot "N = $N curve" mono 0 full
  # Single-slit curve over the main curve, the strip unchanged.
  click "$CB1"
  expect_plot "single-slit overlay" mono 1 box
  expect_strip "strip kept after the check box" mono
  ;;
light_sources)
  click "$RB2"
  expect_strip "white-light strip" white
  expect_plot "white-light curves" white 0 full
  button1_shown "no pending white strip" no
  # An arrow click in white light clears the strip and offers the computation.
  click "$SB4_ADD"
  N=3
  expect_black_strip "white strip cleared by N = 3"
  button1_shown "Spektrum berechnen offered" yes
  click "$BTN1"
  expect_strip "white strip for N = 3 on request" white
  button1_shown "Spektrum berechnen gone" no
  click "$CB1"
  expect_plot "white single-slit curves" white 1 box
  # Hydrogen: the check box disappears, the lamp's curves and strip appear.
  click "$RB5"
  expect_strip "hydrogen strip" lamp1
  expect_plot "hydrogen curves" lamp1 0 full
  box=$(pixels "$CB1")
  [ "$box" = "65,65,65" ] || fail "check box still shown in lamp mode ($box)"
  # Back to white, leave a pending strip, then "neu zeichnen" recomputes everything.
  click "$RB2"
  click "$SB4_ADD"
  N=4
  button1_shown "Spektrum berechnen offered again" yes
  click "$BTN2"
  expect_strip "neu zeichnen: white strip for N = 4" white
  expect_plot "neu zeichnen: white curves with overlay" white 1 full
  button1_shown "neu zeichnen hides Spektrum berechnen" no
  click "$RB1"
  N=4
  expect_strip "back to monochromatic" mono
  # The window system takes the window off the screen and brings it back: the plot and the
  # strip are painted again from what they keep, not left bare.
  xdotool windowunmap --sync "$wid"
  xdotool windowmap --sync "$wid"
  expect_plot "curve kept across unmap and map" mono 1 full
  expect_strip "strip kept across unmap and map" mono
  ;;
clipboard_export)
  # "Bilder --> Zwischenablage", then the clipboard read as another program reads it: xclip
  # asks the running program for image/png.
  shoot
  click "$BTN3"
  exported=$work/export.png
  for _ in $(seq 1 30); do
    xclip -selection clipboard -t image/png -o >"$exported" 2>/dev/null && [ -s "$exported" ] && break
    sleep 0.3
  done
  [ -s "$exported" ] || fail "no image/png on the clipboard"
  size=$(identify -format '%wx%h' "$exported")
  [ "$size" = 1000x520 ] || fail "exported picture is $size"
  echo "ok: image/png of 1000 x 520 on the clipboard"
  # The start-up curve in rows 0…399 and the strip in rows 420…505, as the core computes them.
  expected=$(probe plot mono $G $B $L $N 0 full "${PLOT_POINTS[@]}")
  [ "$(picture_pixels "$exported" 0 0 "${PLOT_POINTS[@]}")" = "$expected" ] || fail "curve in the export"
  # The whole picture, summary box included, as a window given the same regional settings
  # draws it in a process whose C library runs in "C": the numbers follow the settings only.
  LC_ALL=C LANG=C probe export "$work/expected.png" "${LANG%%.*}" || fail "no expected export"
  differing=$(compare -metric AE "$exported" "$work/expected.png" null: 2>&1 || true)
  [ "$differing" = 0 ] || fail "the export differs from the window's in $differing pixels (the summary box?)"
  echo "ok: the export equals the window's in the regional settings of $LANG"
  expected=$(probe strip mono $G $B $L $N "${STRIP_COLUMNS[@]}")
  export_strip=()
  for x in "${STRIP_COLUMNS[@]}"; do export_strip+=("$x,$((420 + STRIP_ROW))"); done
  [ "$(picture_pixels "$exported" 0 0 "${export_strip[@]}")" = "$expected" ] || fail "strip in the export"
  echo "ok: curve and strip of the start-up in the export"
  # The white rows between and below, and every other pixel as the screen showed it (the
  # summary box and the empty readouts included).
  for rows in 1000x20+0+400 1000x14+0+506; do
    # one colour, and that colour white
    [ "$(convert "$exported" -crop "$rows" +repage -format '%k %[fx:p{0,0}.r*p{0,0}.g*p{0,0}.b]' info:)" = "1 1" ] ||
      fail "rows $rows of the export are not all white"
  done
  for part in "1000x400+0+0 $PLOT_X $PLOT_Y" "1000x86+0+420 $STRIP_X $STRIP_Y"; do
    read -r geometry x y <<<"$part"
    convert "$exported" -crop "$geometry" +repage "$work/part.png"
    convert "$work/shot.png" -crop "${geometry%%+*}+$((OX + x))+$((OY + y))" +repage "$work/screen.png"
    differing=$(compare -metric AE "$work/part.png" "$work/screen.png" null: 2>&1 || true)
    [ "$differing" = 0 ] || fail "export rows $geometry differ from the screen in $differing pixels"
  done
  echo "ok: white separator rows; plot and strip rows as on the screen"
  # A message box about a failed copy would be a second window of the same title.
  windows=$(xdotool search --onlyvisible --name '^Beugung und Interferenz am Gitter$' | wc -l)
  [ "$windows" = 1 ] || fail "$windows windows after the export (an error message?)"
  ;;
*)
  fail "unknown scenario $scenario"
  ;;
esac

# "Ende" closes the window and ends the program, with exit status 0 (the sanitizer build's
# leak check runs at this exit and would change the status).
click "$ENDE"
for _ in $(seq 1 50); do
  if ! kill -0 "$app_pid" 2>/dev/null; then
    status=0
    wait "$app_pid" || status=$?
    app_pid=
    [ "$status" = 0 ] || fail "the program ended with status $status"
    echo "ok: Ende"
    exit 0
  fi
  sleep 0.2
done
fail "the program did not end on Ende"
