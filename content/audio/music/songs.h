// The game's music: three songs for the levels and the loop behind the menus.
#pragma once

#include "content/audio/music/song_plan.h"
#include "content/audio/synth/signal.h"

#include <vector>

namespace music {

// "a.ogg", the red cat's tune; "b.ogg" and "c.ogg", the level songs;
// "alwaysloop.ogg", the menus' loop.
const std::vector<SongPlan>& songPlans();

// The finished piece at full level: a song with its ending rung out and faded, a
// loop exactly a whole number of bars long with its tail wrapped round its start.
synth::Stereo renderSong(const SongPlan& plan);

// The peak every piece is brought to, under full scale so the encoder's small
// overshoots cannot clip.
constexpr float musicPeak = 0.84f;

} // namespace music
