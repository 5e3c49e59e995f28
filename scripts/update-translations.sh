#!/usr/bin/env bash
# Brings the translation files data/translations/vazivazor_<language>.ts up
# to date with the texts in the sources (tr(), QCoreApplication::translate(),
# QT_TR_NOOP, QT_TRANSLATE_NOOP): new texts are added unfinished, texts no
# longer in the sources are dropped, translations already made are kept.
# Usage: scripts/update-translations.sh [LANGUAGE...]   e.g. "de" or "pt_BR"
# With no language, every existing file is updated; a new language gets a
# new file. The build compiles the files to .qm (lrelease).
set -euo pipefail
cd "$(dirname "$0")/.."

lupdate=/usr/lib/qt6/bin/lupdate
[[ -x "$lupdate" ]] || lupdate=$(command -v lupdate6 || command -v lupdate)

ts_files=()
if (($#)); then
  for language in "$@"; do
    ts_files+=("data/translations/vazivazor_${language}.ts")
  done
else
  ts_files=(data/translations/vazivazor_*.ts)
fi

# No file locations: a moved line of code does not change the files.
"$lupdate" -silent -no-obsolete -locations none -extensions cpp,h src -ts "${ts_files[@]}"
