#!/usr/bin/env bash
# Plays the game in a real window under a private Xvfb display, by xdotool: start, the menu,
# the options, another language, back to the menu, quit. Then starts it again on the same save
# and checks that the chosen language is the one it starts in. Exits 77 (skipped) when Xvfb,
# xdotool or python3 is missing.
#
#   run-game-window.sh GAME ASSETS [SHOT_DIR]
set -uo pipefail
game="$1"
assets="$2"
shots="${3:-}"
size=1024x768

for tool in Xvfb xdotool python3; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIPPED: $tool is not installed"
    exit 77
  fi
done

work="$(mktemp -d)"
cleanup() {
  [[ -n "${game_pid:-}" ]] && kill "$game_pid" 2>/dev/null
  [[ -n "${xvfb_pid:-}" ]] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do [[ -s "$work/display" ]] && break; sleep 0.1; done
if [[ ! -s "$work/display" ]]; then
  echo "Xvfb did not start:"; cat "$work/xvfb.log"; exit 1
fi
export DISPLAY=":$(head -n1 "$work/display")"
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
mkdir -p "$work/storage"

start_game() {
  "$game" --window "$size" --storage "$work/storage" --assets "$assets" >"$work/out" 2>&1 &
  game_pid=$!
  window="$(timeout 30 xdotool search --sync --name Umbrakor | head -n1)"
  if [[ -z "$window" ]]; then
    echo "the game opened no window:"; cat "$work/out"; exit 1
  fi
}

# The window's coordinates are the design's at 1024 x 768.
click() {
  xdotool mousemove --window "$window" "$1" "$2" sleep 0.2 click 1
  sleep "${3:-2}"
}

shot() {
  [[ -n "$shots" ]] && command -v import >/dev/null && import -window root "$shots/$1.png"
  return 0
}

# The locale kept in the save: the file is zlib-compressed XML.
saved_locale() {
  python3 - "$work/storage/dat.xlg" <<'PY'
import re, sys, zlib
text = zlib.decompress(open(sys.argv[1], "rb").read()).decode("utf-8")
match = re.search(r'<config\b[^>]*\blocale="([^"]*)"', text)
print(match.group(1) if match else "")
PY
}

quit_game() {
  # Closing the window quits with a save.
  kill -TERM "$game_pid"
  wait "$game_pid"
  status=$?
  game_pid=""
  if [[ $status -ne 0 ]]; then
    echo "the game ended with $status:"; cat "$work/out"; exit 1
  fi
}

start_game
sleep 20                     # the preloader, the package and the menu's title
shot menu
click 512 484 6              # the menu's options button: the options zoom
shot options
click 420 230 2              # Deutsch
shot language
xdotool key --window "$window" BackSpace
sleep 4                      # back to the menu
shot back
quit_game
locale="$(saved_locale)"
if [[ "$locale" != "de" ]]; then
  echo "the save keeps the locale \"$locale\", not \"de\""; cat "$work/out"; exit 1
fi

start_game
sleep 20
shot menu_again
quit_game
locale="$(saved_locale)"
if [[ "$locale" != "de" ]]; then
  echo "the second start speaks \"$locale\", not \"de\""; exit 1
fi
echo "the game started, changed its language to de, and started again in it"
