#!/bin/sh
# Installs whatever packages are missing, brings the game's build up to date (configuring
# it the first time), then plays it from this folder, where its preferences, stamps and
# saves are kept. Arguments go to the game, for example scale:2 or open Saves/castle.czv.
set -e
cd "$(dirname "$0")"
scripts/install-deps.sh
[ -f build/release/build.ninja ] || cmake --preset release
cmake --build --preset release -j3 --target quazelbox
exec build/release/quazelbox "$@"
