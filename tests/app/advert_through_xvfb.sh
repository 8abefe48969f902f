#!/usr/bin/env bash
# Runs the real game four times in a virtual X display against an advertisement
# server on 127.0.0.1, with a fresh user folder and a recording link opener first on
# PATH. The first run fetches nothing. The second shows the advertisement and Escape
# brings the main menu back; the third leaves it through a region that continues; the
# fourth ignores a click where a region with a "file:" link was (the game refused it)
# and quits through the link region, whose address reaches the opener once the game
# has closed, two seconds before the game ends.
# usage: advert_through_xvfb.sh <loopback game> <splash server> [screenshot folder]
set -u

here=$(cd "$(dirname "$0")" && pwd)
# fail, readGeometry, screenX and screenY, shoot, pixel, near, waitFor, clickAt.
source "$here/xvfb_session.sh"

# The advertisement: one colour, 256 x 192, with its regions in picture pixels.
pictureWidth=256 pictureHeight=192
adColour="255 0 255"
link="https://example.com/another-game?from=glomworld"
continueAt="64 48" linkAt="192 48" fileAt="64 144" plainAt="192 144"

# --- Inside the virtual display ---------------------------------------------------

# The game's pixel "x y" of a point of the advertisement picture, placed as the game
# places it: as large as fits into 98 % of the game's screen, centred.
adPoint() { # adPoint px py
  awk -v px="$1" -v py="$2" -v w="$pictureWidth" -v h="$pictureHeight" -v W="$gameWidth" -v H="$gameHeight" 'BEGIN {
      k = (h / w > H / W ? H / h : W / w) * 0.98;
      printf "%d %d\n", (W - k * w) / 2 + px * k, (H - k * h) / 2 + py * k }'
}

adPixel() { # adPixel shot px py
  local x y
  read -r x y < <(adPoint "$2" "$3")
  pixel "$1" "$(screenX "$x")" "$(screenY "$y")"
}

advertUp() { near "$(adPixel "$1" $plainAt)" $adColour; }
menuUp() {
  ! advertUp "$1" && (($(convert "$1" -format %k info: 2>/dev/null) > 1000))
}

clickAd() { clickAt $(adPoint "$1" "$2"); }

now() { date +%s.%N; }

# One run: its own server, the game pointed at it, the logo skipped.
startRun() { # startRun number
  run=$1
  "$server" "$work/list.xml" "$work/ad.bmp" "$work/requests-$run.txt" >"$work/port-$run.txt" &
  serverPid=$!
  local port=""
  for _ in $(seq 50); do
    port=$(head -1 "$work/port-$run.txt" 2>/dev/null)
    [[ -n "$port" ]] && break
    sleep 0.1
  done
  [[ -n "$port" ]] || fail "run $run: the advertisement server did not start"
  log="$work/game-$run.log"
  GLOM_LOOPBACK_SPLASH_URL="http://127.0.0.1:$port/" "$game" >"$log" 2>&1 &
  gamePid=$!
  local wid
  wid=$(timeout 30 xdotool search --sync --name Glomworld | head -1)
  [[ -n "$wid" ]] || fail "run $run: no game window appeared"
  readGeometry "$wid" "$log"
  sleep 2
  kill -0 "$gamePid" 2>/dev/null || fail "run $run: the game ended during the logo"
  clickAt $((gameWidth / 2)) $((gameHeight / 2))
}

waitForAdvert() {
  waitFor 20 advertUp "$shots/$run-advert.png" || fail "run $run: no advertisement appeared"
  # Input counts once the picture has been up a moment.
  sleep 1
}

backToMenu() { # backToMenu how
  waitFor 15 menuUp "$shots/$run-menu.png" || fail "run $run: $1 did not bring the main menu back"
  echo "run $run: $1 brought the main menu back"
}

stopGame() {
  kill -TERM "$gamePid" 2>/dev/null
  wait "$gamePid"
  local status=$?
  [[ $status -eq 0 ]] || fail "run $run: the game exited with status $status"
}

stopServer() {
  kill -TERM "$serverPid" 2>/dev/null
  wait "$serverPid"
}

drive() {
  gamePid="" serverPid=""
  trap 'kill $gamePid $serverPid 2>/dev/null' EXIT

  # The first run fetches nothing, so the menu stays up.
  startRun 1
  waitFor 20 menuUp "$shots/1-menu.png" || fail "run 1: the main menu is not up"
  sleep 3
  shoot "$shots/1-menu.png" && menuUp "$shots/1-menu.png" || fail "run 1: the main menu did not stay up"
  stopGame
  stopServer

  startRun 2
  waitForAdvert
  xdotool key Escape
  backToMenu Escape
  stopGame
  stopServer

  startRun 3
  waitForAdvert
  clickAd $continueAt
  backToMenu "the continuing region"
  stopGame
  stopServer

  startRun 4
  waitForAdvert
  clickAd $fileAt
  sleep 1.5
  shoot "$shots/4-after-file-click.png" && advertUp "$shots/4-after-file-click.png" ||
    fail "the click where the \"file:\" region was did not leave the advertisement up"
  clickAd $linkAt
  local waited=0
  while kill -0 "$gamePid" 2>/dev/null && ((waited < 200)); do
    sleep 0.05
    waited=$((waited + 1))
  done
  kill -0 "$gamePid" 2>/dev/null && fail "the link region did not quit the game"
  now >"$work/exit-time.txt"
  wait "$gamePid"
  local status=$?
  [[ $status -eq 0 ]] || fail "run 4: the game exited with status $status"
  stopServer
}

if [[ ${1:-} == --drive ]]; then
  game=$2 server=$3 shots=$4 work=$5
  drive
  exit 0
fi

# --- Outside: the advertisement, a fresh user folder, the opener, the display -----

game=$1
server=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
shots=${3:-$(mktemp -d "${TMPDIR:-/tmp}/glomworld-advert.XXXXXX")}
mkdir -p "$shots"
rm -f "$shots"/[0-9]-*.png
echo "screenshots in $shots"

read -r r g b <<<"$adColour"
convert -size "${pictureWidth}x${pictureHeight}" "xc:rgb($r,$g,$b)" "BMP3:$work/ad.bmp" ||
  fail "cannot make the advertisement picture"
cat >"$work/list.xml" <<LIST
<splashes>
  <splash splashname="another" url="ad.bmp" showtimes="100" showfrequency="1">
    <buttons>
      <button x1="0" y1="0" x2="128" y2="96" action="continue"/>
      <button x1="128" y1="0" x2="256" y2="96" action="url" url="$link"/>
      <button x1="0" y1="96" x2="128" y2="192" action="url" url="file:///etc/passwd"/>
    </buttons>
  </splash>
</splashes>
LIST

mkdir -p "$work/opener"
cat >"$work/opener/xdg-open" <<OPENER
#!/bin/sh
printf '%s %s\n' "\$(date +%s.%N)" "\$1" >>"$work/opened.txt"
OPENER
chmod +x "$work/opener/xdg-open"

# Leaks are the unit tests' business: the system GL libraries are unloaded when SDL
# ends, so the leak checker cannot name their caches at exit.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
export HOME="$work/home" XDG_DATA_HOME="$work/home/data" SDL_AUDIODRIVER=dummy LP_NUM_THREADS=${LP_NUM_THREADS:-2}
export PATH="$work/opener:$PATH"
unset SDL_VIDEODRIVER DISPLAY
mkdir -p "$HOME"

start=$SECONDS
timeout 240 xvfb-run -a -n "$(displayNumber)" -s "-screen 0 1024x768x24" bash "$0" --drive "$game" "$server" "$shots" "$work"
status=$?
echo "took $((SECONDS - start)) s"
if [[ $status -ne 0 ]]; then
  for log in "$work"/game-*.log; do
    [[ -f "$log" ]] && { echo "--- $(basename "$log") (end) ---"; tail -15 "$log"; }
  done
  [[ $status -eq 124 ]] && fail "not done within four minutes"
  exit 1
fi

grep -h "ERROR: AddressSanitizer\|runtime error:" "$work"/game-*.log && fail "the sanitizer reported an error"
[[ ! -s "$work/requests-1.txt" ]] || fail "the first run fetched: $(cat "$work/requests-1.txt")"
for run in 2 3 4; do
  grep -q "GET /splash_release.xml" "$work/requests-$run.txt" && grep -q "GET /ad.bmp" "$work/requests-$run.txt" ||
    fail "run $run did not fetch the list and the picture: $(cat "$work/requests-$run.txt")"
done
grep -q 'a region with a refused link is dropped' "$work/game-4.log" || fail "the \"file:\" region was not refused"
[[ -f "$work/opened.txt" ]] || fail "the link was never handed to the opener"
[[ $(wc -l <"$work/opened.txt") -eq 1 ]] || fail "the opener was called more than once: $(cat "$work/opened.txt")"
read -r calledAt address <"$work/opened.txt"
[[ "$address" == "$link" ]] || fail "the opener got \"$address\", not \"$link\""
read -r exitedAt <"$work/exit-time.txt"
waitedFor=$(awk -v a="$calledAt" -v b="$exitedAt" 'BEGIN { printf "%.2f", b - a }')
awk -v w="$waitedFor" 'BEGIN { exit !(w >= 1.9 && w < 15) }' ||
  fail "the game ended $waitedFor s after handing over the link, not after a two-second pause"
grep -q 'timesshown="3"' "$HOME/data/ostrelgames/glomworld/splashads.xml" 2>/dev/null ||
  fail "the advertisement was not counted three times: $(cat "$HOME/data/ostrelgames/glomworld/splashads.xml")"
echo "no request on the first run; the advertisement on the next three; Escape and the continuing region back"
echo "to the menu; the \"file:\" region refused; the link opened $waitedFor s before the game ended"
