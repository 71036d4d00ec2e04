#!/usr/bin/env bash
# Fails when a layer includes a layer above it. Layers, lowest first:
#   engine < sdk < monetization < game < content < app
# A file may include its own layer and any layer below it. Usage: tools/check-layers.sh [SRC_DIR]
set -euo pipefail
src=${1:-"$(dirname "$0")/../src"}
layers=(engine sdk monetization game content app)
status=0
for i in "${!layers[@]}"; do
  layer=${layers[$i]}
  [ -d "$src/$layer" ] || continue
  above=("${layers[@]:$((i + 1))}")
  [ ${#above[@]} -gt 0 ] || continue
  pattern="^[[:space:]]*#[[:space:]]*include[[:space:]]*\"($(IFS='|'; echo "${above[*]}"))/"
  if hits=$(grep -rnE "$pattern" "$src/$layer"); then
    echo "layer '$layer' includes a layer above it:"
    echo "$hits" | sed "s|^$src/||"
    status=1
  fi
done
[ $status -eq 0 ] && echo "layers: every include points down"
exit $status
