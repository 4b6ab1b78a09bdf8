#!/usr/bin/env bash
# The real program in a real window on a virtual display, played with the mouse as a new player would:
# the terms, the offline button, the first stage of the map, and arrows until one scores.
# Usage: RealWindow.sh PROGRAM [PICTURE-FOLDER]
set -euo pipefail

program=$1
pictures=${2:-}
source "$(dirname "$0")/RealWindowRig.bash"
start_game "$program"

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
