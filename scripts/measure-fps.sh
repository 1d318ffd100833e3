#!/usr/bin/env bash
# Times the game itself, uncapped, on a virtual display: for each round, each scene and each
# build in turn, a fresh game in a scratch folder paints the scene from an autorun script and
# prints its frames a second over frames 40 to 190 (the empty world 60 to 660). Prints every
# run, then each scene's median per build and the load average before and after.
#
# Usage: scripts/measure-fps.sh [-r ROUNDS] [-s "SCENE ..."] GAME [GAME ...]
#   GAME      a quazelbox program to time
#   ROUNDS    rounds of every scene and build (default 5)
#   SCENE     dust250k, watr100k, dustfull, readme, empty (default: all five)
# The display is $DISPLAY, or a virtual one started for the run when Xvfb is there.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
rounds=5
scenes="dust250k watr100k dustfull readme empty"
while [ $# -gt 0 ]; do
	case "$1" in
	-r)
		rounds=$2
		shift 2
		;;
	-s)
		scenes=$2
		shift 2
		;;
	*) break ;;
	esac
done
if [ $# -eq 0 ]; then
	sed -n '2,11s/^# \{0,1\}//p' "$0" >&2
	exit 1
fi
games=()
for game in "$@"; do games+=("$(realpath "$game")"); done

work=$(mktemp -d)
xvfb=
cleanup() {
	[ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
	rm -rf "$work"
}
trap cleanup EXIT
if [ -z "${DISPLAY:-}" ]; then
	Xvfb -displayfd 3 -screen 0 1920x1200x24 -nolisten tcp -noreset 3>"$work/display" 2>/dev/null &
	xvfb=$!
	while [ ! -s "$work/display" ]; do sleep 0.1; done
	export DISPLAY=":$(cat "$work/display")"
fi

frames_of() {
	if [ "$1" = empty ]; then echo "60 660"; else echo "40 190"; fi
}

# One run: prints the frames a second, or "failed".
run_once() {
	local game=$1 scene=$2 dir
	dir=$(mktemp -d -p "$work")
	cp "$here/fps/measure.lua" "$dir/autorun.lua"
	cp "$here/../docs/screenshot-scene.lua" "$dir/"
	echo "$scene $(frames_of "$scene")" >"$dir/measure-scene.txt"
	# A folder without preferences is a first start, which asks about installing.
	echo '{ "Scale" : 1 }' >"$dir/quazel.pref"
	(cd "$dir" && timeout 300 "$game" >"$dir/out" 2>&1) || true
	sed -n 's/^fps //p' "$dir/out" | tail -n 1 | grep . || echo failed
	rm -rf "$dir"
}

echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
results="$work/results"
: >"$results"
for round in $(seq "$rounds"); do
	for scene in $scenes; do
		for k in "${!games[@]}"; do
			fps=$(run_once "${games[$k]}" "$scene")
			echo "round $round  $scene  ${games[$k]}  $fps"
			echo "$scene $k $fps" >>"$results"
		done
	done
done
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"

echo
printf '%-10s' scene
for k in "${!games[@]}"; do printf '  %-28s' "game $((k + 1)): median (runs)"; done
printf '\n'
for scene in $scenes; do
	printf '%-10s' "$scene"
	for k in "${!games[@]}"; do
		runs=$(awk -v s="$scene" -v k="$k" '$1 == s && $2 == k && $3 != "failed" { print $3 }' "$results" | sort -g)
		median=$(echo "$runs" | awk 'NF { v[n++] = $1 } END { if (!n) print "-"; else if (n % 2) print v[int(n / 2)]; else printf "%.2f\n", (v[n / 2 - 1] + v[n / 2]) / 2 }')
		printf '  %-28s' "$median ($(echo $runs | tr ' ' ','))"
	done
	printf '\n'
done
for k in "${!games[@]}"; do echo "game $((k + 1)): ${games[$k]}"; done
