#!/usr/bin/env bash
# Plays cell.play on a fresh storage folder whose save stands at the cell's first visit.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
drive="${1:-$here/../../build/umbrakor-drive}"
storage="$(mktemp -d)"
trap 'rm -rf "$storage"' EXIT
"$here/seed_save.py" "$storage/dat.xlg" 1 B
"$drive" --storage "$storage" "$here/cell.play"
