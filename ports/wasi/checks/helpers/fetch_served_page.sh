#!/usr/bin/env bash
# Run in a network namespace of its own (unshare --net), so that port 8000
# is free whatever else the machine serves: runs the README's line
# COMMAND, which serves the page, until the page has been fetched from
# 127.0.0.1:8000 into WORK/page.html, notes what listens in WORK/listening
# and what the server said in WORK/server.log, and stops it.
#   fetch_served_page.sh COMMAND WORK
set -euo pipefail
command=${1:?usage: fetch_served_page.sh COMMAND WORK}
work=${2:?usage: fetch_served_page.sh COMMAND WORK}
ip link set lo up
bash -c "$command" >"$work/server.log" 2>&1 &
for _ in $(seq 100); do
  node -e 'fetch("http://127.0.0.1:8000/").then(r => r.text()).then(t => process.stdout.write(t))' \
    >"$work/page.html" 2>/dev/null && break
  sleep 0.1
done
ss -Hltn >"$work/listening"
kill %1 && wait
