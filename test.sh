#!/usr/bin/env bash
# Builds everything and runs the tests, without a display. Arguments go to ctest.
source "$(dirname "$0")/scripts/common.sh"

build debug build
ctest --test-dir build --parallel "$(nproc)" --output-on-failure --no-tests=error "$@"
