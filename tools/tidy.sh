#!/usr/bin/env bash
# Runs clang-tidy with the project's settings over the sources below the given folders (src and tests by default), a
# batch of the build at a time (tools/tidy.py). Fails on any finding.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
. tools/setup.sh

[ $# -gt 0 ] || set -- src tests
for folder in "$@"; do
  [ -d "$folder" ] || { echo "usage: tools/tidy.sh [folder...]" >&2 && exit 2; }
done

cmake --preset tidy --log-level=WARNING >/dev/null
say "Checking $* with clang-tidy"
exec python3 tools/tidy.py --build build/tidy --jobs "$(jobs)" "$@"
