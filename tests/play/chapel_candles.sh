#!/usr/bin/env bash
# Lights the chapel's candles with the splinter on a 4:3 display, across a restart half-way.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
drive="${1:-$here/../../build/umbrakor-drive}"
storage="$(mktemp -d)"
trap 'rm -rf "$storage"' EXIT
/usr/bin/python3 "$here/chapel_save.py" "$storage/dat.xlg" "" ""
"$drive" --size 1024x768 --storage "$storage" "$here/chapel_candles_1.play"
"$drive" --size 1024x768 --storage "$storage" "$here/chapel_candles_2.play"
