#!/usr/bin/env bash
# The real game in a real window on a virtual display, as a player runs it: the terms, the offline button, the first
# stage of the map, four arrows aimed for a few seconds each, and the result. Prints the frames while aiming and the
# memory at the result, for the bench's rows:
#   aim FRAMES MEDIAN-INTERVAL-MS 95TH-PERCENTILE-MS MISSED
#   memory VMHWM-MB VMRSS-MB
#   load ONE-MINUTE-AVERAGE
# A missed frame is a sixtieth of a second that brought no new picture.
# Usage: RealWindow.sh PROGRAM
set -euo pipefail

program=$1
pictures=
source "$(dirname "$0")/../tests/journeys/RealWindowRig.bash"
frames=$home/frames.txt windows=$home/windows.txt
export RAVELIN_FRAME_LOG=$frames
start_game "$program"
frame_count() { wc -l <"$frames"; }

wait_for 30 "PlaySE : SE_TITLE"
sleep 3
click 0.17 0.548
click 0.17 0.652
click 0.5 0.755
wait_for 20 "Log : ImportantTermsandConditions"
wait_for 20 "^Info: Canceled"
sleep 1.5
click 0.5 0.91
wait_for 20 "PhaseSaga ChangeState : StageEnter"
sleep 2
click 0.18 0.78
wait_for 10 "Log : Stage_1_Select"
sleep 1.5
click 0.5 0.648
wait_for 60 "SetState : WaitForShot"
sleep 1.5  # the intro flight

# Each arrow: drawn, then aimed with small moves of the hand for 2 s, which are measured, and let go. Four end the
# stage; on a busy machine a press can come before the bow is ready, and then one more is shot.
for _ in 1 2 3 4 5 6 7 8; do
  grep -q "ChangeState : ShowResult" "$log" && break
  # After the intro flight, or the last arrow's close-up: the bow is ready once more often than it has shot.
  for _ in $(seq 300); do
    (($(grep -c "SetState : WaitForShot" "$log") > $(grep -c "PlayClip : SE_SHOOT" "$log"))) && break
    grep -q "ChangeState : ShowResult" "$log" && break 2
    sleep 0.1
  done
  sleep 1.5
  at 0.5 0.61
  xdotool mousedown 1
  sleep 1.2
  first=$(frame_count)
  for step in $(seq 20); do
    xdotool mousemove_relative -- $(((step % 4 < 2) ? 2 : -2)) 1
    sleep 0.1
  done
  echo "$first $(frame_count)" >>"$windows"
  xdotool mouseup 1
done

wait_for 40 "ChangeState : ShowResult"
sleep 2.5
awk '/VmHWM|VmRSS/ { mb[$1] = $2 / 1024 } END { printf "memory %.0f %.0f\n", mb["VmHWM:"], mb["VmRSS:"] }' \
  "/proc/$game/status"

# The intervals between frames shown within the windows, in milliseconds.
awk 'NR == FNR { from[++n] = $1; to[n] = $2; next }
     { shown[FNR] = $1 }
     END {
       for (w = 1; w <= n; ++w) {
         for (line = from[w] + 2; line <= to[w]; ++line) print shown[line] - shown[line - 1]
       }
     }' "$windows" "$frames" | sort -n >"$home/intervals"
awk -v budget="$(awk 'BEGIN { print 1000 / 60 }')" '
  { interval[NR] = $1; span += $1 }
  END {
    if (NR == 0) { print "aim 0 0 0 0"; exit }
    missed = int(span / budget + 0.5) - NR
    if (missed < 0) missed = 0
    slow = int(0.95 * NR) + 1
    if (slow > NR) slow = NR
    printf "aim %d %.1f %.1f %d\n", NR, interval[int((NR + 1) / 2)], interval[slow], missed
  }' "$home/intervals"
echo "load $(cut -d ' ' -f 1 /proc/loadavg)"
