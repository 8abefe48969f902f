#!/usr/bin/env bash
# Plays the first level of every area in a virtual X display, in the game whose levels
# play themselves (tests/app/bot_game/): the logo, the main menu, a first player's
# name, the level select opened whole with the "levels" code, then each area's first
# level from the map, its panel, its tip, the level won by the scripted player inside
# its time limit and the victory; last the final level, its end comic, the credits and
# the victory; the main menu and the exit. Screenshots of every area in play are kept
# in a folder the script prints.
# usage: areas_through_xvfb.sh <bot game> [screenshot folder]
set -u

source "$(dirname "$0")/xvfb_session.sh"

settle=0.5

# Each area's first level and its button on the level map, laid out for 1024 x 768.
areaLevels=(
  "soil 48 160" "bugs1 380 194" "table1 718 188" "fish1 794 252" "grass1 896 456"
  "city1 642 580" "sky1 306 548" "space1 128 464" "space11 412 498" "end 608 500"
)

# Waits (up to the seconds given) for the bot to tell how a level ended; "won" or "lost".
levelEnd() { # levelEnd level seconds log
  local deadline=$((SECONDS + $2)) line
  while ((SECONDS < deadline)); do
    alive "while $1 was played"
    line=$(grep -m1 "Bot: [a-z]* $1.xml after" "$3")
    [[ -n "$line" ]] && { echo "$line" | sed 's/.*Bot: //'; return 0; }
    sleep 1
  done
  echo "not over"
}

# A level from the map: its panel, Play, the comic of the first, the tip where there
# is one, a screenshot in play, and the bot's win.
playArea() { # playArea level x y number log
  local level=$1 shots=$shots
  visit "$2" "$3" 0.8 "$shots/$4-$level-panel.png" 1000 "$level's panel"
  clickAt 520 469
  if [[ $level == soil ]]; then
    local page
    for page in 1 2 3; do
      sleep 1.2
      clickAt 972 716
    done
  fi
  # Not every level opens with a tip.
  if waitFor 8 tipUp "$shots/$4-$level-tip.png"; then
    dismissTip "$shots/$4-$level-tip.png" 2
  else
    rm -f "$shots/$4-$level-tip.png"
  fi
  sleep 6
  shoot "$shots/$4-$level-play.png" && checkPicture "$shots/$4-$level-play.png" 2000 "$level in play"
  local limit ended
  limit=$(grep -o 'timelimitta="[0-9]*"\|timelimit="[0-9]*"' "$levels/$level.xml" | grep -o '[0-9]*' | sort -n | tail -1)
  ended=$(levelEnd "$level" $((limit + 10)) "$5")
  echo "$level: $ended (limit ${limit} s)"
  [[ $ended == won* ]] || fail "$level was not won: $ended"
}

drive() {
  local game=$1 log=$3
  shots=$2
  startGame "$game" "$log"
  sleep 2
  alive "during the logo"
  visit 512 384 1.5 "$shots/00-main-menu.png" 3000 "main menu"
  visit 512 389 1 "$shots/01-name-entry.png" 1000 "name entry"
  xdotool type --delay 80 "Ada"
  sleep 0.3
  xdotool key Return
  sleep 1.5
  alive "after the name"
  xdotool type --delay 80 "levels"
  sleep 0.5
  shoot "$shots/02-level-select.png" && checkPicture "$shots/02-level-select.png" 3000 "level select, all open"

  local n=10 entry level x y
  for entry in "${areaLevels[@]}"; do
    read -r level x y <<<"$entry"
    playArea "$level" "$x" "$y" "$n" "$log"
    n=$((n + 1))
    if [[ $level == end ]]; then
      sleep 5
      shoot "$shots/$n-end-comic.png" && checkPicture "$shots/$n-end-comic.png" 3000 "end comic"
      visit 972 716 2.5 "$shots/$((n + 1))-credits.png" 50 "credits"
      visit 904 698 3 "$shots/$((n + 2))-victory.png" 1000 "victory after the end"
    else
      sleep 5
      shoot "$shots/$n-victory.png" && checkPicture "$shots/$n-victory.png" 1000 "victory"
    fi
    # Continue, at the bottom of the victory window, back to the map.
    visit 512 614 1.5 "$shots/$n-map.png" 3000 "level select after $level"
    n=$((n + 3))
  done

  # Main Menu in the map's lower right corner, then the exit and Yes.
  visit 922 718 1.2 "$shots/99-main-menu.png" 3000 "main menu at the end"
  visit 42 736 0.8 "$shots/99-exit.png" 1000 "exit question"
  clickAt 413 418
  expectCleanExit
}

if [[ ${1:-} == --drive ]]; then
  levels="$(dirname "$2")/assets/levels"
  drive "$2" "$3" "$4"
  exit 0
fi

game=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
shots=${2:-$(mktemp -d "${TMPDIR:-/tmp}/glomworld-shots.XXXXXX")}
mkdir -p "$shots"
rm -f "$shots"/[0-9]*-*.png
echo "screenshots in $shots"
cp -r "$(dirname "$game")" "$work/bin" || fail "cannot copy the game's folder"
prepareRun
runInDisplay "$0" "$shots" 1500
echo "played the first level of every area and the last, with the end comic, the credits and the victory"
