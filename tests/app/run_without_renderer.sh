#!/usr/bin/env bash
# With no way to make an accelerated renderer, both window openings fail: the game
# must say so and stop with a non-zero status instead of running on without a window.
set -u
game=$1
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
# The system GL libraries are unloaded when SDL ends, so the leak checker cannot
# name their caches at exit; leaks are the unit tests' business, not this one's.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
export HOME="$home" XDG_DATA_HOME="$home/data" SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=offscreen
export SDL_VIDEO_EGL_DRIVER=/nonexistent/libEGL.so

timeout 60 "$game" >"$home/log" 2>&1
status=$?
cat "$home/log"
fail() { echo "FAILED: $*"; exit 1; }
[[ $status -ne 0 && $status -ne 124 ]] || fail "exit status $status"
grep -qF "Renderer could not be created!" "$home/log" || fail "no renderer failure logged"
grep -qF "The game window could not be opened" "$home/log" || fail "no final failure logged"
echo "stopped with status $status"
