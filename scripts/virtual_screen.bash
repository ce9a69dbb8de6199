# Sourced by the scripts that need a virtual X screen.
# start_virtual_screen WIDTHxHEIGHTxDEPTH [Xvfb option...] starts Xvfb on a display that Xvfb
# itself finds free, and sets `display` (":N") and `xvfb` (its process id) once it takes
# connections.
# shellcheck disable=SC2034 # display and xvfb are for the script that sources this
start_virtual_screen() {
  local size=$1 number_fd number
  shift
  # The server writes the display's number to the pipe when it is ready.
  exec {number_fd}< <(Xvfb -displayfd 1 -screen 0 "$size" -nolisten tcp "$@" 2>/dev/null)
  xvfb=$!
  if ! read -r -u "$number_fd" number; then
    echo "Xvfb did not start" >&2
    return 1
  fi
  display=:$number
}
