#!/usr/bin/env bash
# Solves the chapel's angel by pointer twice, each across a restart: with the heart set before
# the rays and the mirror mended last, and with the heart set after the rays.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
drive="${1:-$here/../../build/umbrakor-drive}"
storage="$(mktemp -d)"
trap 'rm -rf "$storage"' EXIT
lit="candles=finished,oczy=finished,puzzle=finished"
/usr/bin/python3 "$here/chapel_save.py" "$storage/dat.xlg" "$lit" "6=1,7=4"
"$drive" --storage "$storage" "$here/chapel_angel_1.play"
"$drive" --storage "$storage" "$here/chapel_angel_2.play"
rm -f "$storage"/*
/usr/bin/python3 "$here/chapel_save.py" "$storage/dat.xlg" "$lit,lustro=finished" "6=1"
"$drive" --storage "$storage" "$here/chapel_angel_late_1.play"
"$drive" --storage "$storage" "$here/chapel_angel_late_2.play"
