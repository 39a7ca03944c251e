#!/usr/bin/env bash
# Starts the given game twice on one data folder, with its own server on real sockets, and ends it by each signal.
set -euo pipefail
data=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$data"' EXIT

fail() { # reason
  echo "$1" >&2
  if [ -s "$log" ]; then
    echo "What the game wrote:" >&2
    cat "$log" >&2
  fi
  exit 1
}

for signal in INT TERM; do
  # A log of its own: the shell may start the game only after the first look for its words.
  log="$data/$signal.log"
  SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null env --default-signal "$1" --data-dir "$data/new" >"$log" 2>&1 &
  game=$!
  until grep -qs 'Logged in' "$log"; do
    if ! kill -0 "$game" 2>/dev/null; then
      status=0 && wait "$game" || status=$?
      fail "The game ended with status $status before it had logged in."
    fi
    sleep 0.1
  done
  kill -"$signal" "$game" 2>/dev/null || fail "The game ended by itself after it had logged in."
  status=0 && wait "$game" || status=$?
  [ "$status" -eq 0 ] || fail "After SIG$signal the game ended with status $status."
  if grep -qE ' (error|warning) ' "$log"; then fail "After SIG$signal the game had logged a problem."; fi
  grep -h 'Logged in' "$log" | cut -d ' ' -f 2- >>"$data/starts"
  stat -c %y "$data/new/Patch/tabledata" >>"$data/starts" || fail "The game kept no tables in its data folder."
done

# The same account and the same cached file, both times.
if [ "$(sort -u "$data/starts" | wc -l)" -ne 2 ]; then
  fail "The second start did not find the account and the tables of the first: $(sort -u "$data/starts" | tr '\n' ' ')"
fi
