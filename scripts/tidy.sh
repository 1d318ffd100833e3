#!/usr/bin/env bash
# Runs the static checks named in .clang-tidy over the game, its tests, benchmarks and
# fuzzers, and fails when any of them warns. Slow: a few minutes per core.
#   scripts/tidy.sh [jobs]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
jobs=${1:-3}
cd "$top"
if [ ! -f build/release/compile_commands.json ]; then
	cmake --preset release >/dev/null
fi
log=$(mktemp)
trap 'rm -f "$log"' EXIT
run-clang-tidy -p build/release -j "$jobs" -quiet "^$top/(src|tests|bench|fuzz)/" >"$log" 2>&1 || true
warnings=$(sed 's/\x1b\[[0-9;]*m//g' "$log" | grep -E '(warning|error):' | sort -u || true)
if [ -n "$warnings" ]; then
	echo "$warnings"
	echo "clang-tidy: $(echo "$warnings" | wc -l) distinct findings" >&2
	exit 1
fi
echo "clang-tidy: clean"
