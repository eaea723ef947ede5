#!/usr/bin/env bash
# Starts (start) or ends (stop) the one Wine server that serves a whole
# run of the tests of a Windows build, with Wine's own system processes,
# none of them holding any test's output: a server that a test's program
# starts itself holds that output open for seconds after the program has
# ended, and CTest waits for it. Run in the environment the build's
# emulator gives Wine (its prefix, beside which the server keeps its
# socket).
#   wine_server.sh start|stop
set -euo pipefail
: "${WINEPREFIX:?wine_server.sh runs in the environment of the build emulator}"
# Whether the server was started here, and so is ended here: one that
# was running already (a user's) is left as it is.
ours=${WINEPREFIX%/*}/kartoteka-started-the-wine-server
case ${1:?usage: wine_server.sh start|stop} in
start)
  rm -f "$ours"
  # The server that listing the tests started ends seconds after its last
  # program, in its own time, and a program started as it ends can crash:
  # wait for it (a user's, which does not end, for half a minute at most).
  timeout 30 wineserver --wait || true
  status=0
  wineserver --persistent </dev/null >/dev/null 2>&1 || status=$?
  # 2: a server is running already.
  if [ "$status" -eq 0 ]; then
    touch "$ours"
  elif [ "$status" -ne 2 ]; then
    echo "wine_server.sh: wineserver --persistent ended with status $status"
    exit 1
  fi
  # Wine's system processes, which stay as long as the server does; the
  # first start makes the prefix.
  wine wineboot </dev/null >/dev/null 2>&1
  ;;
stop)
  if [ -e "$ours" ]; then
    wineserver --kill
    wineserver --wait
    rm "$ours"
  fi
  ;;
*)
  echo "usage: wine_server.sh start|stop"
  exit 2
  ;;
esac
