#!/usr/bin/env bash
# Installs the built game into a temporary prefix and starts it from there, headless: it must find
# the installed asset tree by itself (no environment variable), and the desktop entry and its
# icon must be in place.
#   check-install.sh BUILD_DIR
set -euo pipefail
build=$1
prefix=$(mktemp -d "${TMPDIR:-/tmp}/corvatta-install-XXXXXX")
trap 'rm -rf "$prefix"' EXIT
fail() { echo "check-install: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null
for f in bin/corvatta share/applications/corvatta.desktop share/pixmaps/corvatta.png \
         share/corvatta/fonts share/corvatta/HD; do
  [ -e "$prefix/$f" ] || fail "the install has no $f"
done
grep -qx 'Exec=corvatta' "$prefix/share/applications/corvatta.desktop" || fail "the desktop entry starts no corvatta"
grep -qx 'Icon=corvatta' "$prefix/share/applications/corvatta.desktop" || fail "the desktop entry names no icon"

unset CORVATTA_ASSETS
run() { (cd / && "$prefix/bin/corvatta" --headless --frames 30 --asset-misses --data-dir "$prefix/data"); }
out=$(run) || fail "the installed game failed to start"
if grep -q 'asset miss' <<<"$out"; then fail "the installed game misses assets: $out"; fi

# The splash's pictures are read in those frames: with them gone from the installed tree the
# game misses them, so it reads that tree and not the build's.
rm -rf "$prefix"/share/corvatta/*/splash_vantorra
out=$(run) || fail "the installed game failed to start without its splash pictures"
grep -q 'asset miss: texture: splash_vantorra/' <<<"$out" || fail "the installed game does not read its installed assets"
echo "check-install: ok"
