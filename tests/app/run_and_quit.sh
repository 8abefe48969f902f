#!/usr/bin/env bash
# Starts the game headless with a fresh user folder, lets it run, stops it with a
# signal and checks that it shut down cleanly.
# usage: run_and_quit.sh <game> <signal> [audio driver] [expected log text]
set -u
game=$1
signal=$2
audio=${3:-dummy}
expected=${4:-}

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
# The system GL libraries are unloaded when SDL ends, so the leak checker cannot
# name their caches at exit; leaks are the unit tests' business, not this one's.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
export HOME="$home" XDG_DATA_HOME="$home/data" SDL_AUDIODRIVER="$audio" SDL_VIDEODRIVER=offscreen
userFolder="$XDG_DATA_HOME/ostrelgames/glomworld"

# With job control on, a background job keeps SIGINT as a terminal would deliver it.
set -m
"$game" >"$home/log" 2>&1 &
pid=$!
for _ in $(seq 150); do
  [[ -d "$userFolder" ]] && break
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.2
done
sleep 1
kill "-$signal" "$pid" 2>/dev/null
wait "$pid"
status=$?
cat "$home/log"

fail() { echo "FAILED: $*"; exit 1; }
[[ $status -eq 0 ]] || fail "exit status $status after SIG$signal"
[[ -d "$userFolder" ]] || fail "no user folder at $userFolder"
if [[ -n "$expected" ]]; then
  grep -qF -- "$expected" "$home/log" || fail "log lacks: $expected"
fi
echo "clean shutdown after SIG$signal"
