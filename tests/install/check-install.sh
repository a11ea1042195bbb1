#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks it as a desktop
# sees it: exactly the expected files, a valid menu entry and MIME package,
# the two file types recognised through that prefix's MIME database (by
# name and by content), and the installed program reading its data from
# share/plotwise with the user's "science.int" in the user's folder.
# Usage: check-install.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$1
source=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null
(cd "$prefix" && find . \( -type f -o -type l \) | sed 's|^\./||' | LC_ALL=C sort) >"$work/installed.txt"
diff -u "$source/tests/install/expected-files.txt" "$work/installed.txt" || fail "installed files differ"

desktop-file-validate "$prefix/share/applications/plotwise.desktop" || fail "desktop entry"
grep -qx 'Exec=plotwise %F' "$prefix/share/applications/plotwise.desktop" || fail "Exec line"
xmllint --noout --relaxng "$source/data/mime-info.rng" "$prefix/share/mime/packages/plotwise.xml" || fail "MIME XML"
for svg in $(cd "$prefix" && find share/icons -name '*.svg'); do
  xmllint --noout "$prefix/$svg" || fail "icon $svg"
done

# The installed program, for a user of its own.
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share
export XDG_RUNTIME_DIR=$work/run QT_QPA_PLATFORM=offscreen
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
program=$prefix/bin/plotwise
"$program" --version | grep -q '^plotwise ' || fail "--version"

cd "$work"
cat >draw.txt <<'END'
command 32775
drag 2000 2000 9000 6000
save page.qgd
command 32777
command 57642
choose parts.qgt
command 32969
new
choose item 0 1
command 32972
dump catalogue.json
END
"$program" --script draw.txt || fail "drawing with the installed program"
cmp -s "$prefix/share/plotwise/science.int" "$XDG_CONFIG_HOME/Vonnik/Plotwise/science.int" ||
  fail "the user's science.int was not copied from the shipped one"
grep -q '"objects"' catalogue.json || fail "no page dumped after pasting from the catalogue"
[ "$(grep -o '"class":' catalogue.json | wc -l)" -ge 6 ] || fail "the shipped flask (six lines) was not pasted"
"$program" --dump page.qgd >/dev/null || fail "--dump of the saved page"

# The thumbnailer's command, as a file manager runs it.
exec_line=$(sed -n 's/^Exec=//p' "$prefix/share/thumbnailers/plotwise.thumbnailer")
thumbnail_command=${exec_line//%i/page.qgd}
thumbnail_command=${thumbnail_command//%o/thumb.png}
PATH=$prefix/bin:$PATH eval "$thumbnail_command" || fail "thumbnailer"
[ "$(head -c 4 thumb.png | tail -c 3)" = PNG ] || fail "the thumbnail is no PNG"

# File types through the prefix's MIME database: by name, and by content
# for copies without an extension.
update-mime-database "$prefix/share/mime"
cp page.qgd page-without-extension
cp parts.qgt parts-without-extension
export XDG_DATA_DIRS=$prefix/share:/usr/share
type_of() { gio info -a standard::content-type "$1" | sed -n 's/^ *standard::content-type: //p'; }
for check in page.qgd:application/x-plotwise-document page-without-extension:application/x-plotwise-document \
             parts.qgt:application/x-plotwise-parts parts-without-extension:application/x-plotwise-parts; do
  file=${check%%:*}
  want=${check#*:}
  got=$(type_of "$file")
  [ "$got" = "$want" ] || fail "$file is $got, not $want"
done
echo "install layout, desktop entry, MIME types, data folder and thumbnailer: ok"
