#!/usr/bin/env bash
# Runs clang-tidy with the project's settings over the sources below the given folders (src and tests by default),
# one file at a time from the per-file compile database. Fails on any finding.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
. tools/setup.sh

[ $# -gt 0 ] || set -- src tests
folders=()
for folder in "$@"; do
  [ -d "$folder" ] || { echo "usage: tools/tidy.sh [folder...]" >&2 && exit 2; }
  folders+=("^$PWD/${folder%/}/")
done

write_compile_commands
say "Checking $* with clang-tidy"
report=$(mktemp)
trap 'rm -f "$report"' EXIT
status=0
run-clang-tidy-19 -quiet -clang-tidy-binary clang-tidy-19 -p build/editor -j "$(jobs)" "${folders[@]}" \
  >"$report" 2>/dev/null || status=$?
# Only the findings, without the commands and the counts of warnings in system headers.
grep -v -e '^\[ *[0-9]*/[0-9]*\]' -e '^clang-tidy-19 ' -e 'warnings\? generated\.$' -e '^Suppressed ' \
  -e '^Use -header-filter' -e '^Running clang-tidy' -e '^$' "$report" || true
exit "$status"
