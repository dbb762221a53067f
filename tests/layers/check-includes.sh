#!/usr/bin/env bash
# Each folder includes only itself and the folders below it: engine/ is game-agnostic, platform/
# is the seam to the host, zq/ and widgets/ build on those two only, and the gameplay world on
# those and app/ (and it reads the shop's item looks and the challenge layouts). Prints every
# include that reaches up, with its file and line, and fails if there is one.
#   check-includes.sh SOURCE_ROOT
set -uo pipefail
cd "$1" || exit 2
found=0
# check DIR ALLOWED: ALLOWED is an alternation of the folders DIR may include from.
check() {
  local hits
  hits=$(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"]+/' "$1" --include='*.h' --include='*.cpp' |
         grep -vE "#[[:space:]]*include[[:space:]]*\"($2)/")
  if [ -n "$hits" ]; then
    while IFS= read -r hit; do echo "$hit   <- $1/ may include only: ${2//|/ }"; done <<<"$hits"
    found=1
  fi
}
check engine 'engine'
check platform 'engine|platform'
check zq 'engine|platform|zq'
check widgets 'engine|platform|widgets'
check gameplay 'engine|platform|zq|widgets|app|gameplay|shop|challenges'
exit $found
