#!/bin/sh
# Installs whatever packages are missing, brings the game's build up to date (configuring
# it the first time), then plays it from this folder, where its preferences, stamps and
# saves are kept. Arguments go to the game, for example scale:2 or open Saves/castle.czv.
# QZ_JOBS sets how many compilers run at once; QZ_SKIP_DEPS=1 skips the package check.
set -e
cd "$(dirname "$0")"
parallel=${QZ_JOBS:-$(nproc)}

if [ -z "${DISPLAY:-}" ]; then
	echo "There is no X display to show the game on (DISPLAY is not set). Run it from a desktop" >&2
	echo "session, or on a virtual display:  Xvfb :1 & DISPLAY=:1 ./run.sh" >&2
	exit 1
fi
if [ -z "${QZ_SKIP_DEPS:-}" ]; then
	echo "==> Checking the packages the game needs"
	scripts/install-deps.sh
fi
# A stage's own output is shown on a terminal, kept in a log elsewhere, and shown on failure.
quietly() {
	log=$1
	shift
	if [ -t 1 ]; then
		"$@" && return 0
	else
		"$@" >"$log" 2>&1 && return 0
		tail -n 40 "$log" >&2
	fi
	return 1
}

mkdir -p build
if [ ! -f build/release/build.ninja ]; then
	echo "==> Configuring the build (the first time only)"
	quietly build/configure.log cmake --preset release || {
		echo "Configuring failed: see the lines above." >&2
		exit 1
	}
fi
echo "==> Building the game, $parallel at a time (the first build takes several minutes)"
quietly build/build.log cmake --build --preset release -j "$parallel" --target quazelbox || {
	echo "The build failed: see the compiler's messages above." >&2
	exit 1
}

if command -v xdpyinfo >/dev/null 2>&1 && ! xdpyinfo >/dev/null 2>&1; then
	echo "The X display $DISPLAY does not answer. Check that its server runs and that this user" >&2
	echo "may use it (xauth), or pick another display with DISPLAY=..." >&2
	exit 1
fi
echo "==> Starting the game on display $DISPLAY"
exec build/release/quazelbox "$@"
