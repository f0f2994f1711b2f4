#!/usr/bin/env bash
# The check that the English translation is complete, run on small sources and .ts files:
# it passes a complete one and fails each way a translation falls behind the code.
# Usage: translation_complete_test.sh LUPDATE CHECK [LUPDATE_OPTION...]
set -uo pipefail
lupdate=$1 check=$2
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# case_ NAME SAYING CODE_TEXTS TS_ENTRIES LUPDATE_OPTION...: CODE_TEXTS are the texts the
# code translates, one a line; TS_ENTRIES the .ts's messages, "SOURCE=TRANSLATION" a line,
# an empty TRANSLATION for one not yet translated. The check passes when SAYING is empty,
# else it fails and its output says SAYING.
case_() {
  local name=$1 saying=$2 code=$3 entries=$4 dir="$work/$1"
  shift 4
  local count=0
  mkdir -p "$dir"
  {
    echo '#include <QCoreApplication>'
    while IFS= read -r text; do
      count=$((count + 1))
      echo "QString Text$count() { return QCoreApplication::translate(\"Probe\", \"$text\"); }"
    done <<<"$code"
  } >"$dir/probe.cpp"
  echo "$dir/probe.cpp" >"$dir/sources.lst"
  {
    echo '<?xml version="1.0" encoding="utf-8"?>'
    echo '<!DOCTYPE TS>'
    echo '<TS version="2.1" language="en" sourcelanguage="de">'
    echo '<context>'
    echo '    <name>Probe</name>'
    while IFS='=' read -r source translation; do
      echo '    <message>'
      echo "        <source>$source</source>"
      if [ -z "$translation" ]; then
        echo '        <translation type="unfinished"></translation>'
      else
        echo "        <translation>$translation</translation>"
      fi
      echo '    </message>'
    done <<<"$entries"
    echo '</context>'
    echo '</TS>'
  } >"$dir/probe.ts"
  cp "$dir/probe.ts" "$dir/probe.ts.before"
  local status=0 expected=0
  [ -n "$saying" ] && expected=1
  "$check" "$lupdate" "$dir/sources.lst" "$dir/probe.ts" "$@" >"$dir/output" 2>&1 || status=$?
  if [ "$status" -ne "$expected" ] || { [ -n "$saying" ] && ! grep -qF -- "$saying" "$dir/output"; }; then
    echo "FAIL: $name: exit status $status, not $expected, or no \"$saying\"; the check said:"
    sed 's/^/  /' "$dir/output"
    failures=$((failures + 1))
  elif ! cmp -s "$dir/probe.ts" "$dir/probe.ts.before"; then
    echo "FAIL: $name: the check changed the .ts"
    failures=$((failures + 1))
  else
    echo "ok: $name"
  fi
}

code=$'Hallo\nSchritt %1 von %2'
complete=$'Hallo=Hello\nSchritt %1 von %2=Step %1 of %2'
untranslated="texts without an English translation (1)"
behind="bring it up to date"
placeholders="translations that do not name what their source names"
case_ "complete" "" "$code" "$complete" "$@"
case_ "a text not yet translated" "$untranslated" "$code" $'Hallo=\nSchritt %1 von %2=Step %1 of %2' "$@"
case_ "a text new in the code" "$untranslated" "$code"$'\nTschüss' "$complete" "$@"
case_ "a text gone from the code" "$behind" "$code" "$complete"$'\nTschüss=Bye' "$@"
case_ "a translation that leaves out a %2" "$placeholders" "$code" $'Hallo=Hello\nSchritt %1 von %2=Step %1' "$@"
case_ "a translation that names %1 twice" "$placeholders" "$code" $'Hallo=Hello\nSchritt %1 von %2=Step %1 of %1' "$@"

[ "$failures" -eq 0 ]
