#!/usr/bin/env bash
# The installed program: `cmake --install` of a built tree into a temporary
# prefix, that prefix moved elsewhere and run from there (no build or source
# tree in reach of its lookups), its desktop files checked by the desktop's
# own validators, and the Debian package CPack makes from the same tree.
# Usage: tests/install/check.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
sample=$source_dir/samples/sample-plant.bin
work=$(mktemp -d /tmp/tarvexv-install-XXXXXX)
trap 'rm -rf "$work"' EXIT
failures=0
counted=0
fail() { echo "FAILED: $*"; failures=$((failures + 1)); }
# Says `ok` for what was checked since the last call, when none of it failed.
pass() {
  [ "$failures" -eq "$counted" ] && echo "ok: $*"
  counted=$failures
}

# Every file an installed tree holds, besides the guide's pages and pictures.
expected_files() {
  cat <<LIST
bin/tarvexv
bin/tarvexv-cli
lib/tarvexv/libtarvexv-avi.so
lib/tarvexv/tarvexv-render
share/applications/tarvexv.desktop
share/doc/tarvexv/changelog.gz
share/doc/tarvexv/copyright
share/icons/hicolor/128x128/apps/tarvexv.png
share/icons/hicolor/16x16/apps/tarvexv.png
share/icons/hicolor/256x256/apps/tarvexv.png
share/icons/hicolor/32x32/apps/tarvexv.png
share/icons/hicolor/48x48/apps/tarvexv.png
share/icons/hicolor/64x64/apps/tarvexv.png
share/icons/hicolor/scalable/apps/tarvexv.svg
share/man/man1/tarvexv-cli.1.gz
share/man/man1/tarvexv.1.gz
share/metainfo/org.tarvexv.TarvexV.metainfo.xml
share/mime/packages/tarvexv.xml
share/thumbnailers/tarvexv.thumbnailer
LIST
}
# The files under a tree, relative to it, less the guide's.
files_under() { (cd "$1" && find . -type f -o -type l) | sed 's|^\./||' | grep -v '^share/tarvexv/guide/' | LC_ALL=C sort; }

echo "== install"
cmake --install "$build" --prefix "$work/first" >/dev/null
diff <(expected_files | LC_ALL=C sort) <(files_under "$work/first") >"$work/layout.diff" ||
  { fail "installed files differ from the layout (< expected, > installed):"; cat "$work/layout.diff"; }
for page in en/index.html ru/index.html; do
  [ -f "$work/first/share/tarvexv/guide/$page" ] || fail "the guide's $page is not installed"
done
pass "the installed files are the expected ones"
for elf in bin/tarvexv bin/tarvexv-cli lib/tarvexv/tarvexv-render lib/tarvexv/libtarvexv-avi.so; do
  if readelf -d "$work/first/$elf" | grep -E '\((RPATH|RUNPATH)\)' >"$work/rpath"; then
    fail "$elf has a library search path: $(cat "$work/rpath")"
  fi
done
pass "no installed program carries a library search path"
# The batch tool needs neither Qt nor OpenGL, and its picture renderer no widgets.
needed() { readelf -d "$work/first/$1" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'; }
if needed bin/tarvexv-cli | grep -E 'Qt|libGL|libEGL' >"$work/needed"; then
  fail "tarvexv-cli links $(tr '\n' ' ' <"$work/needed")"
elif needed lib/tarvexv/tarvexv-render | grep -E 'Qt6Widgets|Qt6OpenGLWidgets' >"$work/needed"; then
  fail "tarvexv-render links $(tr '\n' ' ' <"$work/needed")"
else
  pass "tarvexv-cli links no Qt or OpenGL, tarvexv-render no Qt Widgets"
fi

# Moved: its lookups must follow it. Run from an unrelated folder.
cp -a "$work/first" "$work/moved"
rm -rf "$work/first"
prefix=$work/moved
mkdir "$work/elsewhere"
cd "$work/elsewhere"
run() { env -u TARVEXV_RENDERER -u DISPLAY -u WAYLAND_DISPLAY "$@"; }

echo "== the moved prefix"
if run "$prefix/bin/tarvexv-cli" info "$sample" >"$work/info.txt" && grep -q '^load cases: ' "$work/info.txt"; then
  pass "tarvexv-cli info"
else
  fail "tarvexv-cli info: $(cat "$work/info.txt")"
fi
if run "$prefix/bin/tarvexv-cli" render "$sample" "$work/stresses.png" --display stresses --size 320x240 2>"$work/render.err" &&
   [ "$(identify -format '%m %wx%h' "$work/stresses.png")" = "PNG 320x240" ]; then
  pass "tarvexv-cli render runs the installed renderer"
else
  fail "tarvexv-cli render in the moved prefix: $(cat "$work/render.err")"
fi
# Without the installed renderer nothing else may stand in for it.
mv "$prefix/lib/tarvexv/tarvexv-render" "$work/renderer-aside"
if run "$prefix/bin/tarvexv-cli" render "$sample" "$work/none.png" 2>"$work/render.err"; then
  fail "render succeeded without the installed renderer"
elif ! grep -q "$prefix/lib/tarvexv" "$work/render.err"; then
  fail "render without the renderer does not name the installed helpers' folder: $(cat "$work/render.err")"
else
  pass "render looks only in the prefix's own folders"
fi
mv "$work/renderer-aside" "$prefix/lib/tarvexv/tarvexv-render"

run "$prefix/bin/tarvexv" --help >"$work/help.txt"
for found in "user guide (F1)  $prefix/share/tarvexv/guide/en/index.html" \
             "video module     $prefix/lib/tarvexv/libtarvexv-avi.so"; do
  grep -qF "$found" "$work/help.txt" || fail "tarvexv --help does not say: $found"$'\n'"$(cat "$work/help.txt")"
done
pass "the viewer finds its guide and video module in the prefix"

# The thumbnailer's command, expanded as a desktop's thumbnail service does.
exec_line=$(sed -n 's/^Exec=//p' "$prefix/share/thumbnailers/tarvexv.thumbnailer")
exec_line=${exec_line//%i/$sample}
exec_line=${exec_line//%o/$work/thumbnail.png}
exec_line=${exec_line//%s/128}
read -r -a thumbnail <<<"$exec_line"
if PATH="$prefix/bin:$PATH" run "${thumbnail[@]}" 2>"$work/thumb.err" &&
   [ "$(identify -format '%wx%h' "$work/thumbnail.png")" = "128x128" ]; then
  pass "the thumbnailer's command draws a thumbnail"
else
  fail "the thumbnailer's command ($exec_line): $(cat "$work/thumb.err")"
fi

echo "== desktop files"
desktop=$prefix/share/applications/tarvexv.desktop
if desktop-file-validate "$desktop" >"$work/desktop.txt" 2>&1 && ! grep -qE '^[^:]*: (error|warning)' "$work/desktop.txt"; then
  pass "desktop-file-validate"
else
  fail "desktop-file-validate: $(cat "$work/desktop.txt")"
fi
mime_type=$(sed -n 's/.*<mime-type type="\([^"]*\)".*/\1/p' "$prefix/share/mime/packages/tarvexv.xml")
grep -qx "MimeType=$mime_type;" "$desktop" || fail "the desktop entry does not open $mime_type"
grep -qx "MimeType=$mime_type;" "$prefix/share/thumbnailers/tarvexv.thumbnailer" ||
  fail "the thumbnailer is not for $mime_type"
grep -qF "<mediatype>$mime_type</mediatype>" "$prefix/share/metainfo/org.tarvexv.TarvexV.metainfo.xml" ||
  fail "the AppStream entry does not name $mime_type"
if appstreamcli validate --no-net "$prefix/share/metainfo/org.tarvexv.TarvexV.metainfo.xml" >"$work/appstream.txt" 2>&1; then
  pass "appstreamcli validate"
else
  fail "appstreamcli validate: $(cat "$work/appstream.txt")"
fi

# The type is told by the file's first bytes, not by its name.
mkdir -p "$work/data/mime/packages"
cp "$prefix/share/mime/packages/tarvexv.xml" "$work/data/mime/packages/"
update-mime-database "$work/data/mime" 2>/dev/null
cp "$sample" "$work/plant.bin"
cp "$sample" "$work/plant.renamed"
head -c 4096 /dev/urandom >"$work/random.bin"
printf 'kTraxBix and more' >"$work/almost.bin"
while read -r file want; do
  got=$(XDG_DATA_HOME="$work/data" XDG_DATA_DIRS="$work/data:/usr/share" \
        gio info -a standard::content-type "$work/$file" | sed -n 's/^ *standard::content-type: //p')
  if [ "$want" = "ours" ] && [ "$got" != "$mime_type" ]; then
    fail "$file is taken for $got, not $mime_type"
  elif [ "$want" = "other" ] && [ "$got" = "$mime_type" ]; then
    fail "$file is taken for a results file"
  fi
done <<CASES
plant.bin ours
plant.renamed ours
random.bin other
almost.bin other
CASES
pass "the MIME type is recognised by its magic"

echo "== manual pages"
# Every option the programs' help texts name is in their manual page.
run "$prefix/bin/tarvexv-cli" --help >"$work/cli-help.txt"
for command in info dump dxf table render; do
  run "$prefix/bin/tarvexv-cli" "$command" --help >>"$work/cli-help.txt"
done
for page in tarvexv tarvexv-cli; do
  zcat "$prefix/share/man/man1/$page.1.gz" >"$work/$page.1"
  if ! groff -man -ww -z "$work/$page.1" 2>"$work/groff.txt" || [ -s "$work/groff.txt" ]; then
    fail "$page.1 does not render cleanly: $(cat "$work/groff.txt")"
  fi
  lexgrog "$work/$page.1" >/dev/null || fail "$page.1 has no NAME section whatis can read"
  help=$work/help.txt
  [ "$page" = tarvexv-cli ] && help=$work/cli-help.txt
  sed 's/\\-/-/g' "$work/$page.1" >"$work/$page.plain"
  for option in $(grep -oE -- '(^|[^a-z-])--?[a-z][a-z-]*' "$help" | grep -oE -- '--?[a-z][a-z-]*' | sort -u); do
    grep -qF -- "$option" "$work/$page.plain" || fail "$page.1 does not describe $option"
  done
done
pass "the manual pages render and describe every option"

echo "== Debian package"
(cd "$work" && cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/package" >"$work/cpack.log" 2>&1) ||
  { fail "cpack: $(tail -20 "$work/cpack.log")"; }
deb=$(ls "$work"/package/tarvexv_*.deb 2>/dev/null | head -1)
if [ -z "$deb" ]; then
  fail "no package was made"
else
  version=$(run "$prefix/bin/tarvexv-cli" --version | awk '{print $2}')
  [ "$(basename "$deb")" = "tarvexv_${version}_amd64.deb" ] || fail "the package is named $(basename "$deb")"
  dpkg-deb -f "$deb" Depends >"$work/depends"
  for library in libqt6core6 libqt6gui6 libqt6widgets6 libqt6openglwidgets6 libqt6svg6 libgle3 libgif7 libavcodec \
                 libegl1 libegl-mesa0; do
    grep -q "$library" "$work/depends" || fail "Depends lacks $library: $(cat "$work/depends")"
  done
  if tr ',' '\n' <"$work/depends" | grep -E -- '-dev\b|gtest|gmock|benchmark|dxflib|ezdxf|xvfb'; then
    fail "Depends names what only the build or the tests need: $(cat "$work/depends")"
  fi
  recommends=$(dpkg-deb -f "$deb" Recommends)
  [[ "$recommends" == *qt6-translations-l10n* ]] || fail "qt6-translations-l10n is not recommended: $recommends"
  [ "$(dpkg-deb -f "$deb" Section)" = science ] || fail "the section is not science"
  [ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "the package's version is not $version"
  dpkg-deb -c "$deb" >"$work/package-contents"
  awk '$1 !~ /^d/ {print $6}' "$work/package-contents" | sed 's|^\./usr/||' | grep -v '^share/tarvexv/guide/' |
    LC_ALL=C sort >"$work/package-files"
  diff <(expected_files | LC_ALL=C sort) "$work/package-files" >"$work/package.diff" ||
    { fail "the package's files differ from the layout:"; cat "$work/package.diff"; }
  grep -q '\./usr/share/tarvexv/guide/ru/index.html' "$work/package-contents" || fail "the package has no guide"
  pass "the package: its name, Depends, Recommends, section and files"
  echo "Depends: $(cat "$work/depends")"

  # Debian's own checker finds no error in it (CPack's ldconfig scripts are a warning).
  if ! lintian --fail-on error --suppress-tags maintscript-calls-ldconfig "$deb" >"$work/lintian" 2>&1; then
    fail "lintian: $(grep -v 'root privileges' "$work/lintian")"
  fi
  pass "lintian finds no error in the package"

  # The package's own files, unpacked into a scratch root, run as installed.
  dpkg-deb -x "$deb" "$work/root"
  installed=$work/root/usr/bin
  run "$installed/tarvexv-cli" info "$sample" >"$work/deb-info.txt" 2>&1 && grep -q '^load cases: ' "$work/deb-info.txt" ||
    fail "the package's tarvexv-cli info: $(cat "$work/deb-info.txt")"
  (cd "$work" && run "$installed/tarvexv-cli" render "$sample" "$work/deb.png" --size 320x240 >"$work/deb-render.txt" 2>&1) &&
    [ "$(head -c 8 "$work/deb.png" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] ||
    fail "the package's tarvexv-cli render: $(cat "$work/deb-render.txt")"
  [ "$(run "$installed/tarvexv" --version 2>&1)" = "tarvexv $version" ] || fail "the package's tarvexv --version"
  pass "the unpacked package's programs run: info, render (its own renderer), --version"
fi

if [ "$failures" -ne 0 ]; then
  echo "$failures install checks failed"
  exit 1
fi
echo "the installed tree and the package are as they should be"
