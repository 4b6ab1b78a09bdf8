#!/usr/bin/env bash
# The real program in a real window on a virtual display, signing in to an account server that stops answering: the
# title freezes in the blocking sign-in, and a tap made on the frozen title must not land on the offer to play
# offline that follows it, unseen. A finger that is still down when the offer shows touches it afresh.
# Usage: RealWindowFreeze.sh PROGRAM ACCOUNT-SERVER [PICTURE-FOLDER]
set -euo pipefail

program=$1
account_server=$2
pictures=${3:-}
source "$(dirname "$0")/RealWindowRig.bash"

coproc accounts { exec "$account_server" --db "$home/accounts.db" --end-with-parent; }
server=$accounts_PID
processes+=("$server")
read -r -t 10 RAVELIN_ACCOUNT_URL <&"${accounts[0]}"
export RAVELIN_ACCOUNT_URL RAVELIN_SIGN_IN_ID=frozen
start_game "$program"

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
