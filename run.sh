#!/usr/bin/env bash
# Builds the sample host and shows a job on the control. Arguments go to chart-host (--help lists
# them). Without a display it draws the job into a picture instead and says where.
source "$(dirname "$0")/scripts/common.sh"

build debug build chart-host
if [[ -z ${DISPLAY:-} && -z ${WAYLAND_DISPLAY:-} ]]; then
  snapshot="$PWD/build/chart-host.png"
  QT_QPA_PLATFORM=offscreen build/bin/chart-host --snapshot "$snapshot" "$@"
  echo "No display: the control was drawn into $snapshot"
else
  exec build/bin/chart-host "$@"
fi
