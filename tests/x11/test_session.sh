# Sourced by the real-window tests: a private scratch and runtime folder, and the program
# started under test (its pid in app_pid) stopped and the folder removed however the test ends.
work=$(mktemp -d)
export XDG_RUNTIME_DIR=$work
app_pid=
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
