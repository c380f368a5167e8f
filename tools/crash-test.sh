#!/usr/bin/env bash
# Kills the game at random moments of play KILLS times (default 1000) and checks after each kill
# that every saved file reads with its expected shape and that progress never went backwards.
# CI runs the same test with a few dozen kills as part of ./run-tests.
#   tools/crash-test.sh [KILLS [SEED]]
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null
cmake --preset dev >/dev/null
cmake --build --preset dev -j "$(nproc)" --target volley app_tests
VOLLEY_CRASH_KILLS="${1:-1000}" VOLLEY_CRASH_SEED="${2:-1}" \
  exec build/dev/bin/app_tests --gtest_filter='CrashTest.*'
