#!/usr/bin/env bash
# Installs the Debian 12 packages needed to build, run and test the program, if missing.
#   install-deps.sh             everything: the program, its tests, the page and its browsers
#   install-deps.sh --program   what building and starting the program needs (scripts/run.sh)
#   install-deps.sh --web       what building and serving the page needs (scripts/web.sh), with
#                               the QR code library's source (scripts/qrcodegen-source.sh)
set -euo pipefail
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)

packages=(
  build-essential cmake ninja-build pkg-config ccache
  qt6-base-dev qt6-base-dev-tools libgl-dev libxkbcommon-dev
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n qt6-multimedia-dev
  libjpeg62-turbo-dev libqrcodegencpp-dev
  libgtest-dev libbenchmark-dev valgrind libmpfr-dev zbar-tools
  clang-14 libclang-rt-14-dev
  fonts-liberation fonts-dejavu-core
  xvfb xauth xdotool xclip imagemagick x11-utils
  dpkg-dev desktop-file-utils appstream file clang-format git locales
  orca python3-pyatspi python3-gi gir1.2-atspi-2.0 at-spi2-core dbus-x11
  libreoffice-calc-nogui
)
# The web page (scripts/web.sh) and its tests in headless Chromium and Firefox ESR (tests/web); the
# tests' npm packages (the browser driver, TypeScript) come from tests/web/npm_packages.sh when a
# test runs; zbar-tools (above) decodes the QR code's screenshot. binaryen (which emscripten needs anyway) brings wasm-dis, which the test of the
# module's calls reads it with.
web_packages=(emscripten binaryen chromium firefox-esr nodejs npm python3 ninja-build cmake)
# The program alone, as a packager builds it (BUILD_TESTING=OFF): compiler, Qt, libjpeg, the
# fonts its window is laid out for, and the locales below.
program_packages=(
  build-essential cmake ninja-build pkg-config ccache
  qt6-base-dev qt6-base-dev-tools libgl-dev libxkbcommon-dev
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n qt6-multimedia-dev
  libjpeg62-turbo-dev libqrcodegencpp-dev fonts-liberation fonts-dejavu-core locales
)
case "${1:-}" in
  --web) packages=("${web_packages[@]}") ;;
  --program) packages=("${program_packages[@]}") ;;
  *) packages+=("${web_packages[@]}") ;;
esac

missing=()
for p in "${packages[@]}"; do
  # A Node.js from another Debian repository brings its own npm; Debian's npm package would
  # conflict with it, so a working node and npm count as installed.
  if [[ $p == nodejs || $p == npm ]] && command -v node >/dev/null && command -v npm >/dev/null; then
    continue
  fi
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The QR code library's source, which the page compiles into its module (the program links
# Debian's compiled library): Debian's source package, fetched once into the user's cache.
if [ "${1:-}" != "--program" ]; then
  bash "$(dirname "$0")/qrcodegen-source.sh" >/dev/null
fi

# The users' locales. The program is made for German systems, and its tests start it under
# de_DE.UTF-8 (and a few under en_US.UTF-8); a locale that is not generated makes the C library
# fall back to "C" without a word, so they are generated here (the web-only install needs none).
if [ "${1:-}" != "--web" ]; then
  generate=0
  for name in de_DE en_US; do
    locale -a | grep -qix "$name.utf-\?8" && continue
    if grep -q "^# *$name.UTF-8 UTF-8" /etc/locale.gen; then
      "${sudo_cmd[@]}" sed -i "s/^# *\($name.UTF-8 UTF-8\)/\1/" /etc/locale.gen
    elif ! grep -q "^$name.UTF-8 UTF-8" /etc/locale.gen; then
      echo "$name.UTF-8 UTF-8" | "${sudo_cmd[@]}" tee -a /etc/locale.gen >/dev/null
    fi
    generate=1
  done
  if ((generate)); then
    echo "Generating the locales de_DE.UTF-8 and en_US.UTF-8"
    "${sudo_cmd[@]}" locale-gen >/dev/null
  fi
fi
