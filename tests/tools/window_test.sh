#!/usr/bin/env bash
# Works one record in the tools window with a real pointer: show level 47, widen its grid, lay it out anew and
# save it, keeping the validator's findings when there are any. Needs an X display; the arguments are dizava-tools and the folder of level records.
set -euo pipefail
tools=$1
work=$(mktemp -d)
cp -r "$2" "$work/levels"
"$tools" --levels "$work/levels" --data-dir "$work" 2>"$work/log" &
window_process=$!
trap 'kill $window_process 2>/dev/null || true; rm -rf "$work"' EXIT
window=$(timeout 120 xdotool search --sync --onlyvisible --name 'level tools')

# click X Y: within the window, which has a fixed size of 1280 by 800.
click() { xdotool mousemove --window "$window" "$1" "$2" sleep 0.1 click 1 sleep 0.2; }

xdotool mousemove --window "$window" 108 20 sleep 0.1 click 1 sleep 0.2 type --delay 50 47
xdotool key Return
# Show, add-right, Solve again, Save and Keep findings and save, until the record has been stored.
deadline=$((SECONDS + 120))
until ! cmp -s "$2/47.json" "$work/levels/47.json"; do
  if ((SECONDS > deadline)) || ! kill -0 $window_process; then
    echo "level 47 was never saved"; cat "$work/log"; exit 1
  fi
  click 70 81
  click 188 110
  click 306 81
  click 361 20
  click 785 20
done

changed=$(diff -rq "$2" "$work/levels" || true)
if [[ $changed != *47.json*differ ]] || (($(wc -l <<<"$changed") != 1)); then echo "$changed"; exit 1; fi
# The new layout may leave an edge of the grid empty; that is the only finding the record may have.
"$tools" validate --levels "$work/levels" >"$work/report" 2>&1 || true
if grep -vE '^(<<|==|Test |[0-9]+$|$|47=> has an empty |[0-9] finding)' "$work/report"; then
  cat "$work/report"; exit 1
fi
