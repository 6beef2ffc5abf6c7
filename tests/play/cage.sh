#!/usr/bin/env bash
# Plays cage.play on a fresh storage folder whose save arrives in the cage hall by its door,
# then cage_restart.play on what it saved.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
drive="${1:-$here/../../build/umbrakor-drive}"
storage="$(mktemp -d)"
trap 'rm -rf "$storage"' EXIT
"$here/seed_save.py" "$storage/dat.xlg" 3 A
"$drive" --storage "$storage" "$here/cage.play"
"$drive" --storage "$storage" "$here/cage_restart.play"
