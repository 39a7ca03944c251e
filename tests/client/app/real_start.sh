#!/usr/bin/env bash
# Starts the given game twice on one data folder, with its own server on real sockets, and ends it by each signal.
# Every way that this fails says why, with what the game wrote.
set -euo pipefail
data=$(mktemp -d)
trap 'kill -KILL $(jobs -p) 2>/dev/null || true; rm -rf "$data"' EXIT

# Well inside the test's own limit, for a sanitizer build on a loaded machine.
most_login_seconds=240
most_quit_seconds=60
log=""

fail() { # reason
  echo "$1" >&2
  if [ -s "$log" ]; then
    echo "What the game wrote:" >&2
    cat "$log" >&2
  else
    echo "The game wrote nothing." >&2
  fi
  exit 1
}

# A child that has ended but has not been waited for yet is a zombie, which `kill -0` still finds.
running() { # pid of a child of this shell
  local key value
  while read -r key value _; do
    [ "$key" = State: ] && { [ "$value" != Z ]; return; }
  done 2>/dev/null <"/proc/$1/status"
  return 1
}

ended() { # pid: sets `status` to its exit status, once it has ended (in this shell: a subshell cannot wait for it)
  status=0
  wait "$1" || status=$?
}

for signal in INT TERM; do
  # A log of its own: the shell may start the game only after the first look for its words.
  log="$data/$signal.log"
  SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null env --default-signal "$1" --data-dir "$data/new" >"$log" 2>&1 &
  game=$!
  started=$SECONDS
  until grep -qs 'Logged in' "$log"; do
    if ! running "$game"; then
      ended "$game"
      grep -qs 'Logged in' "$log" || fail "The game ended with status $status before it had logged in."
      fail "The game ended by itself with status $status as soon as it had logged in."
    fi
    [ $((SECONDS - started)) -lt $most_login_seconds ] ||
      fail "The game had not logged in after $most_login_seconds s."
    sleep 0.1
  done
  running "$game" || { ended "$game" && fail "The game ended by itself with status $status after it had logged in."; }
  kill -"$signal" "$game"
  signalled=$SECONDS
  while running "$game"; do
    [ $((SECONDS - signalled)) -lt $most_quit_seconds ] ||
      fail "The game was still running $most_quit_seconds s after SIG$signal."
    sleep 0.1
  done
  ended "$game"
  [ "$status" -eq 0 ] || fail "After SIG$signal the game ended with status $status."
  if grep -qE ' (error|warning) ' "$log"; then fail "After SIG$signal the game had logged a problem."; fi
  grep -h 'Logged in' "$log" | cut -d ' ' -f 2- >>"$data/starts"
  stat -c %y "$data/new/Patch/tabledata" >>"$data/starts" || fail "The game kept no tables in its data folder."
done

# The same account and the same cached file, both times.
if [ "$(sort -u "$data/starts" | wc -l)" -ne 2 ]; then
  fail "The second start did not find the account and the tables of the first: $(sort -u "$data/starts" | tr '\n' ' ')"
fi
