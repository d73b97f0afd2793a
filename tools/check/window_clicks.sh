# SPDX-License-Identifier: GPL-3.0-or-later
# The mouse part of tools/check/window_test.sh (sourced by it with --clicks, once the game's window is
# up and shows the splash): a whole elimination game played with left clicks alone, no key
# pressed. The splash is left with a click; in the menu five clicks on the seats row's left part
# step 8 seats down to 3, one on the speed row's left part steps Fast to Lightning, and a click on
# "Elimination" starts the game. At the table the first turn is a click on "A-Fold", the second on
# "Y-Call", every later one on "B-..."; a result panel or the final win is left with a click.
# When the table has gone quiet, a probe click on the human's plate (nothing at the table, the
# speed row's left part in the menu) finds the menu again: the game is over. The program is then
# ended by SIGTERM, with status 143 (128 + 15, as a shell reports it). At most CLICK_GAME_SECONDS.
#
# Uses window_test.sh's game_pid, window, work, size, await, fail and shot.

click_game_seconds=${CLICK_GAME_SECONDS:-300}
scale=$(( ${size%x*} / 320 ))

# A left click on game pixel ($1, $2): the middle of its block in the scaled window.
click() {
  xdotool mousemove --window "$window" $(( $1 * scale + scale / 2 )) $(( $2 * scale + scale / 2 )) \
    click 1
}
count() {
  grep -cF -- "$1" "$work/log" || true
}
# Clicks ($1, $2) and waits up to 10 s for one more line of text $3 in the log.
click_for() {
  local before
  before=$(count "$3")
  click "$1" "$2"
  for _ in $(seq 100); do
    [ "$(count "$3")" -gt "$before" ] && return 0
    sleep 0.1
  done
  fail "a click at ($1, $2) did not log: $3"
}

# The places clicked, in game pixels (src/geometry/places.h, src/input/hit_areas.h): the labels'
# anchors a little inside the text, a value row's left part, the elimination game's button, and
# the felt in the middle.
label_y=(48 200) label_a=(33 222) label_b=(82 222)
seats_back=(150 226) speed_back=(150 199) elimination=(84 197)
middle=(160 120) probe=(${speed_back[@]})

click "${middle[@]}"  # the splash waits for any button
sleep 1
shot menu-clicks
for _ in 1 2 3 4 5; do click_for "${seats_back[@]}" "Y Pressed"; done
click_for "${speed_back[@]}" "Y Pressed"
shot menu-clicked
click_for "${elimination[@]}" "B Pressed"

turns=0 results=0 quiet=0 presses=0
deadline=$(( SECONDS + click_game_seconds ))
while :; do
  [ "$SECONDS" -lt "$deadline" ] ||
    fail "the elimination game did not end within $click_game_seconds s of clicks"
  kill -0 "$game_pid" 2>/dev/null || fail "the game ended during the clicked game"
  now_turns=$(count "Waits on GP2X action button...")
  now_results=$(count "Before Delay")
  if [ "$now_turns" -gt "$turns" ]; then
    turns=$now_turns quiet=0
    [ "$turns" -eq 1 ] && shot table-clicks
    case $turns in
      1) click "${label_a[@]}" ;;
      2) click "${label_y[@]}" ;;
      *) click "${label_b[@]}" ;;
    esac
  elif [ "$now_results" -gt "$results" ]; then
    results=$now_results quiet=0
    click "${middle[@]}"
  elif [ $(( ++quiet )) -ge 10 ]; then
    # A second without a new turn or result: the final win, the menu, or a long pause.
    quiet=0
    presses=$(count "Y Pressed")
    click "${probe[@]}"
    sleep 0.5
    [ "$(count "Y Pressed")" -gt "$presses" ] && break
  fi
  sleep 0.1
done
shot menu-after-game
grep -qF "A Pressed" "$work/log" && grep -qF "Fold!!" "$work/log" || fail "no fold by a click"
grep -qF "Call!!" "$work/log" || fail "no call by a click"
grep -qF "Bet!!" "$work/log" || fail "no bet or raise by a click"
[ "$results" -gt 0 ] || fail "no result panel was left by a click"

kill -TERM "$game_pid"
status=0
wait "$game_pid" || status=$?
game_pid=""
[ "$status" -eq 143 ] || fail "the game ended with status $status after SIGTERM, not 143"
echo "window test passed: ${size} window, splash, menu and a whole elimination game of $turns" \
  "turns and $results results by clicks alone, exit status 143 after SIGTERM"
