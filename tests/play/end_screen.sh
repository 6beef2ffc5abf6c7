#!/usr/bin/env bash
# Plays end_screen.play on a fresh storage folder whose save continues at the end screen.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
drive="${1:-$here/../../build/umbrakor-drive}"
storage="$(mktemp -d)"
trap 'rm -rf "$storage"' EXIT
/usr/bin/python3 - "$storage/dat.xlg" <<'PY'
import sys, zlib
save = ('<?xml version="1.0" encoding="utf-8"?>\n'
        '<states><start screenID="4" zoomID="" doorID="" wasIntro="true"/></states>\n')
open(sys.argv[1], "wb").write(zlib.compress(save.encode("utf-8")))
PY
"$drive" --storage "$storage" "$here/end_screen.play"
