#!/usr/bin/env bash
# Installs the Debian packages Marquetta needs, only those that are missing.
set -euo pipefail

PACKAGES=(
  build-essential cmake ccache
  qtbase5-dev qtbase5-dev-tools libqt5svg5-dev
  libzint-dev libzxing-dev libbenchmark-dev libpodofo-dev libharfbuzz-dev pkg-config
  fonts-ocr-b fonts-wqy-microhei
  clang libclang-rt-14-dev lld
  poppler-utils ghostscript
  qt5-image-formats-plugins
  libcsv-dev libqt5sql5-sqlite libqt5sql5-psql postgresql libpq-dev libsqlite3-dev
  qtkeychain-qt5-dev libpng-dev
  cups cups-bsd printer-driver-cups-pdf libcups2-dev
  qttools5-dev-tools qttools5-dev qttranslations5-l10n
  desktop-file-utils appstream dpkg-dev file shared-mime-info libglib2.0-bin
  xvfb xauth
  nodejs
)

missing=()
for pkg in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$pkg")
  fi
done

# Debian packs npm apart from nodejs; some node builds bring their own npm,
# which the Debian package would conflict with.
if ! command -v npm >/dev/null 2>&1; then
  missing+=(npm)
fi

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  SUDO=""
  if [[ $(id -u) -ne 0 ]]; then SUDO="sudo"; fi
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# An independent renderer of the label language of thermal printers (ZPL),
# from npm, for the tests that read ZPL output back; kept in the user's
# cache, outside the source tree (scripts/zpl-render.js finds it there).
ZPL_RENDERER_DIR="${XDG_CACHE_HOME:-$HOME/.cache}/marquetta/zpl-renderer"
if [[ ! -f "$ZPL_RENDERER_DIR/node_modules/zpl-renderer-js/package.json" ]]; then
  mkdir -p "$ZPL_RENDERER_DIR"
  [[ -f "$ZPL_RENDERER_DIR/package.json" ]] || echo '{"private": true}' >"$ZPL_RENDERER_DIR/package.json"
  npm install --prefix "$ZPL_RENDERER_DIR" --no-audit --no-fund --silent zpl-renderer-js@3.4.0 ||
    echo "setup: zpl-renderer-js could not be installed; the ZPL read-back tests will be skipped" >&2
fi
