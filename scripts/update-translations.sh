#!/usr/bin/env bash
# Lists the interface texts of the code that the Chinese catalogue lacks.
# The code's texts are English; translations/marquetta_zh.ts holds their
# Chinese, translations/marquetta_en.ts only the English plural forms
# (tr("%n record(s)", nullptr, n)). Add each listed text to the catalogue in
# its context (Qt Linguist or an editor), finished; tst_translationcatalogue
# fails on unfinished entries and on entries the code no longer uses.
#
# The catalogues are kept by hand rather than rewritten by lupdate: several
# files translate through a small helper of their own (a local tr(), the
# window's windowText()) whose context lupdate cannot see, and a rewrite
# would drop their entries.
set -euo pipefail
cd "$(dirname "$0")/.."
dirs=(base cli ui view app canvas document items file tools commands properties barcode dialogs output verify data stock)
existing=()
for d in "${dirs[@]}"; do [[ -d $d ]] && existing+=("$d"); done
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
lupdate -silent -locations none -source-language en -target-language zh_CN \
  "${existing[@]}" -ts "$scratch/code.ts" 2>/dev/null
python3 - "$scratch/code.ts" translations/marquetta_zh.ts <<'PY'
import sys
import xml.etree.ElementTree as ET

def texts(path):
    found = set()
    for context in ET.parse(path).getroot().findall('context'):
        name = context.find('name').text
        for message in context.findall('message'):
            found.add((name, message.find('source').text or ''))
    return found

missing = sorted(texts(sys.argv[1]) - texts(sys.argv[2]))
for context, source in missing:
    print(f'{context}: {source!r}')
print(f'{len(missing)} text(s) of the code are not in {sys.argv[2]}', file=sys.stderr)
PY
