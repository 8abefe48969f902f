#!/usr/bin/env bash
# Plays the real game in a virtual X display, as a player would: the logo, the main
# menu, a first player's name, the level select, the first level's panel, its comic,
# its tip, the level (won at once: the copy's goal is smaller than the goo), the
# victory, the level select with the second level open; the second level lost (the
# copy's clock is short), Retry, a pause with Resume, Restart, the options and back, and the
# level select; the "levels" code and a last level that leads through the end comic
# and the credits to the victory; the endurance menu; the main menu and the exit.
# The level is changed in a copy of the game's folder, so the build itself is never
# touched. Screenshots of every stage are kept in a folder the script prints.
# usage: play_through_xvfb.sh <game> [screenshot folder]
set -u

source "$(dirname "$0")/xvfb_session.sh"

# Windows come and go with short transitions; a click waits for them to end.
settle=0.5

# Positions below are those of the screens' layout on a 1024 x 768 screen: the level
# map's buttons at their places, the panel and the dialogs centred.
drive() {
  local game=$1 shots=$2 log=$3
  startGame "$game" "$log"
  # The logo holds for a few seconds on black; a click skips the rest.
  sleep 2
  alive "during the logo"
  shoot "$shots/1-logo.png" && checkPicture "$shots/1-logo.png" 30 "logo"
  # The logo lies on black; the menu behind it does not.
  near "$(pixel "$shots/1-logo.png" "$(screenX 20)" "$(screenY 20)")" 0 0 0 || fail "the logo was not up"
  visit 512 384 1.5 "$shots/2-main-menu.png" 3000 "main menu"

  # Play, the large picture button in the middle; with no player yet the name comes first.
  visit 512 389 1 "$shots/3-name-entry.png" 1000 "name entry"
  xdotool type --delay 80 "Ada"
  sleep 0.3
  shoot "$shots/3-name-typed.png"
  xdotool key Return
  awaitScreen "$shots/3-name-typed.png" 1.5 "$shots/4-level-select.png"
  alive "after the name"
  checkPicture "$shots/4-level-select.png" 3000 "level select"

  # The first level's button, then Play on its panel.
  visit 48 160 0.8 "$shots/5-panel.png" 1000 "play-level panel"

  # The first level opens with the story's comic: three pages, each turned by the arrow
  # in the lower right corner once it has come to rest.
  local page before="$shots/5-panel.png"
  clickAt 520 469
  for page in 1 2 3; do
    awaitScreen "$before" 1.2 "$shots/6-comic-$page.png"
    alive "during the comic"
    checkPicture "$shots/6-comic-$page.png" 3000 "comic page $page"
    before="$shots/6-comic-$page.png"
    clickAt 972 716
  done

  dismissTip "$shots/7-tip.png"

  # The win comes at once; its window follows the level's closing moments and counts up
  # what was eaten.
  sleep 5
  alive "during the level"
  shoot "$shots/8-victory.png" && checkPicture "$shots/8-victory.png" 1000 "victory"
  # Continue, at the bottom of the 400 x 600 window, whether or not the count is done.
  visit 512 614 1.5 "$shots/9-level-select-again.png" 3000 "level select again"
  local second third
  second=$(brightness "$shots/9-level-select-again.png" 90 52)
  third=$(brightness "$shots/9-level-select-again.png" 216 32)
  echo "level buttons: second $second, third $third"
  ((second > third * 3 / 2)) || fail "the second level's button is not open ($second against the locked third's $third)"

  # The second level, whose copy runs out of time in a few seconds: the failure, Retry,
  # then a pause with Restart, and a pause that leaves for the level select.
  visit 90 52 0.8 "$shots/10-panel-second.png" 1000 "second level's panel"
  clickAt 520 469
  dismissTip "$shots/10-tip-second.png"
  sleep 8
  alive "during the second level"
  shoot "$shots/11-failure.png" && checkPicture "$shots/11-failure.png" 1000 "failure"
  # Retry, the right one of the 520 x 280 box's two buttons.
  clickAt 652 454
  dismissTip "$shots/12-tip-retry.png"
  sleep 0.5
  xdotool key Escape
  sleep 1
  shoot "$shots/13-pause.png" && checkPicture "$shots/13-pause.png" 1000 "pause"
  # The pause menu's five buttons stand one under the other: Resume is the first, and
  # the level goes on; paused again, Restart is the second.
  clickAt 512 204
  sleep 0.8
  xdotool key Escape
  sleep 1
  clickAt 512 304
  dismissTip "$shots/14-tip-restart.png"
  sleep 0.5
  xdotool key Escape
  sleep 1
  # Options, the third, and back to the paused level.
  visit 512 404 1.5 "$shots/15-options.png" 500 "options from the pause"
  # Back, in the lower right corner of the 600 x 530 hub.
  visit 702 610 1.5 "$shots/16-pause-again.png" 1000 "pause after the options"
  # Level select, the fourth.
  visit 512 504 1.5 "$shots/17-level-select-from-pause.png" 3000 "level select from the pause"

  # The "levels" code opens every level; the last one (a small stand-in for the end of
  # the game, won at once) leads through the end comic and the credits to the victory.
  xdotool type --delay 80 "levels"
  sleep 0.5
  visit 608 500 0.8 "$shots/17-panel-last.png" 1000 "last level's panel"
  clickAt 520 469
  sleep 5
  alive "after the last level"
  shoot "$shots/18-end-comic.png" && checkPicture "$shots/18-end-comic.png" 3000 "end comic"
  visit 972 716 2.5 "$shots/19-credits.png" 50 "credits" moving
  # Skip, in the lower right corner.
  visit 904 698 3 "$shots/20-victory-after-the-end.png" 1000 "victory after the end"
  visit 512 614 1.5 "$shots/21-level-select-after-the-end.png" 3000 "level select after the end"

  # Main Menu in the lower right corner; the endurance menu and back.
  clickAt 922 718
  sleep 1
  visit 512 618 1.2 "$shots/22-endurance.png" 1000 "endurance menu"
  clickAt 630 505
  sleep 1.2

  # Then the exit button in the lower left, and Yes.
  shoot "$shots/23-main-menu-again.png" && checkPicture "$shots/23-main-menu-again.png" 3000 "main menu again"
  visit 42 736 0.8 "$shots/24-exit.png" 1000 "exit question"
  clickAt 413 418

  expectCleanExit
}

if [[ ${1:-} == --drive ]]; then
  drive "$2" "$3" "$4"
  exit 0
fi

# --- Outside: a shortened copy of the game, a fresh user folder, the display ------

setUpRun "$@"
level="$work/bin/assets/levels/soil.xml"
[[ -f "$level" ]] || fail "no $level in the copy"
# The goo starts larger than the copy's goal, so the level is won as soon as it runs.
sed -i -E 's/\bvictorysize="[0-9.]+"/victorysize="100"/' "$level"
grep -q 'victorysize="100"' "$level" || fail "the level's goal could not be changed"
# The second level runs out of time soon after it starts, in the timed game.
second="$work/bin/assets/levels/bacteria.xml"
sed -i -E 's/\btimelimitta="[0-9]+"/timelimitta="5"/' "$second"
grep -q 'timelimitta="5"' "$second" || fail "the second level's time limit could not be shortened"
# The last level is played in full elsewhere; here a small one stands in for it, won at once.
cat >"$work/bin/assets/levels/end.xml" <<'LEVEL'
<level width="1000" height="600" victorysize="100"><goo x="0" y="0" area="250"/><end/></level>
LEVEL

prepareRun

runInDisplay "$0" "$shots"
progress="$HOME/data/ostrelgames/glomworld/levelprogress.xml"
grep -q 'soil.xml' "$progress" 2>/dev/null || fail "the won level is not in $progress"
grep -q 'Ada' "$HOME/data/ostrelgames/glomworld/profiles.xml" 2>/dev/null || fail "the player was not saved"
echo "played through: logo, main menu, name, level select, panel, comic, tip, level, victory, level select, failure, retry, pause, resume, restart, options, level select, end comic, credits, victory, endurance menu, exit"
