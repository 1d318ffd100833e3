#!/usr/bin/env bash
# Builds everything and runs every test. Usage: ./test.sh [preset]   (release, asan or tsan)
# QZ_JOBS sets how many compilers and tests run at once; QZ_SKIP_DEPS=1 skips the package
# check; QZ_CMAKE_ARGS adds to the configuration.
set -euo pipefail
cd "$(dirname "$0")"
preset=${1:-release}
case "$preset" in
release | asan | tsan) ;;
*)
	echo "Unknown preset '$preset': use release, asan or tsan." >&2
	exit 2
	;;
esac
parallel=${QZ_JOBS:-$(nproc)}

if [ -z "${QZ_SKIP_DEPS:-}" ]; then
	echo "==> Checking the packages the build and the tests need"
	scripts/install-deps.sh
fi

echo "==> Configuring the $preset build"
mkdir -p build
# shellcheck disable=SC2086 # the extra arguments are meant to split
if ! cmake --preset "$preset" ${QZ_CMAKE_ARGS:-} >"build/configure-$preset.log" 2>&1; then
	cat "build/configure-$preset.log" >&2
	echo "Configuring failed: see the lines above." >&2
	exit 1
fi

echo "==> Building everything ($preset), $parallel at a time"
cmake --build --preset "$preset" -j "$parallel"

# Some tests open a real window: give them a display of their own, on a number the server
# picks itself so that it never lands on someone else's. Without -noreset the server
# starts afresh whenever its last client leaves and turns away whoever connects meanwhile,
# which on a busy machine happens to tests that start just then.
if [ -z "${DISPLAY:-}" ] || [ -n "${CI:-}" ]; then
	echo "==> Starting a virtual display for the desktop tests"
	if ! command -v Xvfb >/dev/null 2>&1; then
		echo "Xvfb is missing, and the desktop tests need a display: install xvfb (scripts/install-deps.sh does)." >&2
		exit 1
	fi
	numbers=$(mktemp)
	Xvfb -displayfd 3 -screen 0 1920x1200x24 -nolisten tcp -noreset 3>"$numbers" >/dev/null 2>&1 &
	xvfb=$!
	trap 'kill $xvfb 2>/dev/null || true; rm -f "$numbers"' EXIT
	for _ in $(seq 100); do [ -s "$numbers" ] && break; sleep 0.1; done
	if [ ! -s "$numbers" ]; then
		echo "The virtual display did not start." >&2
		exit 1
	fi
	export DISPLAY=:$(head -n 1 "$numbers")
fi

echo "==> Running the tests ($preset) on display $DISPLAY"
ctest --preset "$preset" -j "$parallel" --timeout 600
