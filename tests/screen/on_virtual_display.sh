#!/usr/bin/env bash
# Runs PROGRAM on a virtual X display of its own, so that xdotool's key presses reach its windows
# as a keyboard's do. Without Xvfb or xdotool it is skipped, unless CONTROLCHART_SCREEN_TESTS is
# "required".
set -euo pipefail

missing=()
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || missing+=("$tool")
done
if ((${#missing[@]})); then
  echo "Real key presses need ${missing[*]} (Debian: xvfb, xdotool)." >&2
  [[ ${CONTROLCHART_SCREEN_TESTS:-} == required ]] && exit 1
  exit 77
fi

folder=$(mktemp -d)
server=
cleanup() {
  [[ -n $server ]] && kill "$server" 2>/dev/null && wait "$server" 2>/dev/null
  rm -rf "$folder"
}
trap cleanup EXIT
# The server picks a free display and writes its number once it takes clients.
mkfifo "$folder/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$folder/display" 2>"$folder/server.log" &
server=$!
if ! read -r -t 30 display <"$folder/display"; then
  cat "$folder/server.log" >&2
  exit 1
fi
chmod 700 "$folder"
DISPLAY=":$display" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$folder" "$@"
