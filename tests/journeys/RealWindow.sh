#!/usr/bin/env bash
# The real program in a real window on a virtual display, played with the mouse as a new player would:
# the terms, the offline button, the first stage of the map, and arrows until one scores.
# Usage: RealWindow.sh PROGRAM [PICTURE-FOLDER]
set -euo pipefail

program=$1
pictures=${2:-}
home=$(mktemp -d)
log=$home/game.log
display_file=$home/display
server=
game=

finish() {
  local status=$?
  [[ -n $game ]] && kill "$game" 2>/dev/null
  [[ -n $server ]] && kill "$server" 2>/dev/null
  wait 2>/dev/null
  if ((status)); then
    echo "--- the game's log ---" >&2
    tail -n 40 "$log" >&2 || true
  fi
  rm -rf "$home"
  exit "$status"
}
trap finish EXIT

for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "$tool is missing: see packages.txt" >&2; exit 1; }
done

Xvfb -displayfd 3 -screen 0 1080x1920x24 -nolisten tcp 3>"$display_file" 2>/dev/null &
server=$!
for _ in $(seq 100); do [[ -s $display_file ]] && break; sleep 0.1; done
export DISPLAY=:$(<"$display_file")

export XDG_DATA_HOME=$home/data XDG_CONFIG_HOME=$home/config XDG_CACHE_HOME=$home/cache SDL_AUDIODRIVER=dummy
"$program" --verbose >"$log" 2>&1 &
game=$!

# An instrumented build runs slower: RAVELIN_WAIT_SCALE stretches every wait and pause by that factor.
scale=${RAVELIN_WAIT_SCALE:-1}
pause() { sleep "$(awk "BEGIN { print $1 * $scale }")"; }

# wait_for SECONDS PATTERN: until the log has a line that matches.
wait_for() {
  local seconds=$(($1 * scale)) pattern=$2
  local end=$((SECONDS + seconds))
  while ((SECONDS < end)); do
    grep -q -E "$pattern" "$log" && return 0
    kill -0 "$game" 2>/dev/null || { echo "The game ended while waiting for: $pattern" >&2; return 1; }
    sleep 0.2
  done
  echo "Not within $seconds s: $pattern" >&2
  return 1
}

window=$(xdotool search --sync --onlyvisible --name Ravelin | head -n 1)
eval "$(xdotool getwindowgeometry --shell "$window")"

# at X Y: the point at these shares of the window's width and height, from its top left.
at() { xdotool mousemove --window "$window" "$(awk "BEGIN { print int($1 * $WIDTH) }")" \
  "$(awk "BEGIN { print int($2 * $HEIGHT) }")"; }
click() { at "$1" "$2"; xdotool click 1; pause 0.4; }
picture() { [[ -z $pictures ]] || import -window root "$pictures/$1.png"; }

wait_for 30 "PlaySE : SE_TITLE"
pause 3
picture RealWindow1Terms
click 0.17 0.548
click 0.17 0.652
click 0.5 0.755

wait_for 20 "Log : ImportantTermsandConditions"
wait_for 20 "^Info: Canceled"  # no sign-in on this machine, so the offline button shows
pause 1.5
picture RealWindow2Title
click 0.5 0.91

wait_for 20 "PhaseSaga ChangeState : StageEnter"
pause 2
picture RealWindow3Map
click 0.18 0.78

wait_for 10 "Log : Stage_1_Select"
pause 1.5
picture RealWindow4Stage
click 0.5 0.648

wait_for 60 "SetState : WaitForShot"
for try in 1 2 3 4 5 6; do
  pause 3  # the intro flight, or the last arrow's close-up
  at 0.5 0.61
  xdotool mousedown 1
  pause 1.6
  picture RealWindow5Aim
  xdotool mouseup 1
  if wait_for 6 "Collision ==> .* >> score : [1-9]" 2>/dev/null; then
    pause 0.5
    picture RealWindow6Hit
    echo "A scored hit after $try arrow(s): $(grep -m 1 -E 'Collision ==>' "$log")"
    exit 0
  fi
done
echo "No arrow scored" >&2
exit 1
