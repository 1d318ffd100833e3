#!/usr/bin/env bash
# Builds everything and runs every test. Usage: ./test.sh [preset]   (release, asan or tsan)
set -euo pipefail
cd "$(dirname "$0")"
preset=${1:-release}
scripts/install-deps.sh

cmake --preset "$preset" ${QZ_CMAKE_ARGS:-} >/dev/null
cmake --build --preset "$preset" -j "${QZ_JOBS:-$(nproc)}"

# Some tests open a real window: give them a display of their own.
if [ -z "${DISPLAY:-}" ] || [ -n "${CI:-}" ]; then
	display=:$((90 + RANDOM % 400))
	Xvfb "$display" -screen 0 1920x1200x24 -nolisten tcp >/dev/null 2>&1 &
	xvfb=$!
	trap 'kill $xvfb 2>/dev/null || true' EXIT
	export DISPLAY=$display
	for _ in $(seq 50); do xdpyinfo -display "$display" >/dev/null 2>&1 && break; sleep 0.1; done
fi

ctest --preset "$preset" -j "${QZ_JOBS:-$(nproc)}" --timeout 600
