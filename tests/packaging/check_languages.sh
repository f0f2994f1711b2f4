#!/usr/bin/env bash
# Checks that the menu entry and the metainfo speak English and German: the desktop entry's
# Name, GenericName, Comment and Keywords each in both, the metainfo's name and summary each
# in both, as many German description paragraphs as English ones, and each screenshot's
# caption in both. Exits 77 (skipped) when xmllint is missing.
# Usage: check_languages.sh DESKTOP_FILE METAINFO_FILE
set -euo pipefail
desktop=$1
metainfo=$2
if ! command -v xmllint >/dev/null; then
  echo "skipped: xmllint is missing (scripts/install-deps installs it)"
  exit 77
fi
failed=0
missing() { echo "missing: $1"; failed=1; }

# The value of KEY in the [Desktop Entry] group; empty when it is not there.
entry() {
  awk -v key="$1" '
    /^\[/ { group = $0; next }
    group == "[Desktop Entry]" && index($0, key "=") == 1 { print substr($0, length(key) + 2) }
  ' "$desktop"
}
for key in Name GenericName Comment Keywords; do
  for localized in "$key" "$key[de]"; do
    [ -n "$(entry "$localized")" ] || missing "$localized= in $desktop"
  done
done

count() { xmllint --xpath "count($1)" "$metainfo"; }
for element in name summary; do
  [ "$(count "/component/$element[not(@xml:lang)][normalize-space()]")" = 1 ] ||
    missing "<$element> in English in $metainfo"
  [ "$(count "/component/$element[@xml:lang='de'][normalize-space()]")" = 1 ] ||
    missing "<$element xml:lang=\"de\"> in $metainfo"
done
english=$(count "/component/description/p[not(@xml:lang)][normalize-space()]")
german=$(count "/component/description/p[@xml:lang='de'][normalize-space()]")
[ "$english" -gt 0 ] || missing "the English description in $metainfo"
[ "$german" = "$english" ] ||
  missing "German description paragraphs in $metainfo ($german German, $english English)"
screenshots=$(count "/component/screenshots/screenshot")
for ((i = 1; i <= screenshots; i++)); do
  shot="/component/screenshots/screenshot[$i]"
  [ "$(count "$shot/caption[not(@xml:lang)][normalize-space()]")" = 1 ] ||
    missing "the English caption of screenshot $i in $metainfo"
  [ "$(count "$shot/caption[@xml:lang='de'][normalize-space()]")" = 1 ] ||
    missing "the German caption of screenshot $i in $metainfo"
done
[ "$failed" = 0 ] || exit 1
echo "English and German: names, comments, keywords, summaries, descriptions, captions"
