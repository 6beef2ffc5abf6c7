#!/usr/bin/env bash
# Plays the cell step by step, starting the game afresh on the same storage for every step, so
# that each step begins from what the save kept of the one before.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
drive="${1:-$here/../../build/umbrakor-drive}"
storage="$(mktemp -d)"
trap 'rm -rf "$storage"' EXIT
"$here/seed_save.py" "$storage/dat.xlg" 1 B
for step in "$here"/cell_steps/*.play; do
  echo "== $(basename "$step")"
  "$drive" --storage "$storage" "$step"
done
