#!/usr/bin/env bash
# Installs the Debian packages Marquetta needs, only those that are missing.
set -euo pipefail

PACKAGES=(
  build-essential cmake ccache
  qtbase5-dev qtbase5-dev-tools libqt5svg5-dev
  libzint-dev libzxing-dev libbenchmark-dev libpodofo-dev libharfbuzz-dev pkg-config
  fonts-ocr-b fonts-wqy-microhei
  clang libclang-rt-14-dev
  poppler-utils ghostscript
  qt5-image-formats-plugins
  libcsv-dev libqt5sql5-sqlite libqt5sql5-psql postgresql libpq-dev libsqlite3-dev
  cups cups-bsd printer-driver-cups-pdf libcups2-dev
  qttools5-dev-tools qttools5-dev qttranslations5-l10n
  desktop-file-utils appstream dpkg-dev file shared-mime-info libglib2.0-bin
  xvfb xauth
)

missing=()
for pkg in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$pkg")
  fi
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  SUDO=""
  if [[ $(id -u) -ne 0 ]]; then SUDO="sudo"; fi
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
