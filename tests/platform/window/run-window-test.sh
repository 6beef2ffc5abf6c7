#!/usr/bin/env bash
# Runs the window probe under a private Xvfb display, clicks its button with xdotool, and checks
# that it answered. Exits 77 (skipped) when Xvfb or xdotool is missing.
#
#   run-window-test.sh PROBE FIXTURES WIDTHxHEIGHT [SHOT]
set -uo pipefail
probe="$1"
fixtures="$2"
size="$3"
shot="${4:-}"

for tool in Xvfb xdotool; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIPPED: $tool is not installed"
    exit 77
  fi
done

work="$(mktemp -d)"
cleanup() {
  [[ -n "${probe_pid:-}" ]] && kill "$probe_pid" 2>/dev/null
  [[ -n "${xvfb_pid:-}" ]] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display number and writes it to the descriptor given.
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do [[ -s "$work/display" ]] && break; sleep 0.1; done
if [[ ! -s "$work/display" ]]; then
  echo "Xvfb did not start:"; cat "$work/xvfb.log"; exit 1
fi
export DISPLAY=":$(head -n1 "$work/display")"
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
# The display's and the bus's client libraries keep allocations to the end of the process;
# the leak check belongs to the unit tests, which run without them.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

args=(--assets "$fixtures" --window "$size" --timeout 60)
[[ -n "$shot" ]] && args+=(--shot "$shot")
"$probe" "${args[@]}" >"$work/out" 2>&1 &
probe_pid=$!

ready=""
for _ in $(seq 600); do
  ready="$(grep -m1 '^ready ' "$work/out" || true)"
  [[ -n "$ready" ]] && break
  kill -0 "$probe_pid" 2>/dev/null || break
  sleep 0.1
done
if [[ -z "$ready" ]]; then
  echo "the probe never showed its scene:"; cat "$work/out"; exit 1
fi
read -r _ x y <<<"$ready"
window="$(xdotool search --sync --name Umbrakor | head -n1)"
xdotool mousemove --window "$window" "$x" "$y" sleep 0.2 click 1

wait "$probe_pid"
status=$?
probe_pid=""
cat "$work/out"
grep -q '^clicked$' "$work/out" || { echo "the click was not answered"; exit 1; }
grep -q '^sound chime' "$work/out" || { echo "the timeline's sound did not play"; exit 1; }
exit "$status"
