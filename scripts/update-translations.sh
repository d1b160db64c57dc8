#!/usr/bin/env bash
# Refreshes the translation catalogues from the sources: new texts are added
# unfinished, texts no longer used are dropped. Translate the new entries
# (Qt Linguist or an editor) and commit the .ts files.
set -euo pipefail
cd "$(dirname "$0")/.."
dirs=(base cli ui view app canvas document items file tools commands properties barcode dialogs output verify data stock)
existing=()
for d in "${dirs[@]}"; do [[ -d $d ]] && existing+=("$d"); done
lupdate -no-obsolete -locations none -source-language zh_CN -target-language en \
  "${existing[@]}" -ts translations/marquetta_en.ts
lupdate -no-obsolete -locations none -source-language en -target-language zh_CN \
  "${existing[@]}" -ts translations/marquetta_zh.ts
