#!/usr/bin/env bash
# Starts the given game twice on one data folder, with its own server on real sockets, and ends it by each signal.
set -euo pipefail
data=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$data"' EXIT

for signal in INT TERM; do
  SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null env --default-signal "$1" --data-dir "$data/new" >"$data/log" 2>&1 &
  until grep -qs 'Logged in' "$data/log"; do
    kill -0 $! || { cat "$data/log" && exit 1; }
    sleep 0.1
  done
  kill -$signal $!
  wait $!
  if grep -E ' (error|warning) ' "$data/log"; then exit 1; fi
  grep -h 'Logged in' "$data/log" | cut -d ' ' -f 2- >>"$data/starts"
  stat -c %y "$data/new/Patch/tabledata" >>"$data/starts"
done

# The same account and the same cached file, both times.
[ "$(sort -u "$data/starts" | wc -l)" -eq 2 ]
