#!/usr/bin/env bash
# Starts the program from a run folder in the build tree, so the user's own
# settings files are never touched. The first run generates a demo store there.
set -euo pipefail
build="${1:-build}"
run="$build/run"
mkdir -p "$run"
gen="$build/tools/tarn_demostore"
if [ -x "$gen" ] && [ ! -d "$run/demo/MYDB" ]; then
  echo "Generating a demo store in $run/demo ..."
  "$gen" --out "$run/demo" --parent-path-file "$run/parentPath.dat"
fi
cd "$run"
exec "../app/tarn"
