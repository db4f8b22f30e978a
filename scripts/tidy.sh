#!/usr/bin/env bash
# Runs clang-tidy with the checks of .clang-tidy over the library and the sample host, and fails on
# any finding. Arguments are regular expressions that narrow it to some files (src/entry/); JOBS
# sets how many run at once.
source "$(dirname "$0")/common.sh"

install_packages clang-tidy
cmake --preset tidy --log-level=WARNING >/dev/null
files=("$@")
((${#files[@]})) || files=("^$PWD/(src|host)/.*\.cpp$")
# Only the findings: not each command, nor the count of warnings in system headers.
run-clang-tidy -p build/tidy -quiet -j "${JOBS:-$(nproc)}" "${files[@]}" 2>&1 |
  { grep -Ev $'^(\e\\[[0-9;]*m)*([0-9]+ warnings? generated\\.|clang-tidy-[0-9]+ )' || true; }
