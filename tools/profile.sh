#!/usr/bin/env bash
# Installs the profilers (a sampling profiler, a heap tracker, and jemalloc to set beside the allocator that the programs
# are linked with) and runs the command given under one of them:
#   tools/profile.sh perf record -g -- build/release/bin/orvane-sim bench --matches 5
#   tools/profile.sh heaptrack build/release/bin/orvane-sim bench --matches 20
#   tools/profile.sh env LD_PRELOAD=libjemalloc.so.2 build/release/bin/orvane-sim bench --only memory --matches 10
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
. tools/setup.sh

install_packages tools/profile_packages.txt
[ $# -gt 0 ] || { echo "usage: tools/profile.sh perf|heaptrack ARGUMENTS..." >&2 && exit 2; }
exec "$@"
