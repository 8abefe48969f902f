// Writes out a planned piece: its tune, second voice, chords, bass and drums.
#pragma once

#include "content/audio/music/score.h"
#include "content/audio/music/song_plan.h"

namespace music {

Score arrange(const SongPlan& plan);

} // namespace music
