#!/usr/bin/env bash
# run_case.sh: runs one end-to-end case in a fresh folder holding orvanta.exe, under the shared display and prefix.
set -euo pipefail
state=$1
case_file=$2
game=$3
driver=$4
work=$5
# The build's assets (the help file), for cases that copy them in with "asset".
assets=${6:-}

# shellcheck disable=SC1091
. "$state/env"
name=$(basename "$case_file" .case)
dir=$work/$name
# A case that failed may have left a folder read-only.
chmod -R u+w "$dir" 2>/dev/null || true
rm -rf "$dir"
mkdir -p "$dir"
cp "$game" "$dir/orvanta.exe"
cp "$driver" "$dir/orvanta_driver.exe"
cp "$case_file" "$dir/$name.case"
# The label probe, which "expect-labels-whole" starts beside the driver (CMake names it in the environment).
if [ -n "${E2E_LABEL_PROBE:-}" ] && [ -f "$E2E_LABEL_PROBE" ]; then
  cp "$E2E_LABEL_PROBE" "$dir/label_probe.exe"
fi
# The golden record (tests/golden), for the cases that replay it.
if grep -q golden-record.txt "$dir/$name.case"; then
  cp "$(dirname "$0")/../golden/daily-2026-12-19.txt" "$dir/golden-record.txt"
fi
cd "$dir"
# Drive R: is the case folder's root, for cases that start the game from a drive root.
ln -sfn "$dir" "$WINEPREFIX/dosdevices/r:"
# Wine's messages of the driver and the game (and the debug channels a case turns on with "trace") go
# into wine.log, which the driver reads; it is shown when the case fails.
: >wine.log
export E2E_ASSET_DIR=
if [ -n "$assets" ]; then
  E2E_ASSET_DIR=$(winepath -w "$assets" 2>/dev/null)
fi
# The driver ends the game itself on every failure. A driver stopped by the timeout leaves the game
# running: end every process of the prefix, so the next case finds the display empty.
# A case with "dlls-off <a,b>" runs with those libraries missing: Wine's override "d" (disabled) makes
# every load of them fail. Wine takes it from the Unix environment, which the game inherits from the driver.
dlls_off=$(awk '$1 == "dlls-off" {print $2; exit}' "$name.case")
if [ -n "$dlls_off" ]; then
  export WINEDLLOVERRIDES="$dlls_off=d"
fi
set +e
timeout 120 wine orvanta_driver.exe "$name.case" 2>>wine.log
rc=$?
set -e
if [ "$rc" -ne 0 ]; then
  echo "--- the end of wine.log:"
  grep -v 'trace:' wine.log | tail -n 20
fi
if [ "$rc" -eq 124 ]; then
  echo "$name: the driver did not finish in time"
  wineserver -k || true
  wineserver -p >/dev/null 2>&1 </dev/null || true
fi
exit "$rc"
