#!/usr/bin/env bash
# The two programs' answers when they cannot start: one line and exit code 1, or a usage error.
#
#   programs-test.sh game PATH_TO_UMBRAKOR
#   programs-test.sh drive PATH_TO_UMBRAKOR_DRIVE
set -uo pipefail
kind="$1"
program="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
failed=0

# expect CODE LINES NEEDLE -- COMMAND...: exit code, number of lines on stderr+stdout, a word.
expect() {
  local code="$1" lines="$2" needle="$3"
  shift 4
  "$@" >"$work/out" 2>&1
  local got=$?
  local count
  count="$(grep -c . "$work/out")"
  if [[ $got -ne $code || ( $lines -gt 0 && $count -ne $lines ) ]] || ! grep -q -- "$needle" "$work/out"; then
    echo "FAILED: $* gave $got with $count lines, wanted $code with $lines lines holding \"$needle\":"
    cat "$work/out"
    failed=1
  else
    echo "ok: $needle"
  fi
}

mkdir -p "$work/empty"
if [[ "$kind" == game ]]; then
  expect 1 1 "no display" -- env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$program"
  expect 1 1 "no display" -- env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY=:9999 "$program"
  expect 1 1 "no assets folder" -- env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
    "$program" --window 640x480 --assets "$work/missing" --storage "$work/save"
  expect 1 1 "content is missing" -- env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
    "$program" --window 640x480 --assets "$work/empty" --storage "$work/save"
  expect 2 0 "window" -- "$program" --window big
else
  printf 'wait 1\n' >"$work/ok.drive"
  printf 'wait 1\nexpect "unclosed\n' >"$work/broken.drive"
  expect 1 1 "content is missing" -- "$program" --assets "$work/empty" "$work/ok.drive"
  expect 1 3 "broken.drive:2" -- "$program" --assets "$work/empty" "$work/broken.drive"
  expect 1 1 "cannot read the script" -- "$program" "$work/none.drive"
  expect 1 1 "--size wants WxH" -- "$program" --size 12 --assets "$work/empty" "$work/ok.drive"
fi
exit $failed
