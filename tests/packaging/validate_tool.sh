#!/usr/bin/env bash
# Runs a validator on a file; exits 77 (skipped) when the validator is missing.
# Usage: validate_tool.sh [--silent] TOOL [ARGUMENT...] FILE
# With --silent any output of the validator (a hint included) counts as a failure.
set -euo pipefail
silent=false
if [ "$1" = "--silent" ]; then
  silent=true
  shift
fi
if ! command -v "$1" >/dev/null; then
  echo "skipped: $1 is missing (scripts/install-deps installs it)"
  exit 77
fi
status=0
output=$("$@" 2>&1) || status=$?
echo "$output"
[ "$status" -eq 0 ] || exit "$status"
if $silent && [ -n "$output" ]; then
  echo "failed: $1 has remarks"
  exit 1
fi
