#!/usr/bin/env bash
# Prints the instructions a frame that each benchmark scene costs, the step and the drawing
# apart, counted by callgrind over the benchmark's brief timed frames on the thread that runs
# them. Unlike a time, the count is the same on a busy machine, so a change can be judged by it
# anywhere. The workers (Newtonian gravity's solver, the drawing's helpers) are left out: their
# profiles are written when the program ends, one file a thread, and -a counts them instead,
# roughly, since callgrind then credits a worker's count to whichever dump comes after it.
#
# Usage: scripts/count-instructions.sh [-b BUILD] [-a] [SCENE ...]
#   -b BUILD  the build folder whose quazelbox-bench is counted (default build/release)
#   -a        count every thread together (rough, see above)
#   SCENE     scene names as the benchmark lists them (default: every scene)
# QZ_JOBS sets how many scenes are counted at once (default: the number of processors).
set -euo pipefail
cd "$(dirname "$0")/.."
build=build/release
threads=yes
while [ $# -gt 0 ]; do
	case "$1" in
	-b)
		build=$2
		shift 2
		;;
	-a)
		threads=no
		shift
		;;
	*) break ;;
	esac
done
bench=$build/quazelbox-bench
if [ ! -x "$bench" ]; then
	echo "No benchmark at $bench: build it first (cmake --build --preset release --target quazelbox-bench)." >&2
	exit 1
fi
if ! command -v valgrind >/dev/null 2>&1; then
	echo "valgrind is missing: install it (scripts/install-deps.sh does)." >&2
	exit 1
fi

scenes=("$@")
if [ ${#scenes[@]} -eq 0 ]; then
	mapfile -t scenes < <("$bench" --benchmark_list_tests | sed -n 's|^\([a-z0-9_]*\)/iterations.*|\1|p' |
		grep -v -e '^sweep$' -e '^thumbnail')
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One scene under callgrind: its dumps land in its own folder.
count_scene() {
	local scene=$1
	mkdir -p "$work/$scene"
	valgrind --tool=callgrind --separate-threads=$threads --callgrind-out-file="$work/$scene/out" \
		"$bench" --brief --benchmark_filter="^$scene/" >"$work/$scene/log" 2>&1 ||
		{ echo "$scene: the benchmark failed under callgrind:" >&2; tail -n 20 "$work/$scene/log" >&2; return 1; }
}

jobs=${QZ_JOBS:-$(nproc)}
pids=()
for scene in "${scenes[@]}"; do
	while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || true; done
	count_scene "$scene" &
	pids+=($!)
done
failed=0
for pid in "${pids[@]}"; do wait "$pid" || failed=1; done

# Each dump names its phase and scene in its trigger line and holds the total on its summary line.
printf '%-26s %14s %14s %7s\n' scene "step (M/frame)" "draw (M/frame)" frames
for scene in "${scenes[@]}"; do
	cat "$work/$scene"/out.* 2>/dev/null | awk -v scene="$scene" '
		/^desc: Trigger: Client Request: / { phase = $5; name = $6 }
		/^summary: / { if (name == scene) { total[phase] += $2; frames[phase]++ } }
		END {
			if (!frames["step"]) { printf "%-26s %14s\n", scene, "no count"; exit }
			printf "%-26s %14.1f %14.1f %7d\n", scene, total["step"] / frames["step"] / 1e6,
			       total["draw"] / frames["draw"] / 1e6, frames["step"]
		}'
done
exit $failed
