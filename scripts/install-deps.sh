#!/usr/bin/env bash
# Installs whichever of the packages in packages.txt are missing, through sudo when not root.
# Only Debian and its kin are known here: elsewhere it says which packages to find.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
mapfile -t wanted < <(grep -v '^\s*#' "$here/packages.txt" | grep -v '^\s*$')

if ! command -v dpkg-query >/dev/null 2>&1 || ! command -v apt-get >/dev/null 2>&1; then
	echo "This system has no apt-get, so the packages the game needs cannot be installed for you." >&2
	echo "Install their equivalents with your own package manager, then run this again with" >&2
	echo "QZ_SKIP_DEPS=1 set. Debian's names for them:" >&2
	echo "  ${wanted[*]}" >&2
	exit 1
fi

missing=()
for package in "${wanted[@]}"; do
	dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if [ ${#missing[@]} -eq 0 ]; then
	echo "All ${#wanted[@]} packages are installed"
	exit 0
fi

sudo=""
if [ "$(id -u)" -ne 0 ]; then
	if ! command -v sudo >/dev/null 2>&1; then
		echo "Missing packages, and no sudo to install them as an ordinary user. As root, run:" >&2
		echo "  apt-get update && apt-get install --no-install-recommends ${missing[*]}" >&2
		exit 1
	fi
	sudo="sudo"
fi
echo "Installing ${#missing[@]} packages: ${missing[*]}"
log=$(mktemp)
trap 'rm -f "$log"' EXIT
# apt's own progress is long; it is shown only when something goes wrong.
if ! $sudo apt-get update -q >"$log" 2>&1 ||
	! DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}" >>"$log" 2>&1; then
	tail -n 30 "$log" >&2
	echo "Installing the packages failed (apt's last lines are above). Check the network and the" >&2
	echo "package sources in /etc/apt, then run this again." >&2
	exit 1
fi
echo "Installed the packages"
