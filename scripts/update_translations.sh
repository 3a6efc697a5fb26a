#!/usr/bin/env bash
# Collects every translatable text of the program (tr(), QCoreApplication::translate, QT_TRANSLATE_NOOP)
# into the shipped catalogues resources/translations/lumrik_<code>.ts, keeping their translations and
# dropping texts the program no longer has; lumrik_en.ts holds only the English plural forms. New texts
# come in unfinished: the translations.catalogues test fails until each is translated.
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=$(command -v lupdate || echo /usr/lib/qt6/bin/lupdate)
catalogues=()
for ts in resources/translations/lumrik_*.ts; do
    [ "$ts" = resources/translations/lumrik_en.ts ] || catalogues+=("$ts")
done
"$lupdate" -silent -locations none -no-obsolete -I src src -ts "${catalogues[@]}"
"$lupdate" -silent -locations none -no-obsolete -pluralonly -I src src -ts resources/translations/lumrik_en.ts
