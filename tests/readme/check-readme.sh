#!/usr/bin/env bash
# Runs every command of README.md as written, from the repository root, and checks what it gives.
#
#   check-readme.sh REPO_ROOT PICTURE_CHECK
#
# - The lines of a ```sh block run as one shell script (a failing line fails it) with TMPDIR,
#   HOME and XDG_DATA_HOME private to this check, so the scratch folder a block makes with
#   mktemp, `~` and the player's own folder are this check's. Each --screenshot it names must
#   have written a picture that shows something (PICTURE_CHECK).
# - A block that opens the game's window has its lines run one by one: a window runs under a
#   virtual display (xvfb-run), with a player's folder of its own, and must still be running
#   after a while, having stored its settings there; `scripts/test` is not
#   run, since this check is one of its tests.
# - A JSON block of the desktop host's keys must be accepted by `--host`.
# - The README names every option and variable `scripts/play --help` lists and every development
#   scene.
set -euo pipefail
root=$(cd "$1" && pwd)
picture_check=$2
readme="$root/README.md"
cd "$root"

work=$(mktemp -d "${TMPDIR:-/tmp}/corvatta-readme-XXXXXX")
trap 'rm -rf "$work"' EXIT
export HOME="$work/home" XDG_DATA_HOME="$work/home/.local/share"
mkdir -p "$HOME"
window_seconds=${README_WINDOW_SECONDS:-12}
failures=0
fail() {
  echo "README check: $*" >&2
  failures=$((failures + 1))
}

# Splits the fenced blocks into $work/block-N.<language>.
awk -v dir="$work" '
  /^```/ {
    if (inside) { inside = 0; close(file); next }
    inside = 1; n++; lang = substr($0, 4); if (lang == "") lang = "text"
    file = sprintf("%s/block-%02d.%s", dir, n, lang); printf "" > file; next
  }
  inside { print > file }
' "$readme"

# Whether a line opens the game's window (its comment aside).
opens_window() {
  local command=${1%%#*}
  [[ $command == scripts/play* && $command != *--headless* && $command != *--help* ]]
}

# The game runs in its window with a player's folder of its own; it has played when it stored
# its settings there.
run_window() {
  local line=$1 log="$work/window.log" rc=0 data
  data=$(mktemp -d "$work/window-XXXXXX")
  XDG_DATA_HOME="$data" env -u SDL_VIDEODRIVER timeout -k 5 "$window_seconds" xvfb-run -a bash -c "$line" >"$log" 2>&1 || rc=$?
  if [ "$rc" -ne 124 ]; then
    fail "'$line' in a window ended by itself (exit $rc) within ${window_seconds}s:"$'\n'"$(tail -20 "$log")"
  elif grep -q '^corvatta: ' "$log"; then
    fail "'$line' in a window reported: $(grep '^corvatta: ' "$log")"
  elif [ ! -s "$data/corvatta/user_settings.bin" ]; then
    fail "'$line' did not get to play in its window within ${window_seconds}s:"$'\n'"$(tail -20 "$log")"
  else
    echo "ok (window, still running after ${window_seconds}s): $line"
  fi
}

run_script_block() {
  local block=$1 tmp="$work/tmp-$(basename "$block" .sh)" log rc=0
  log="$tmp.log"
  mkdir -p "$tmp"
  TMPDIR="$tmp" timeout -k 5 200 bash -euo pipefail -x "$block" >"$log" 2>&1 || rc=$?
  if [ "$rc" -ne 0 ]; then
    fail "$(basename "$block") failed (exit $rc):"$'\n'"$(tail -30 "$log")"
    return
  fi
  local wanted shots=()
  wanted=$({ grep -o -- '--screenshot' "$block" || true; } | wc -l)
  mapfile -t shots < <(find "$tmp" -name '*.png' | sort)
  if [ "${#shots[@]}" -ne "$wanted" ]; then
    fail "$(basename "$block") names $wanted screenshots but wrote ${#shots[@]}"
    return
  fi
  if [ "${#shots[@]}" -gt 0 ] && ! "$picture_check" "${shots[@]}"; then
    fail "$(basename "$block") wrote a blank picture"
    return
  fi
  echo "ok ($(grep -cv '^\s*$' "$block") lines, ${#shots[@]} pictures): $(basename "$block")"
}

run_lines_block() {
  local line
  while IFS= read -r line; do
    [[ -z ${line// /} || $line == \#* ]] && continue
    if [[ $line == scripts/test* ]]; then
      echo "skipped (this check runs inside it): $line"
    elif opens_window "$line"; then
      run_window "$line"
    elif ! timeout -k 5 120 bash -euo pipefail -c "$line" >"$work/line.log" 2>&1; then
      fail "'$line' failed:"$'\n'"$(tail -20 "$work/line.log")"
    else
      echo "ok: $line"
    fi
  done <"$1"
}

for block in "$work"/block-*.sh; do
  windowed=0
  while IFS= read -r line; do
    if opens_window "$line" || [[ $line == scripts/test* ]]; then windowed=1; fi
  done <"$block"
  if [ "$windowed" -eq 1 ]; then run_lines_block "$block"; else run_script_block "$block"; fi
done

# The host keys the README lists are the ones the host takes.
corvatta="$root/build/desktop/corvatta"
for block in "$work"/block-*.json; do
  grep -q '"consentReadyAfter"' "$block" || continue
  if "$corvatta" --headless --frames 1 --host "$block" --data-dir "$work/host-keys" >"$work/host.log" 2>&1; then
    echo "ok: the host keys of $(basename "$block") are taken"
  else
    fail "--host refuses the README's host keys: $(cat "$work/host.log")"
  fi
done

# Every option and environment variable of --help and every development scene is named in the
# README.
help=$("$corvatta" --help)
for option in $(grep -o -- '--[a-z][a-z-]*' <<<"$help" | sort -u); do
  grep -q -- "\`$option" "$readme" || fail "the README does not name $option"
done
for variable in $(sed -n '/^environment:/,/^exit status/p' <<<"$help" | grep -o '^  [A-Z][A-Z0-9_]*'); do
  grep -q -- "\`$variable\`" "$readme" || fail "the README does not name the variable $variable"
done
scenes=$("$corvatta" --headless --sandbox '?' 2>&1 || true)
if [[ $scenes != *"there are:"* ]]; then
  fail "cannot read the list of development scenes: $scenes"
else
  scenes=${scenes#*there are:}
  for scene in ${scenes%)*}; do
    grep -q -- "\`$scene\`" "$readme" || fail "the README does not name the development scene '$scene'"
  done
fi

if [ "$failures" -gt 0 ]; then
  echo "README check: $failures failed" >&2
  exit 1
fi
echo "README check: every command works as written"
