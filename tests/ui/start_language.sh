#!/usr/bin/env bash
# The language the program starts in, as a user starts it: --lang decides over the system's
# language, and without it the system's language does. F1 shows which: the manual's window
# is "Kantenfuchs – Anleitung" in German and "Kantenfuchs – Manual" in English. Runs the
# program on a virtual X screen with the openbox window manager and presses F1 with xdotool.
# Usage: start_language.sh PROGRAM
set -uo pipefail
program=$1
if [ -z "${KANTENFUCHS_ON_VIRTUAL_SCREEN:-}" ]; then
  KANTENFUCHS_ON_VIRTUAL_SCREEN=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi
home=$(mktemp -d)
openbox >/dev/null 2>&1 &
manager=$!
trap 'kill "$manager" 2>/dev/null; rm -rf "$home"' EXIT
sleep 1
failures=0

# The id of the first visible window whose name matches PATTERN, waited for up to ten
# seconds; empty when none came up.
window() {
  local found
  for _ in $(seq 100); do
    found=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1)
    [ -n "$found" ] && { echo "$found"; return; }
    sleep 0.1
  done
}

# case_ NAME SYSTEM_LANG MANUAL_TITLE [PROGRAM_OPTION...]
case_() {
  local name=$1 system=$2 expected=$3
  shift 3
  env -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u QT_QPA_PLATFORM HOME="$home" LANG="$system" \
    "$program" "$@" >"$home/program.log" 2>&1 &
  local running=$! main manual title
  main=$(window '^Kantenfuchs$')
  if [ -n "$main" ]; then
    xdotool windowactivate --sync "$main" 2>/dev/null
    xdotool key F1
    manual=$(window '^Kantenfuchs .*(Anleitung|Manual)$')
    [ -n "$manual" ] && title=$(xdotool getwindowname "$manual")
  fi
  kill "$running" 2>/dev/null
  wait "$running" 2>/dev/null
  if [ "${title:-}" = "$expected" ]; then
    echo "ok: $name"
  else
    echo "FAIL: $name: the manual's window is \"${title:-}\", not \"$expected\"; the program said:"
    sed 's/^/  /' "$home/program.log"
    failures=$((failures + 1))
  fi
}

case_ "English asked for on a German system" de_DE.UTF-8 "Kantenfuchs – Manual" --lang en
case_ "German asked for on an English system" en_US.UTF-8 "Kantenfuchs – Anleitung" --lang de
case_ "an English system" en_US.UTF-8 "Kantenfuchs – Manual"
case_ "a German system" de_DE.UTF-8 "Kantenfuchs – Anleitung"

[ "$failures" -eq 0 ]
