# Sourced by the tests that start the program. They run it as on its users' German systems,
# under de_DE.UTF-8, unless GITTER_TEST_LOCALE names another (en_US.UTF-8 for a check in
# English settings). A locale that is not generated makes the C library fall back to "C"
# without a word, and the run would prove nothing, so the test fails instead.

require_locale() { # name, e.g. de_DE.UTF-8
  local wanted=${1,,}
  wanted=${wanted/utf-8/utf8}
  locale -a 2>/dev/null | tr '[:upper:]' '[:lower:]' | grep -qx "$wanted" && return 0
  echo "FAIL: the locale $1 is not generated on this machine; scripts/install-deps.sh generates it" >&2
  exit 1
}

test_locale=${GITTER_TEST_LOCALE:-de_DE.UTF-8}
require_locale "$test_locale"
export LANG=$test_locale LC_ALL=$test_locale
