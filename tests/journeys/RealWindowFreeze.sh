#!/usr/bin/env bash
# The real program in a real window on a virtual display, signing in to an account server that stops answering: the
# title freezes in the blocking sign-in, and a tap made on the frozen title must not land on the offer to play
# offline that follows it, unseen. A finger that is still down when the offer shows touches it afresh.
# Usage: RealWindowFreeze.sh PROGRAM ACCOUNT-SERVER [PICTURE-FOLDER]
set -euo pipefail

program=$1
account_server=$2
pictures=${3:-}
home=$(mktemp -d)
log=$home/game.log
display_file=$home/display
display=
server=
game=

finish() {
  local status=$?
  [[ -n $server ]] && kill -CONT "$server" 2>/dev/null
  for process in $game $server $display; do kill "$process" 2>/dev/null; done
  wait 2>/dev/null
  if ((status)); then
    echo "--- the game's log ---" >&2
    tail -n 40 "$log" >&2 || true
  fi
  [[ -z ${KEEP_LOG:-} ]] || cp "$log" "$KEEP_LOG"
  rm -rf "$home"
  exit "$status"
}
trap finish EXIT

for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "$tool is missing: see packages.txt" >&2; exit 1; }
done

Xvfb -displayfd 3 -screen 0 1080x1920x24 -nolisten tcp 3>"$display_file" 2>/dev/null &
display=$!
for _ in $(seq 100); do [[ -s $display_file ]] && break; sleep 0.1; done
export DISPLAY=:$(<"$display_file")

coproc accounts { exec "$account_server" --db "$home/accounts.db" --end-with-parent; }
server=$accounts_PID
read -r -t 10 RAVELIN_ACCOUNT_URL <&"${accounts[0]}"
export RAVELIN_ACCOUNT_URL RAVELIN_SIGN_IN_ID=frozen

export XDG_DATA_HOME=$home/data XDG_CONFIG_HOME=$home/config XDG_CACHE_HOME=$home/cache SDL_AUDIODRIVER=dummy
"$program" --verbose >"$log" 2>&1 &
game=$!

# wait_for SECONDS PATTERN [COUNT]: until the log has that many lines that match, one by default.
wait_for() {
  local seconds=$1 pattern=$2 count=${3:-1} end=$((SECONDS + $1))
  while ((SECONDS < end)); do
    (($(grep -c -E "$pattern" "$log") >= count)) && return 0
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
click() { at "$1" "$2"; xdotool click 1; sleep 0.4; }
picture() { [[ -z $pictures ]] || import -window root "$pictures/$1.png"; }

# sign_in_frozen ROUND: accepts the terms with the server stopped, and waits until the sign-in has frozen the title.
sign_in_frozen() {
  wait_for 30 "PlaySE : SE_TITLE" "$1"
  sleep 3
  click 0.17 0.548
  click 0.17 0.652
  kill -STOP "$server"  # it takes the sign-in's calls, and answers none until they time out
  click 0.5 0.755
  wait_for 20 "Sign In Successful" "$1"
  sleep 3
}

sign_in_frozen 1
picture RealWindowFreeze1Frozen
click 0.5 0.58  # where the offer's offline button will stand
wait_for 60 "Info: 로그인 실패"
sleep 3
picture RealWindowFreeze2Offer
if grep -q -E "PhaseSaga ChangeState" "$log"; then
  echo "The tap made on the frozen title chose to play offline" >&2
  exit 1
fi
wait_for 1 "The game was frozen for [0-9]+ ms"
echo "$(grep -m 1 -o -E 'The game was frozen for [0-9]+ ms' "$log"); the offer to play offline still shows"

click 0.5 0.67  # try again: the start begins anew
sign_in_frozen 2
at 0.5 0.58
xdotool mousedown 1
wait_for 60 "Info: 로그인 실패" 2
sleep 1.5
picture RealWindowFreeze3Held
xdotool mouseup 1
wait_for 10 "PhaseSaga ChangeState"
echo "A finger held through the freeze and lifted on the offer chose to play offline"
