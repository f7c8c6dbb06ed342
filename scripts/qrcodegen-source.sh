#!/usr/bin/env bash
# The QR code library's source for the page's module, which compiles it to WebAssembly as the
# program links Debian's compiled library (libqrcodegencpp-dev): the same Debian source package,
# qr-code-generator, fetched with apt-get source into the user's cache, outside any clone, and
# checked against the hash the page's build expects (web/CMakeLists.txt). Prints its path.
# Needs a deb-src entry for Debian's archive; one for the suite the machine runs is added if
# apt knows no source of the package.
set -euo pipefail
version=1.8.0
sha256=2ec0a4d33d6f521c942eeaf473d42d5fe139abcfa57d2beffe10c5cf7d34ae60
dir=${GITTER_SOURCE_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/gitterbeugung/sources}
tarball=$dir/qr-code-generator_$version.orig.tar.gz
if ! { [ -f "$tarball" ] && echo "$sha256  $tarball" | sha256sum --quiet -c - 2>/dev/null; }; then
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  if ! apt-cache showsrc qr-code-generator 2>/dev/null | grep -q '^Package:'; then
    suite=$(. /etc/os-release && echo "$VERSION_CODENAME")
    printf 'Types: deb-src\nURIs: http://deb.debian.org/debian\nSuites: %s\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' \
      "$suite" | "${sudo_cmd[@]}" tee /etc/apt/sources.list.d/gitterbeugung-sources.sources >/dev/null
    "${sudo_cmd[@]}" apt-get update -qq
  fi
  mkdir -p "$dir"
  # Only the upstream tarball is compiled; Debian's own changes (its build files and an optional
  # compatibility interface) are not needed, so a missing Debian part does not stop the fetch.
  (cd "$dir" && apt-get source --download-only "qr-code-generator=$version-1.1" >&2) || true
  echo "$sha256  $tarball" | sha256sum --quiet -c - >&2 || {
    echo "qrcodegen-source.sh: $tarball missing or not the expected file" >&2
    exit 1
  }
fi
echo "$tarball"
