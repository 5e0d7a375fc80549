#!/usr/bin/env bash
# Plays the real window with a real pointer: level 1 by dragging, then on to level 2. Needs an X display.
set -euo pipefail
data=$(mktemp -d)
SDL_AUDIODRIVER=dummy "$1" --data-dir "$data" --size 540x960 2>"$data/log" &
game=$!
trap 'kill $game 2>/dev/null || true; rm -rf "$data"' EXIT
window=$(timeout 120 xdotool search --sync --onlyvisible --name Zidada)

# drag X Y [X Y]...
drag() {
  xdotool mousemove --window "$window" "$1" "$2" mousedown 1
  while shift 2 && (($#)); do xdotool mousemove --window "$window" "$1" "$2"; done
  xdotool mouseup 1
}

# until_event PATTERN COMMAND...: repeats a move until the game has recorded the event.
until_event() {
  local pattern=$1 deadline=$((SECONDS + 180))
  shift
  until grep -qs "$pattern" "$data/analytics.jsonl"; do
    if ((SECONDS > deadline)) || ! kill -0 $game; then
      echo "never saw $pattern"; cat "$data/log"; exit 1
    fi
    "$@"
    xdotool sleep 0.2
  done
}

# The wheel stands higher when a banner shows, which it does not on the first level.
s='270 692' o='350 831' z='190 831'
# shellcheck disable=SC2086
both_words() { drag $s $o $z; drag $o $z; }
until_event level_complete both_words
until_event '"level_start".*"level_index":2' drag 270 725

kill -TERM $game
wait $game
! grep 'unhandled error' "$data/log"
