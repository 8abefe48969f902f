#!/usr/bin/env bash
# Plays the real game in a virtual X display, as a player would: the welcome panel,
# Play, the level's tip, a few seconds of play until the clock runs out, the failure
# box, back to the panel, and Escape. The level is shortened in a copy of the game's
# folder, so the build itself is never touched. Screenshots of every stage are kept
# in a folder the script prints.
# usage: play_through_xvfb.sh <game> [screenshot folder]
set -u

fail() {
  echo "FAILED: $*"
  exit 1
}

# --- Inside the virtual display ---------------------------------------------------

# The game draws at its own size, scaled into the middle of the window between bars;
# positions below are in the game's own pixels, as the screens lay them out.
gameWidth=0 gameHeight=0 scale=1 originX=0 originY=0

readGeometry() {
  local wid=$1 log=$2
  eval "$(xdotool getwindowgeometry --shell "$wid")"
  gameWidth=$WIDTH gameHeight=$HEIGHT
  local scaled
  scaled=$(sed -n 's/.*The display has no \([0-9]*\)x\([0-9]*\) mode; the game is scaled.*/\1 \2/p' "$log" | head -1)
  [[ -n "$scaled" ]] && read -r gameWidth gameHeight <<<"$scaled"
  read -r scale originX originY < <(awk -v W="$WIDTH" -v H="$HEIGHT" -v w="$gameWidth" -v h="$gameHeight" \
    -v X="$X" -v Y="$Y" 'BEGIN { s = W / w < H / h ? W / w : H / h;
                               printf "%f %f %f\n", s, X + (W - w * s) / 2, Y + (H - h * s) / 2 }')
  echo "window ${WIDTH}x${HEIGHT} at $X,$Y; game ${gameWidth}x${gameHeight} scaled by $scale"
}

# Screen pixel of a point in the game's pixels.
screenX() { awk -v x="$1" -v s="$scale" -v o="$originX" 'BEGIN { printf "%d", o + x * s }'; }
screenY() { awk -v y="$1" -v s="$scale" -v o="$originY" 'BEGIN { printf "%d", o + y * s }'; }

shoot() { timeout 10 import -window root "$1" 2>/dev/null; }

# "r g b" of one screen pixel of a screenshot.
pixel() {
  convert "$1" -crop "1x1+$2+$3" -format '%[fx:int(255*r+.5)] %[fx:int(255*g+.5)] %[fx:int(255*b+.5)]' info: \
    2>/dev/null
}

near() { # near "r g b" r g b
  local r g b
  read -r r g b <<<"$1"
  [[ "$r$g$b" =~ ^[0-9]+$ ]] || return 1
  ((r - $2 < 8 && $2 - r < 8 && g - $3 < 8 && $3 - g < 8 && b - $4 < 8 && $4 - b < 8))
}

# The welcome screen's deep-blue backdrop, and the inside of the framed windows.
isBackdrop() { near "$(pixel "$1" "$(screenX 20)" "$(screenY 20)")" 33 48 71; }
isPanelInside() { near "$(pixel "$1" "$(screenX "$2")" "$(screenY "$3")")" 227 229 239; }

# The welcome panel (520x320) and the failure box (520x280) are both centred, so
# both cover these two points near their top corners.
framedWindowUp() { isPanelInside "$1" 160 180 && isPanelInside "$1" 640 180; }
panelUp() { isBackdrop "$1" && framedWindowUp "$1"; }
failureUp() { ! isBackdrop "$1" && framedWindowUp "$1"; }

# The first orange frame pixel from the middle of the game outwards, along a row or a
# column: the tip's size follows its text and picture, so it is measured, not assumed.
frameEdge() { # frameEdge shot row|column
  local crop
  if [[ $2 == row ]]; then
    crop="$(($(screenX 800) - $(screenX 400)))x1+$(screenX 400)+$(screenY 300)"
  else
    crop="1x$(($(screenY 600) - $(screenY 300)))+$(screenX 400)+$(screenY 300)"
  fi
  convert "$1" -crop "$crop" -depth 8 txt:- 2>/dev/null |
    awk -F'[(),: ]+' -v along="$2" 'NR > 1 && $3 > 170 && $4 > 60 && $4 < 140 && $5 < 50 {
      print (along == "row" ? $1 : $2); exit }'
}

# Waits (up to the seconds given) for a screenshot that passes the check; keeps it.
waitFor() { # waitFor seconds check shot
  local deadline=$((SECONDS + $1))
  while ((SECONDS < deadline)); do
    kill -0 "$gamePid" 2>/dev/null || return 1
    shoot "$3" && "$2" "$3" && return 0
    sleep 0.3
  done
  return 1
}

clickAt() { # clickAt x y, in the game's pixels
  xdotool mousemove --sync "$(screenX "$1")" "$(screenY "$2")"
  sleep 0.2
  xdotool click 1
}

checkPicture() { # checkPicture shot minimum-colours what
  local colours
  colours=$(convert "$1" -format %k info: 2>/dev/null)
  [[ ${colours:-0} -gt $2 ]] || fail "$3 screenshot $1 has $colours colours, not a real picture"
  echo "$3: $(basename "$1"), $colours colours"
}

tipUp() {
  ! isBackdrop "$1" && [[ -n "$(frameEdge "$1" row)" && -n "$(frameEdge "$1" column)" ]]
}
levelUp() {
  ! isBackdrop "$1" && ! framedWindowUp "$1" && [[ -z "$(frameEdge "$1" row)$(frameEdge "$1" column)" ]]
}

# Windows come and go with short transitions; a click waits for them to end.
settle=0.5

drive() {
  local game=$1 shots=$2 log=$3
  env ${GLOM_KEEP_LOADED:+LD_PRELOAD="$GLOM_KEEP_LOADED"} "$game" >"$log" 2>&1 &
  gamePid=$!
  # A failed step leaves no game behind.
  trap 'kill "$gamePid" 2>/dev/null' EXIT
  local wid
  wid=$(timeout 30 xdotool search --sync --name Glomworld | head -1)
  [[ -n "$wid" ]] || fail "no game window appeared"
  readGeometry "$wid" "$log"

  waitFor 40 panelUp "$shots/1-panel.png" || fail "the welcome panel did not appear"
  checkPicture "$shots/1-panel.png" 500 "welcome panel"
  # Play: the left one of the panel's two 180-wide buttons, 195 below its top.
  clickAt 290 385

  waitFor 30 tipUp "$shots/2-tip.png" || fail "the level's tip did not appear"
  sleep "$settle"
  shoot "$shots/2-tip.png" && tipUp "$shots/2-tip.png" || fail "the level's tip did not stay"
  checkPicture "$shots/2-tip.png" 2000 "tip"
  # Continue: 250x100, 10 from the tip's bottom right corner.
  local right bottom
  right=$(frameEdge "$shots/2-tip.png" row)
  bottom=$(frameEdge "$shots/2-tip.png" column)
  xdotool mousemove --sync $(($(screenX 400) + right - $(awk -v s="$scale" 'BEGIN { printf "%d", 135 * s }'))) \
    $(($(screenY 300) + bottom - $(awk -v s="$scale" 'BEGIN { printf "%d", 60 * s }')))
  sleep 0.2
  xdotool click 1

  # The tip slides away in a moment; the clock then runs for a few seconds.
  waitFor 10 levelUp "$shots/3-level.png" || fail "the level did not show after the tip"
  sleep "$settle"
  shoot "$shots/3-level.png" && levelUp "$shots/3-level.png" || fail "the level did not stay in view"
  checkPicture "$shots/3-level.png" 2000 "level"

  waitFor 30 failureUp "$shots/4-failure.png" || fail "the failure box did not appear when the time ran out"
  checkPicture "$shots/4-failure.png" 1000 "failure box"
  sleep "$settle"
  # Quit to Panel: the right one of the box's two 220-wide buttons, 20 from its edges.
  clickAt 530 370
  # Off the panel's Quit button, which comes up under that spot: Escape is what should end the game.
  xdotool mousemove --sync "$(screenX 400)" "$(screenY 100)"

  waitFor 30 panelUp "$shots/5-panel-again.png" || fail "the welcome panel did not come back"
  checkPicture "$shots/5-panel-again.png" 500 "panel again"
  sleep "$settle"
  kill -0 "$gamePid" 2>/dev/null || fail "the game ended before Escape was pressed"
  xdotool key Escape

  local waited=0
  while kill -0 "$gamePid" 2>/dev/null && ((waited < 200)); do
    sleep 0.1
    waited=$((waited + 1))
  done
  kill -0 "$gamePid" 2>/dev/null && fail "the game did not quit on Escape"
  wait "$gamePid"
  local status=$?
  [[ $status -eq 0 ]] || fail "the game exited with status $status"
  echo "the game quit with status 0"
}

if [[ ${1:-} == --drive ]]; then
  drive "$2" "$3" "$4"
  exit 0
fi

# --- Outside: a shortened copy of the game, a fresh user folder, the display ------

game=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
shots=${2:-$(mktemp -d "${TMPDIR:-/tmp}/glomworld-shots.XXXXXX")}
mkdir -p "$shots"
# A failed run must not leave an older run's later stages looking like its own.
rm -f "$shots"/[0-9]-*.png
echo "screenshots in $shots"

cp -r "$(dirname "$game")" "$work/bin" || fail "cannot copy the game's folder"
level="$work/bin/assets/levels/soil.xml"
[[ -f "$level" ]] || fail "no $level in the copy"
# The timed mode reads timelimitta, or timelimit where a level lacks it; the medal
# times stay, they only rank a win.
sed -i -E 's/\btimelimitta="[0-9]+"/timelimitta="4"/; s/\btimelimit="[0-9]+"/timelimit="4"/' "$level"
grep -q 'timelimitta="4"' "$level" || fail "the level's time limit could not be shortened"

# The same leak rules as the test programs: system libraries keep a few blocks.
defaults="$here/../support/sanitizer_defaults.cpp"
sed -n 's/.*"\(leak:[^"\\]*\)\\n".*/\1/p' "$defaults" >"$work/lsan.supp"
[[ -s "$work/lsan.supp" ]] || fail "no leak suppressions found in $defaults"
# The dynamic loader keeps the names of what the game's system libraries load later
# on (SDL's X11 helpers, the driver's own modules); the stacks through it are cut
# short, so only the loader's own name is left to match.
echo "leak:ld-linux-x86-64.so" >>"$work/lsan.supp"
# Mesa's driver is unloaded when the renderer closes, and the leak checker, which runs
# later, cannot name its blocks, so no suppression matches them. Loaded with the game
# (after the sanitizer runtime, which must come first), it stays and is named.
asanRuntime=$(ldd "$game" 2>/dev/null | awk '/libasan|libclang_rt.asan/ { print $3; exit }')
leaks=1
if [[ -n "$asanRuntime" ]]; then
  libDir=$(dirname "$(ldd "$game" | awk '/libSDL2-2.0/ { print $3; exit }')")
  for driver in "$libDir/dri/swrast_dri.so" /usr/lib64/dri/swrast_dri.so /usr/lib/dri/swrast_dri.so ""; do
    [[ -f "$driver" ]] && break
  done
  if [[ -n "$driver" ]]; then
    export GLOM_KEEP_LOADED="$asanRuntime $driver"
  else
    echo "no Mesa software driver found to keep loaded; leaks are not checked"
    leaks=0
  fi
fi
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=$leaks"
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$work/lsan.supp:print_suppressions=0:use_tls=0"
export HOME="$work/home" XDG_DATA_HOME="$work/home/data" SDL_AUDIODRIVER=dummy LP_NUM_THREADS=${LP_NUM_THREADS:-2}
unset SDL_VIDEODRIVER DISPLAY
mkdir -p "$HOME"

start=$SECONDS
timeout 120 xvfb-run -a -s "-screen 0 1280x900x24" bash "$0" --drive "$work/bin/$(basename "$game")" "$shots" \
  "$work/game.log"
status=$?
echo "took $((SECONDS - start)) s"
if [[ $status -ne 0 ]]; then
  echo "--- game log (end) ---"
  tail -40 "$work/game.log"
  [[ $status -eq 124 ]] && fail "not done within two minutes"
  exit 1
fi
grep -q "ERROR: LeakSanitizer\|ERROR: AddressSanitizer\|runtime error:" "$work/game.log" &&
  fail "the sanitizer reported: $(grep -m1 'ERROR:\|runtime error:' "$work/game.log")"
echo "played through: panel, tip, level, failure, panel, quit"
