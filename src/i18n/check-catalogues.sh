#!/bin/sh
# Fails when a catalogue is not complete: an entry without its translation, or
# a text in the sources that lupdate would still add (or drop).
# Usage: check-catalogues.sh [source folder] [lupdate]
set -eu
src=${1:-$(dirname "$0")/..}
lupdate=${2:-/usr/lib/qt6/bin/lupdate}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

status=0
for ts in "$src"/i18n/roteirizacao_*.ts; do
    name=$(basename "$ts")
    cp "$ts" "$work/$name"
    # The sources include each other from the source folder: lupdate reads them from there.
    "$lupdate" -silent -no-obsolete -locations none -I "$src" "$src" -ts "$work/$name" >"$work/lupdate.log" 2>&1 || {
        cat "$work/lupdate.log"
        exit 1
    }
    # A class lupdate cannot place files its texts under a context the running code never asks for.
    if grep "Qualifying with unknown namespace/class" "$work/lupdate.log"; then
        echo "lupdate could not place the classes above: their texts would show untranslated."
        status=1
    fi
    if ! cmp -s "$ts" "$work/$name"; then
        echo "$name is out of date with the sources; run lupdate and translate the new entries:"
        diff -u "$ts" "$work/$name" || true
        status=1
    fi
    # An empty or unfinished translation shows the Portuguese text to the user.
    if grep -n -e 'type="unfinished"' -e '<translation></translation>' -e '<translation/>' "$work/$name"; then
        echo "$name has entries without a translation (above)."
        status=1
    fi
done
exit $status
