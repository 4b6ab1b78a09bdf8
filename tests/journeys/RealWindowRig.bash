# shellcheck shell=bash
# What the real-window journeys share: a virtual display, a home of their own, the game's log and the mouse. A
# journey sets `pictures` (a folder, or empty), sources this, and starts the game with start_game PROGRAM.

home=$(mktemp -d)
log=$home/game.log
processes=()  # ended with the journey, the game first

finish() {
  local status=$? process
  for process in "${processes[@]}"; do kill -CONT "$process" 2>/dev/null && kill "$process" 2>/dev/null; done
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

# RAVELIN_DISPLAY names the display's number, where a machine shares its numbers out; otherwise the first free one.
if [[ -n ${RAVELIN_DISPLAY-} ]]; then
  echo "$RAVELIN_DISPLAY" >"$home/display"
  Xvfb ":$RAVELIN_DISPLAY" -screen 0 1080x1920x24 -nolisten tcp 2>/dev/null &
  processes+=($!)
  for _ in $(seq 100); do [[ -S /tmp/.X11-unix/X$RAVELIN_DISPLAY ]] && break; sleep 0.1; done
else
  Xvfb -displayfd 3 -screen 0 1080x1920x24 -nolisten tcp 3>"$home/display" 2>/dev/null &
  processes+=($!)
  for _ in $(seq 100); do [[ -s $home/display ]] && break; sleep 0.1; done
fi
export DISPLAY=:$(<"$home/display")
export XDG_DATA_HOME=$home/data XDG_CONFIG_HOME=$home/config XDG_CACHE_HOME=$home/cache SDL_AUDIODRIVER=dummy

# start_game PROGRAM: starts it, and waits for its window.
start_game() {
  "$1" --verbose >"$log" 2>&1 &
  game=$!
  processes=("$game" "${processes[@]}")
  window=$(xdotool search --sync --onlyvisible --name Ravelin | head -n 1)
  eval "$(xdotool getwindowgeometry --shell "$window")"
}

# An instrumented build runs slower: RAVELIN_WAIT_SCALE stretches every wait and pause by that factor.
scale=${RAVELIN_WAIT_SCALE:-1}
pause() { sleep "$(awk "BEGIN { print $1 * $scale }")"; }

# wait_for SECONDS PATTERN [COUNT]: until the log has that many lines that match, one by default.
wait_for() {
  local seconds=$(($1 * scale)) pattern=$2 count=${3:-1}
  local end=$((SECONDS + seconds))
  while ((SECONDS < end)); do
    (($(grep -c -E "$pattern" "$log") >= count)) && return 0
    kill -0 "$game" 2>/dev/null || { echo "The game ended while waiting for: $pattern" >&2; return 1; }
    sleep 0.2
  done
  echo "Not within $seconds s: $pattern" >&2
  return 1
}

# at X Y: the point at these shares of the window's width and height, from its top left.
at() { xdotool mousemove --window "$window" "$(awk "BEGIN { print int($1 * $WIDTH) }")" \
  "$(awk "BEGIN { print int($2 * $HEIGHT) }")"; }
click() { at "$1" "$2"; xdotool click 1; pause 0.4; }
picture() { [[ -z $pictures ]] || import -window root "$pictures/$1.png"; }
