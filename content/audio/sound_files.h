// Everything the tool puts in the game's sounds folder: the effects, the loops,
// "silence.wav", "soundeffects.xml" and the music.
#pragma once

#include "content/audio/files/wav_file.h"
#include "content/audio/music/song_plan.h"

#include <optional>
#include <string>
#include <vector>

namespace sounds {

struct MadeFile {
    std::string name; // relative to the sounds folder, with its extension
    synth::Bytes bytes;
};

// The WAV of every effect version and loop, "silence.wav" and "soundeffects.xml".
std::vector<MadeFile> effectFiles();

// The piece encoded as Ogg Vorbis, or nothing when the encoder fails.
std::optional<MadeFile> musicFile(const music::SongPlan& plan);

struct SoundReport {
    bool ok = true;                     // false when any file could not be made or written
    std::vector<std::string> written;   // made, or replaced because its bytes differed
    std::vector<std::string> unchanged; // already held exactly what the tool makes
};

// Brings every file of <assetsFolder>/sounds/ that the tool makes up to date,
// making the pieces of music side by side. Only files whose bytes differ are
// written, so the build can run the tool every time.
SoundReport writeSounds(const std::string& assetsFolder);

} // namespace sounds
