#!/usr/bin/env bash
# Builds the sample host and shows a job on the control. Arguments go to chart-host (--help lists
# them). Without a display it draws the job into a picture instead and says where.
source "$(dirname "$0")/scripts/common.sh"

build debug build chart-host
if [[ -z ${DISPLAY:-} && -z ${WAYLAND_DISPLAY:-} ]]; then
  snapshot="$PWD/build/chart-host.png"
  rm -f "$snapshot"
  # The grid sizes its columns from the screen, and the offscreen platform's screen is only 800
  # pixels wide unless it is told otherwise: give it the picture's size.
  screen="$PWD/build/snapshot-screen.json"
  echo '{"screens": [{"name": "snapshot", "x": 0, "y": 0, "width": 1280, "height": 800}]}' >"$screen"
  # The offscreen platform's notes about window hints and the runtime folder are no use here.
  QT_QPA_PLATFORM="offscreen:configfile=$screen" build/bin/chart-host --snapshot "$snapshot" "$@" \
    2> >(grep -v "propagateSizeHints\|XDG_RUNTIME_DIR" >&2)
  [[ ! -f $snapshot ]] || echo "No display: the control was drawn into $snapshot"
else
  exec build/bin/chart-host "$@"
fi
