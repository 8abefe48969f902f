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

# A level lost by the scripted player is played again from the failure window's Retry,
# as a player would; the same loss every time is a fault of the level, not of luck.
tries=3

# --- What the game tells it shows -------------------------------------------------
# The bot game writes "Bot: showing <screens>" to its log each time the screens at
# rest change (tests/app/bot_game/shown_screens.h), so every step below waits for the
# screen it needs instead of for a set time: a busy machine only makes the run slower.

told() { grep -c "Bot: showing " "$log"; }
shownNow() { grep "Bot: showing " "$log" | tail -1 | sed 's/.*Bot: showing //'; }

# Waits until the game, after the mark (a count of what it told), shows screens that
# match the pattern; fails with what it shows instead.
waitShowing() { # waitShowing pattern seconds [mark]
  local deadline=$((SECONDS + $2)) mark=${3:-0}
  while ((SECONDS < deadline)); do
    alive "while waiting for \"$1\""
    (($(told) > mark)) && [[ "$(shownNow)" =~ $1 ]] && return 0
    sleep 0.2
  done
  fail "waited $2 s for \"$1\"; the game shows \"$(shownNow)\""
}

# A click, the wait for what it opens, and a screenshot that must be a real picture.
clickFor() { # clickFor x y pattern shot minimum-colours what
  local mark
  mark=$(told)
  clickAt "$1" "$2"
  waitShowing "$3" 60 "$mark"
  shoot "$4" && checkPicture "$4" "$5" "$6"
}

# How the latest try of a level ended, as the bot tells it: "won ..." or "lost ...".
levelEnd() { # levelEnd level seconds tries-told-before
  local deadline=$((SECONDS + $2)) line
  while ((SECONDS < deadline)); do
    alive "while $1 was played"
    line=$(grep "Bot: [a-z]* $1.xml after" "$log" | sed -n "$(($3 + 1))p")
    [[ -n "$line" ]] && { echo "$line" | sed 's/.*Bot: //'; return 0; }
    sleep 1
  done
  echo "not over"
}

# The level's tip where it has one, then play, with a screenshot once it is under way.
startPlay() { # startPlay level number
  waitShowing "gamewindow/(tip|play)" 60
  if [[ "$(shownNow)" =~ gamewindow/tip ]]; then
    dismissTip "$shots/$2-$1-tip.png" 10
    waitShowing "gamewindow/play" 30
  fi
}

# A screenshot of the level under way, a few seconds in; kept only when the level was
# still in play when it was taken, since a goo eaten at once leaves the screen fading out.
shootInPlay() { # shootInPlay level shot; fails only on a poor picture
  local mark
  sleep 3
  mark=$(told)
  shoot "$2" || return 0
  if (($(told) > mark)) || [[ ! "$(shownNow)" =~ gamewindow/play ]]; then
    echo "$1 ended before its screenshot; it is taken on the next try"
    return 1
  fi
  checkPicture "$2" 2000 "$1 in play"
}

# A level from the map: its panel, Play, the comic of the first, the tip, and the bot's
# win, retried from the failure window when the bot loses.
playArea() { # playArea level x y number
  local level=$1 try ended limit page shot=""
  clickFor "$2" "$3" "levelselect/panel" "$shots/$4-$level-panel.png" 1000 "$level's panel"
  clickAt 520 469
  if [[ $level == soil ]]; then
    for page in 1 2 3; do
      waitShowing "comicwindow/page$page" 30
      clickAt 972 716
    done
  fi
  limit=$(grep -o 'timelimitta="[0-9]*"\|timelimit="[0-9]*"' "$levels/$level.xml" | grep -o '[0-9]*' | sort -n | tail -1)
  for ((try = 1; try <= tries; try++)); do
    startPlay "$level" "$4"
    [[ -n $shot ]] || { shootInPlay "$level" "$shots/$4-$level-play.png" && shot=taken; }
    # The level's clock runs on the game's steps, which a busy machine slows down.
    ended=$(levelEnd "$level" $((limit * 4 + 60)) $((try - 1)))
    echo "$level, try $try: $ended (limit $limit s)"
    [[ $ended == won* && -n $shot ]] && return 0
    [[ $ended == won* ]] && fail "$level was won before a screenshot of it in play"
    [[ $ended == lost* ]] || fail "$level did not end"
    ((try < tries)) || break
    waitShowing "failurewindow" 60
    # Retry, the right one of the failure box's two buttons.
    clickAt 652 454
  done
  fail "$level was lost $tries times"
}

drive() {
  local game=$1 n=10 entry level x y
  shots=$2 log=$3
  startGame "$game" "$log"
  waitShowing "^logoscreens$" 60
  clickFor 512 384 "^mainmenu$" "$shots/00-main-menu.png" 3000 "main menu"
  clickFor 512 389 "enternamewindow" "$shots/01-name-entry.png" 1000 "name entry"
  local mark
  mark=$(told)
  xdotool type --delay 80 "Ada"
  sleep 0.3
  xdotool key Return
  waitShowing "^levelselect$" 30 "$mark"
  xdotool type --delay 80 "levels"
  sleep 1
  shoot "$shots/02-level-select.png" && checkPicture "$shots/02-level-select.png" 3000 "level select, all open"

  for entry in "${areaLevels[@]}"; do
    read -r level x y <<<"$entry"
    playArea "$level" "$x" "$y" "$n"
    n=$((n + 1))
    if [[ $level == end ]]; then
      waitShowing "comicwindow/page1" 60
      shoot "$shots/$n-end-comic.png" && checkPicture "$shots/$n-end-comic.png" 3000 "end comic"
      clickFor 972 716 "creditswindow" "$shots/$((n + 1))-credits.png" 50 "credits"
      clickFor 904 698 "victorywindow" "$shots/$((n + 2))-victory.png" 1000 "victory after the end"
    else
      waitShowing "victorywindow" 60
      shoot "$shots/$n-victory.png" && checkPicture "$shots/$n-victory.png" 1000 "victory"
    fi
    # Continue, at the bottom of the victory window, back to the map.
    clickFor 512 614 "^levelselect$" "$shots/$n-map.png" 3000 "level select after $level"
    n=$((n + 3))
  done

  # Main Menu in the map's lower right corner, then the exit and Yes.
  clickFor 922 718 "^mainmenu$" "$shots/99-main-menu.png" 3000 "main menu at the end"
  clickFor 42 736 "confirmexitwindow" "$shots/99-exit.png" 1000 "exit question"
  clickAt 413 418
  expectCleanExit
}

if [[ ${1:-} == --drive ]]; then
  levels="$(dirname "$2")/assets/levels"
  drive "$2" "$3" "$4"
  exit 0
fi

setUpRun "$@"
prepareRun
runInDisplay "$0" "$shots" 2700
echo "played the first level of every area and the last, with the end comic, the credits and the victory"
