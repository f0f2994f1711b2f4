#!/bin/sh
# Runs a window test on a virtual X screen with the openbox window manager, which puts
# the window into a frame as desktops do.
set -eu
exec xvfb-run -a -s "-screen 0 1280x1024x24" sh -c '
  openbox >/dev/null 2>&1 &
  manager=$!
  sleep 1
  status=0
  "$@" -platform xcb || status=$?
  kill "$manager" 2>/dev/null || true
  exit "$status"
' run_under_window_manager "$@"
