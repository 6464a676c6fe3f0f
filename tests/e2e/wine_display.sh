#!/usr/bin/env bash
# wine_display.sh: starts (start) or stops (stop) the Xvfb display and the 32-bit Wine prefix that the
# end-to-end cases share; the state folder keeps an env file that run_case.sh reads.
set -euo pipefail
action=$1
state=$2
mkdir -p "$state"

stop_all() {
  if [ -f "$state/env" ]; then
    # shellcheck disable=SC1091
    . "$state/env"
    WINEPREFIX=$WINEPREFIX wineserver -k 2>/dev/null || true
    # Only the Xvfb this script started: a stale number may belong to another process by now.
    if [ -n "${XVFB_PID:-}" ] && tr '\0' ' ' <"/proc/$XVFB_PID/cmdline" 2>/dev/null | grep -q "^Xvfb $DISPLAY "; then
      kill "$XVFB_PID" || true
    fi
    rm -f "$state/env"
  fi
}

if [ "$action" = stop ]; then
  stop_all
  exit 0
fi
# A run that was broken off left its display and Wine server behind: end them first.
stop_all

# A display number that no other X server holds.
display=
for n in $(seq 140 199); do
  if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then
    display=$n
    break
  fi
done
[ -n "$display" ] || { echo "no free X display"; exit 1; }

Xvfb ":$display" -screen 0 1024x768x24 -nolisten tcp >"$state/xvfb.log" 2>&1 </dev/null &
xvfb_pid=$!
for _ in $(seq 1 100); do
  [ -e "/tmp/.X11-unix/X$display" ] && break
  sleep 0.1
done
[ -e "/tmp/.X11-unix/X$display" ] || { echo "Xvfb did not start"; cat "$state/xvfb.log"; exit 1; }

prefix=$state/prefix
rm -rf "$prefix"
cat >"$state/env" <<END
export DISPLAY=:$display
export WINEPREFIX=$prefix
export WINEARCH=win32
export WINEDEBUG=-all
XVFB_PID=$xvfb_pid
END
# From here on a failure still leaves the env file, so "stop" can end what was started.
. "$state/env"
# A persistent Wine server, so each case starts quickly; "stop" ends it. The server opens, creates and
# renames every file the game touches, so under root it runs without root's override of file modes: a
# folder the player may not write (chmod 555) then refuses the game's files, as it would on Windows.
mkdir -p "$prefix"
as_player=()
if [ "$(id -u)" -eq 0 ]; then
  as_player=(setpriv --bounding-set -dac_override,-dac_read_search)
fi
"${as_player[@]}" wineserver -p >"$state/wineserver.log" 2>&1 </dev/null
timeout 120 wineboot -i >"$state/wineboot.log" 2>&1 </dev/null
# With no window manager on the display, Wine's own window management: otherwise every window that is
# hidden waits two seconds for a window manager to confirm it.
timeout 60 wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >>"$state/wineboot.log" 2>&1 </dev/null
echo "display :$display, prefix $prefix"
