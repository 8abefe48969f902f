#!/usr/bin/env bash
# Plays the real game's options and player windows in a virtual X display, as a player
# would: from the main menu the options (naming a first player on the way), the display
# window with a change and its restart notice, the sound window with the music dragged
# down, the controls window with click-to-go, the cheats, and back; then the change-
# player window with a new player, a rename and a delete, and its OK. The user files
# are checked after every step: "options.xml" is written only by the options' Back and
# by an applied display choice, the sound window writes nothing, and the players' three
# files change only at Change player's OK, which leaves no record of a deleted player.
# Screenshots of every window are kept in a folder the script prints.
# usage: options_through_xvfb.sh <game> [screenshot folder]
set -u

source "$(dirname "$0")/xvfb_session.sh"

settle=0.8
userFiles=(options.xml profiles.xml levelprogress.xml eatenentities.xml)

# A fingerprint of each user file, "-" for one that is not there.
fingerprint() {
  local file
  for file in "${userFiles[@]}"; do
    if [[ -f "$userDir/$file" ]]; then md5sum <"$userDir/$file" | cut -c1-12; else echo -; fi
  done | paste -sd' '
}

# Which of the user files differ between two fingerprints, by name.
changedFiles() { # changedFiles before after
  local -a before after
  read -ra before <<<"$1"
  read -ra after <<<"$2"
  local i names=""
  for i in "${!userFiles[@]}"; do
    [[ "${before[$i]}" != "${after[$i]}" ]] && names+="${userFiles[$i]} "
  done
  echo "${names% }"
}

# The files a step changed must be exactly those given.
expectWritten() { # expectWritten what before "file..."
  local now changed
  now=$(fingerprint)
  changed=$(changedFiles "$2" "$now")
  [[ "$changed" == "$3" ]] || fail "$1 changed [${changed}], not [$3]"
  echo "$1: ${3:-no user file} written"
}

drag() { # drag fromX fromY toX toY, in the game's pixels
  xdotool mousemove --sync "$(screenX "$1")" "$(screenY "$2")"
  sleep 0.2
  xdotool mousedown 1
  local step
  for step in 1 2 3 4 5; do
    xdotool mousemove "$(screenX $(($1 + ($3 - $1) * step / 5)))" "$(screenY $(($2 + ($4 - $2) * step / 5)))"
    sleep 0.1
  done
  xdotool mouseup 1
}

retypeName() { # retypeName name: clears the name entry's field and types another
  xdotool key --delay 60 End BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace
  xdotool type --delay 80 "$1"
  sleep 0.3
  shoot "$shots/typed.png"
  xdotool key Return
  awaitScreen "$shots/typed.png" "$settle" "$shots/renamed.png"
  rm -f "$shots/typed.png" "$shots/renamed.png"
}

# Positions are those of the windows' layout on a 1024 x 768 screen, all centred.
drive() {
  local game=$1 shots=$2 log=$3 before
  userDir="$XDG_DATA_HOME/ostrelgames/glomworld"
  startGame "$game" "$log"
  sleep 2
  alive "during the logo"
  visit 512 384 1.5 "$shots/1-main-menu.png" 3000 "main menu"

  # Options, below the menu's other buttons; with no player yet the name comes first.
  visit 512 712 1 "$shots/2-name-entry.png" 1000 "name entry"
  xdotool type --delay 80 "Ada"
  sleep 0.3
  shoot "$shots/2-name-typed.png"
  xdotool key Return
  awaitScreen "$shots/2-name-typed.png" 1.2 "$shots/3-options.png"
  checkPicture "$shots/3-options.png" 1000 "options"
  before=$(fingerprint)

  # Display: vertical sync switched, then OK applies it and says a restart is needed.
  visit 372 239 1 "$shots/4-display.png" 1000 "display window"
  clickAt 448 368
  sleep 0.3
  visit 722 554 1 "$shots/5-display-notice.png" 1000 "restart notice"
  expectWritten "the display choice" "$before" "options.xml"
  grep -q 'vsync="false"\|vsync="0"' "$userDir/options.xml" ||
    grep -q 'vsync="true"\|vsync="1"' "$userDir/options.xml" || fail "options.xml has no vsync"
  before=$(fingerprint)
  # The notice's OK closes it and the display window.
  clickAt 620 442
  sleep 1

  # Sound: both sliders, the effects' above the music's, dragged to their left ends and
  # past them, then OK.
  visit 652 239 1 "$shots/6-sound.png" 1000 "sound window"
  drag 651 293 300 293
  sleep 0.3
  drag 562 437 300 437
  sleep 0.3
  shoot "$shots/7-sound-dragged.png" && checkPicture "$shots/7-sound-dragged.png" 1000 "sound window, music down"
  clickAt 512 558
  sleep 1
  expectWritten "the sound window" "$before" ""

  # Controls: click-to-go switched, then OK.
  visit 652 339 1 "$shots/8-controls.png" 1000 "controls window"
  clickAt 409 383
  sleep 0.3
  shoot "$shots/9-controls-changed.png" && checkPicture "$shots/9-controls-changed.png" 1000 "controls, click-to-go"
  clickAt 512 529
  sleep 1
  expectWritten "the controls window" "$before" ""

  # Cheats, earned by progress that a new player does not have yet, then OK.
  visit 372 439 1 "$shots/10-cheats.png" 1000 "cheats window"
  clickAt 617 594
  sleep 1
  expectWritten "the cheats window" "$before" ""

  # Back, in the hub's lower right corner: the options are saved.
  visit 702 579 1.5 "$shots/11-main-menu-again.png" 3000 "main menu after the options"
  expectWritten "the options' Back" "$before" "options.xml"
  grep -q 'musicvolume="0\(\.0*\)\?"' "$userDir/options.xml" && grep -q 'effectvolume="0\(\.0*\)\?"' \
    "$userDir/options.xml" || fail "the volumes dragged down were not saved: $(grep -o '[a-z]*volume="[^"]*"' \
    "$userDir/options.xml" | paste -sd' ')"
  grep -q 'type="click' "$userDir/options.xml" || grep -q 'controlmethod' "$userDir/options.xml" ||
    fail "options.xml has no control method"
  before=$(fingerprint)

  # Change player, the icon in the lower right corner: a new player, a rename, a delete.
  visit 990 734 1 "$shots/12-change-player.png" 1000 "change-player window"
  visit 383 558 1 "$shots/13-new-player.png" 1000 "name entry for a new player"
  xdotool type --delay 80 "Bea"
  sleep 0.3
  shoot "$shots/13-name-typed.png"
  xdotool key Return
  awaitScreen "$shots/13-name-typed.png" "$settle" "$shots/14-two-players.png"
  checkPicture "$shots/14-two-players.png" 1000 "two players"
  expectWritten "a new player" "$before" ""
  # The new player is the second row and chosen; Edit Name renames it.
  visit 383 468 1 "$shots/15-rename.png" 1000 "name entry for a rename"
  retypeName "Cyd"
  expectWritten "a rename" "$before" ""
  # The first player, Ada, chosen and deleted.
  clickAt 512 214
  sleep 0.4
  visit 641 468 1 "$shots/16-delete.png" 1000 "delete question"
  visit 388 444 1 "$shots/17-after-delete.png" 1000 "change-player window after the delete"
  expectWritten "a delete" "$before" ""
  # OK writes the three records of players together.
  visit 641 558 1.2 "$shots/18-main-menu-last.png" 3000 "main menu with the new player"
  expectWritten "Change player's OK" "$before" "profiles.xml levelprogress.xml eatenentities.xml"
  local file
  grep -q 'Cyd' "$userDir/profiles.xml" || fail "the renamed player is not in profiles.xml"
  for file in profiles.xml levelprogress.xml eatenentities.xml; do
    grep -q '"Ada"\|"Bea"\|>Ada<\|>Bea<' "$userDir/$file" && fail "$file still holds a deleted or renamed name"
  done
  echo "players: Cyd kept, Ada and Bea gone from all three files"

  # The exit button in the lower left, and Yes.
  visit 42 736 0.8 "$shots/19-exit.png" 1000 "exit question"
  clickAt 413 418
  expectCleanExit
}

if [[ ${1:-} == --drive ]]; then
  drive "$2" "$3" "$4"
  exit 0
fi

setUpRun "$@"
prepareRun
runInDisplay "$0" "$shots"
echo "played through: main menu, name, options, display and its notice, sound, controls, cheats, back, change player: new, rename, delete, OK, exit"
