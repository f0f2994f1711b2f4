#!/usr/bin/env bash
# Fails when the English translation has fallen behind the code: lupdate, run over the
# sources into a copy of the .ts, finds a text without a translation, or one that is
# new or gone since the .ts was last brought up to date; or a translation leaves out a
# %1 … of its source.
# Usage: translation_complete.sh LUPDATE SOURCES_LIST TS_FILE [LUPDATE_OPTION...]
set -euo pipefail
lupdate=$1 sources=$2 ts=$3
shift 3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$ts" "$work/copy.ts"
"$lupdate" -silent "$@" "@$sources" -ts "$work/copy.ts"
messages() { grep -c '<message>' "$1" || true; }
before=$(messages "$ts") after=$(messages "$work/copy.ts")
unfinished=$(grep -c 'type="unfinished"' "$work/copy.ts" || true)
# A translation names the same %1, %2 … as its source, or the text loses what it shows.
placeholders=$(python3 - "$ts" <<'PY'
import re, sys, xml.etree.ElementTree as ET
for message in ET.parse(sys.argv[1]).iter('message'):
    source = message.findtext('source') or ''
    translation = message.findtext('translation') or ''
    if sorted(re.findall(r'%[1-9]', source)) != sorted(re.findall(r'%[1-9]', translation)):
        print('  ' + source + ' -> ' + translation)
PY
)
if [ -n "$placeholders" ]; then
  echo "translations that do not name what their source names:"
  echo "$placeholders"
  exit 1
fi
if [ "$unfinished" -ne 0 ]; then
  echo "texts without an English translation ($unfinished):"
  grep -B1 'type="unfinished"' "$work/copy.ts" | grep '<source>' | sed 's/^ */  /'
fi
if [ "$before" -ne "$after" ]; then
  echo "the .ts holds $before texts, the code has $after: bring it up to date with" \
       "cmake --build <build> --target update_translations"
fi
if [ "$unfinished" -ne 0 ] || [ "$before" -ne "$after" ]; then exit 1; fi
echo "all $after texts translated"
