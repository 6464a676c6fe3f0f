#!/usr/bin/env bash
# run_case.sh: runs one end-to-end case in a fresh folder holding orvanta.exe, under the shared display and prefix.
set -euo pipefail
state=$1
case_file=$2
game=$3
driver=$4
work=$5

# shellcheck disable=SC1091
. "$state/env"
name=$(basename "$case_file" .case)
dir=$work/$name
rm -rf "$dir"
mkdir -p "$dir"
cp "$game" "$dir/orvanta.exe"
cp "$driver" "$dir/orvanta_driver.exe"
cp "$case_file" "$dir/$name.case"
cd "$dir"
# Drive R: is the case folder's root, for cases that start the game from a drive root.
ln -sfn "$dir" "$WINEPREFIX/dosdevices/r:"
# The driver ends the game itself on every failure. A driver stopped by the timeout leaves the game
# running: end every process of the prefix, so the next case finds the display empty.
set +e
timeout 120 wine orvanta_driver.exe "$name.case"
rc=$?
set -e
if [ "$rc" -eq 124 ]; then
  echo "$name: the driver did not finish in time"
  wineserver -k || true
  wineserver -p >/dev/null 2>&1 </dev/null || true
fi
exit "$rc"
