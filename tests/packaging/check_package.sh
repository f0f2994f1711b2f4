#!/usr/bin/env bash
# Builds the Debian package from the build tree into a scratch folder, checks it with
# lintian (no errors, no warnings), unpacks it and runs the unpacked solver.
# Usage: check_package.sh BUILD_DIR. Exits 77 (skipped) when a tool is missing.
set -euo pipefail
build=$1
for tool in cpack lintian dpkg-deb; do
  if ! command -v "$tool" >/dev/null; then
    echo "skipped: $tool is missing (scripts/install-deps installs it)"
    exit 77
  fi
done
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/out" >"$scratch/cpack.log" 2>&1 ||
  { cat "$scratch/cpack.log"; exit 1; }
deb=$(ls "$scratch"/out/kantenfuchs_*.deb)
echo "built $(basename "$deb")"

# lintian refuses to run as root unless told that this is meant.
lintian --allow-root --fail-on error,warning "$deb"
echo "lintian: no errors, no warnings"

recommends=$(dpkg-deb -f "$deb" Recommends)
[[ "$recommends" == *qt6-translations-l10n* ]] ||
  { echo "the package does not recommend Qt's translations: '$recommends'"; exit 1; }

dpkg-deb -x "$deb" "$scratch/root"
for file in usr/bin/kantenfuchs usr/bin/kantenfuchs-solve \
            usr/share/applications/org.kantenfuchs.Kantenfuchs.desktop \
            usr/share/icons/hicolor/scalable/apps/org.kantenfuchs.Kantenfuchs.svg \
            usr/share/metainfo/org.kantenfuchs.Kantenfuchs.metainfo.xml \
            usr/share/mime/packages/org.kantenfuchs.Kantenfuchs.xml \
            usr/share/man/man1/kantenfuchs.1.gz usr/share/man/man1/kantenfuchs-solve.1.gz \
            usr/share/doc/kantenfuchs/copyright \
            usr/share/kantenfuchs/examples/koenigsberg.graphml; do
  [ -e "$scratch/root/$file" ] || { echo "missing from the package: $file"; exit 1; }
done

summary=$("$scratch/root/usr/bin/kantenfuchs-solve" --house --summary)
echo "$summary"
expected=$'Möglichkeiten: 88\nMögliche Startpunkte: 0, 1\nKürzester Weg: Start=>1=>3=>4=>2=>3=>0=>2=>1=>0\nStrecke: 8'
[ "$summary" = "$expected" ] || { echo "the unpacked solver printed something else"; exit 1; }
# The shipped examples open in the unpacked solver too.
"$scratch/root/usr/bin/kantenfuchs-solve" --summary "$scratch/root/usr/share/kantenfuchs/examples/koenigsberg.graphml" |
  grep -qx 'Möglichkeiten: 0' || { echo "the Königsberg example does not solve"; exit 1; }
version=$("$scratch/root/usr/bin/kantenfuchs-solve" --version)
[ "$version" = "kantenfuchs-solve $KANTENFUCHS_VERSION" ] ||
  { echo "unexpected version: $version"; exit 1; }
echo "the unpacked solver runs"
