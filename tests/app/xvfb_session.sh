# What the scripts that play the real game in a virtual X display share: the game's
# pixels on the screen, clicks, screenshots and their checks, starting the game and
# waiting for it to end, and the sanitizer's rules for a run of the whole game.
# Sourced by the scripts; it runs nothing itself.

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

# The first orange frame pixel from the middle of the screen outwards, along a row or a
# column: the tip's size follows its text and picture, so it is measured, not assumed.
frameEdge() { # frameEdge shot row|column
  local crop
  if [[ $2 == row ]]; then
    crop="$(($(screenX 1024) - $(screenX 512)))x1+$(screenX 512)+$(screenY 384)"
  else
    crop="1x$(($(screenY 768) - $(screenY 384)))+$(screenX 512)+$(screenY 384)"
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
  local x y
  x=$(screenX "$1") y=$(screenY "$2")
  # A synchronised move to where the pointer already is waits for a motion that never
  # comes (the virtual display starts it in the middle of the screen).
  if [[ "$(xdotool getmouselocation --shell | sed -n 's/^[XY]=//p' | paste -sd' ')" == "$x $y" ]]; then
    xdotool mousemove "$x" "$y"
  else
    xdotool mousemove --sync "$x" "$y"
  fi
  sleep 0.2
  xdotool click 1
}

checkPicture() { # checkPicture shot minimum-colours what
  local colours
  colours=$(convert "$1" -format %k info: 2>/dev/null)
  [[ ${colours:-0} -gt $2 ]] || fail "$3 screenshot $1 has $colours colours, not a real picture"
  echo "$3: $(basename "$1"), $colours colours"
}

# The mean brightness (0-255) of the 9x9 square around a point in the game's pixels.
brightness() { # brightness shot x y
  convert "$1" -crop "9x9+$(($(screenX "$2") - 4))+$(($(screenY "$3") - 4))" -colorspace Gray \
    -format '%[fx:int(255*mean+.5)]' info: 2>/dev/null
}

# How many pixels of two screenshots differ, a little colour noise aside.
pixelsChanged() { # pixelsChanged shot shot
  compare -metric AE -fuzz 5% "$1" "$2" null: 2>&1 | awk '{ printf "%d", $1 }'
}

# A change of more than this many pixels is a new screen, or a screen in motion; the
# menus' own small animations stay under it.
screenChange=1500
# A busy machine draws late: after the set wait, a screen may still be coming.
lateScreen=15

# Waits, after the set seconds, until the screen differs from the one before the click
# and (unless it is one that keeps moving, like the credits) has stopped sliding or
# fading; keeps the last screenshot. A click that changes little only costs the extra wait.
awaitScreen() { # awaitScreen before seconds shot [moving]
  sleep "$2"
  local deadline=$((SECONDS + lateScreen)) last="$3.last.png"
  shoot "$3" || return 0
  while ((SECONDS < deadline)) && (($(pixelsChanged "$1" "$3") <= screenChange)); do
    sleep 0.3
    shoot "$3" || return 0
  done
  [[ ${4:-} == moving ]] && return 0
  while ((SECONDS < deadline)); do
    cp "$3" "$last"
    sleep 0.25
    shoot "$3" || break
    (($(pixelsChanged "$last" "$3") <= screenChange)) && break
  done
  rm -f "$last"
  ((SECONDS < deadline)) || echo "$(basename "$3"): no new screen at rest within $lateScreen s more"
}

# A click, the wait for what it opens, and a screenshot that must be a real picture.
visit() { # visit x y seconds shot minimum-colours what [moving]
  local before="$4.before.png"
  shoot "$before"
  clickAt "$1" "$2"
  awaitScreen "$before" "$3" "$4" "${7:-}"
  rm -f "$before"
  kill -0 "$gamePid" 2>/dev/null || fail "the game ended before the $6"
  checkPicture "$4" "$5" "$6"
}

tipUp() { [[ -n "$(frameEdge "$1" row)" && -n "$(frameEdge "$1" column)" ]]; }

# Waits for a level's tip, keeps a screenshot of it at rest and presses its Continue.
dismissTip() { # dismissTip shot [seconds to wait for it]
  waitFor "${2:-30}" tipUp "$1" || fail "the level's tip did not appear"
  # It slides in; it is measured where it comes to rest.
  sleep "$settle"
  shoot "$1" && tipUp "$1" || fail "the level's tip did not stay"
  checkPicture "$1" 2000 "tip"
  # Continue: 250x100, 10 from the tip's bottom right corner.
  local right bottom
  right=$(frameEdge "$1" row)
  bottom=$(frameEdge "$1" column)
  xdotool mousemove --sync $(($(screenX 512) + right - $(awk -v s="$scale" 'BEGIN { printf "%d", 135 * s }'))) \
    $(($(screenY 384) + bottom - $(awk -v s="$scale" 'BEGIN { printf "%d", 60 * s }')))
  sleep 0.2
  xdotool click 1
}

# Starts the game in the display and finds its window; a failed step leaves no game behind.
startGame() { # startGame game log
  local game=$1 log=$2
  env ${GLOM_KEEP_LOADED:+LD_PRELOAD="$GLOM_KEEP_LOADED"} "$game" >"$log" 2>&1 &
  gamePid=$!
  # A failed step leaves no game behind.
  trap 'kill "$gamePid" 2>/dev/null' EXIT
  # The first window found may be gone by the time it is measured (the game can open
  # its window again with other settings), so the search goes on until one answers.
  local wid="" deadline=$((SECONDS + 30))
  while ((SECONDS < deadline)); do
    alive "before its window appeared"
    wid=$(xdotool search --name Glomworld 2>/dev/null | tail -1)
    [[ -n "$wid" ]] && xdotool getwindowgeometry "$wid" >/dev/null 2>&1 && break
    wid=""
    sleep 0.3
  done
  [[ -n "$wid" ]] || fail "no game window appeared"
  readGeometry "$wid" "$log"
}

alive() { kill -0 "$gamePid" 2>/dev/null || fail "the game ended $1"; }

# After the exit was confirmed: the game must end by itself, with status 0.
expectCleanExit() {
  local waited=0
  while kill -0 "$gamePid" 2>/dev/null && ((waited < 200)); do
    sleep 0.1
    waited=$((waited + 1))
  done
  kill -0 "$gamePid" 2>/dev/null && fail "the game did not end after Yes"
  wait "$gamePid"
  local status=$?
  [[ $status -eq 0 ]] || fail "the game exited with status $status"
  echo "the game quit with status 0"
}

# --- Outside the display --------------------------------------------------------

# The run's work folder, its screenshot folder (the one given, or a new one) and a copy
# of the game's folder to run; sets $game, $here, $work and $shots.
setUpRun() { # setUpRun game [screenshot folder]
  game=$1
  here=$(cd "$(dirname "$0")" && pwd)
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  shots=${2:-$(mktemp -d "${TMPDIR:-/tmp}/glomworld-shots.XXXXXX")}
  mkdir -p "$shots"
  # A failed run must not leave an older run's later stages looking like its own.
  rm -f "$shots"/[0-9]*-*.png
  echo "screenshots in $shots"
  cp -r "$(dirname "$game")" "$work/bin" || fail "cannot copy the game's folder"
}

# The same leak rules as the test programs, the fresh user folder and the display's
# environment, for the game copied to $work/bin. Needs $here (this folder) and $game.
prepareRun() {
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
}

# Where the search for a free display starts: a run that follows another at once can
# find the last one's display still shutting down, so each starts somewhere else.
displayNumber() { echo $((100 + RANDOM % 800)); }

# Runs "<script> --drive <game> <shots> <log>" in a fresh virtual display of 1024 x 768
# and fails on a timeout, a failed step or a sanitizer's report.
runInDisplay() { # runInDisplay script shots [seconds allowed]
  local start=$SECONDS status allowed=${3:-240}
  timeout "$allowed" xvfb-run -a -n "$(displayNumber)" -s "-screen 0 1024x768x24" bash "$1" --drive "$work/bin/$(basename "$game")" "$2" \
    "$work/game.log"
  status=$?
  echo "took $((SECONDS - start)) s"
  if [[ $status -ne 0 ]]; then
    echo "--- game log (end) ---"
    tail -40 "$work/game.log"
    [[ $status -eq 124 ]] && fail "not done within $allowed s"
    exit 1
  fi
  grep -q "ERROR: LeakSanitizer\|ERROR: AddressSanitizer\|runtime error:" "$work/game.log" &&
    fail "the sanitizer reported: $(grep -m1 'ERROR:\|runtime error:' "$work/game.log")"
  return 0
}
