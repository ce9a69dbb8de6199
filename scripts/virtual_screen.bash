# Sourced by the scripts that need a virtual X screen.
# start_virtual_screen WIDTHxHEIGHTxDEPTH starts Xvfb on a display that Xvfb itself finds free,
# and sets `display` (":N") and `xvfb` (its process id) once it takes connections.
start_virtual_screen() {
  local number
  number=$(mktemp)
  Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp 3>"$number" >/dev/null 2>&1 &
  xvfb=$!
  for _ in $(seq 100); do
    [ -s "$number" ] && break
    kill -0 "$xvfb" 2>/dev/null || break
    sleep 0.1
  done
  display=:$(tr -d '\n' <"$number")
  rm -f "$number"
  if [ "$display" = ":" ]; then
    echo "Xvfb did not start" >&2
    return 1
  fi
}
