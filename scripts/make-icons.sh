#!/bin/sh
# Renders the icon sources in app/icons/svg/ into the PNG and ICO files that
# app/icons.qrc compiles in. The rendered files are committed, so the build
# never needs this script; run it again after editing an SVG.
#
#   scripts/make-icons.sh            render app/icons/*.png, favicon.ico and
#                                    the desktop icons in desktop/icons/
#   scripts/make-icons.sh SHEET.png  also write a contact sheet at twice size
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
src="$root/app/icons/svg"
out="$root/app/icons"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A tiny renderer on QSvgRenderer: ImageMagick's own SVG reader draws
# strokes and text poorly, Qt's matches what the application itself draws.
cat >"$work/render.cpp" <<'CPP'
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

// render SIZE IN.svg OUT.png
int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 4)
        return 2;
    const int size = QString(argv[1]).toInt();
    QSvgRenderer svg(QString::fromLocal8Bit(argv[2]));
    if (!svg.isValid() || size <= 0) {
        std::fprintf(stderr, "cannot read %s\n", argv[2]);
        return 1;
    }
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    svg.render(&painter);
    painter.end();
    return image.save(QString::fromLocal8Bit(argv[3]), "PNG") ? 0 : 1;
}
CPP

# shellcheck disable=SC2046
c++ -std=c++17 -O1 -fPIC -o "$work/render" "$work/render.cpp" \
    $(pkg-config --cflags --libs Qt5Svg Qt5Gui Qt5Core)

for svg in "$src"/*.svg; do
    name=$(basename "$svg" .svg)
    case "$name" in
    favicon) continue ;;
    # The rotation tool uses this picture as its mouse cursor too, and a
    # cursor should stay at the usual 32 pixels.
    rotate) size=32 ;;
    *) size=64 ;;
    esac
    "$work/render" "$size" "$svg" "$out/$name.png"
done

# The window icon: one ICO holding the sizes window managers ask for.
for size in 16 32 48 256; do
    "$work/render" "$size" "$src/favicon.svg" "$work/favicon-$size.png"
done
convert "$work/favicon-16.png" "$work/favicon-32.png" "$work/favicon-48.png" \
    "$work/favicon-256.png" "$out/favicon.ico"

# The desktop's icon theme: the application icon at the sizes menus and
# launchers ask for (favicon.svg itself is installed as the scalable one).
mkdir -p "$root/desktop/icons"
for size in 16 24 32 48 64 128 256; do
    "$work/render" "$size" "$src/favicon.svg" "$root/desktop/icons/$size.png"
done

if [ $# -ge 1 ]; then
    # Every icon at 64 pixels over a light checkerboard, labelled, so a
    # blank or mis-drawn picture stands out.
    for png in "$out"/*.png; do
        name=$(basename "$png" .png)
        convert -size 64x64 pattern:checkerboard -modulate 130 \
            \( "$png" -filter point -resize 64x64 \) -composite "$work/sheet-$name.png"
    done
    convert -size 64x64 pattern:checkerboard -modulate 130 \
        \( "$work/favicon-48.png" -filter point -resize 64x64 \) -composite "$work/sheet-favicon.png"
    montage -label '%t' -pointsize 10 -geometry 128x128+6+6 -tile 8x \
        -filter point "$work"/sheet-*.png "$1"
fi
