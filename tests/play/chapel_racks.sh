#!/usr/bin/env bash
# Solves the chapel's racks by pointer, across a restart half-way.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
drive="${1:-$here/../../build/umbrakor-drive}"
storage="$(mktemp -d)"
trap 'rm -rf "$storage"' EXIT
/usr/bin/python3 "$here/chapel_save.py" "$storage/dat.xlg" "" "5=1"
"$drive" --storage "$storage" "$here/chapel_racks_1.play"
"$drive" --storage "$storage" "$here/chapel_racks_2.play"
