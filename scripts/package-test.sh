#!/usr/bin/env bash
# Builds the Debian package from a release build (no sanitizers, only the
# program), checks its desktop entry and AppStream metadata, unpacks it into
# a scratch root and runs the installed program from there.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build-release
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DMARQUETTA_SANITIZE=OFF \
  -DMARQUETTA_TESTS=OFF -DMARQUETTA_BENCH=OFF -DMARQUETTA_FUZZ=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target marquetta marquetta_manpage >/dev/null
rm -f "$build"/marquetta_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/marquetta_*.deb)
echo "package: $deb"

fail() { echo "package test: $*" >&2; exit 1; }

depends=$(dpkg-deb -f "$deb" Depends)
echo "depends: $depends"
for lib in libzint libqt5widgets5 libqt5printsupport5 qttranslations5-l10n; do
  [[ $depends == *"$lib"* ]] || fail "Depends lacks $lib"
done

dpkg -x "$deb" "$root"
share="$root/usr/share"
id=com.marquetta.Marquetta
for f in "usr/bin/marquetta" "usr/share/applications/$id.desktop" \
  "usr/share/metainfo/$id.metainfo.xml" "usr/share/mime/packages/$id.xml" \
  "usr/share/icons/hicolor/scalable/apps/$id.svg" "usr/share/man/man1/marquetta.1.gz"; do
  [[ -s $root/$f ]] || fail "missing $f"
done
for size in 16 24 32 48 64 128 256; do
  png="$share/icons/hicolor/${size}x${size}/apps/$id.png"
  [[ $(file -b "$png") == *"PNG image data, $size x $size"* ]] || fail "bad icon $png"
done

desktop-file-validate "$share/applications/$id.desktop"
appstreamcli validate --no-net "$share/metainfo/$id.metainfo.xml"
zcat "$share/man/man1/marquetta.1.gz" | grep -q 'barcode label designer' || fail "man page"

# Design files are told by their content, not by the .xml suffix alone.
update-mime-database "$share/mime" >/dev/null 2>&1
cat >"$root/design.xml" <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE Marquetta2022>
<canvas width="800" height="600"/>
XML
printf '<?xml version="1.0"?>\n<other/>\n' >"$root/other.xml"
mime() { XDG_DATA_HOME="$root/none" XDG_DATA_DIRS="$share:/usr/share" \
  gio info -a standard::content-type "$1" | sed -n 's/.*standard::content-type: //p'; }
[[ $(mime "$root/design.xml") == application/x-marquetta-design ]] ||
  fail "design.xml is $(mime "$root/design.xml")"
[[ $(mime "$root/other.xml") != application/x-marquetta-design ]] || fail "other.xml claimed"

# The installed program runs from the scratch root.
help=$(env -u DISPLAY "$root/usr/bin/marquetta" --help)
[[ $help == Usage:* ]] || fail "--help printed: $help"
"$root/usr/bin/marquetta" --export "$root/design.xml" "$root/design.pdf"
[[ -s $root/design.pdf ]] || fail "--export wrote nothing"
echo "package test: ok"
