// The jukebox's choice of the next song.
#include "gameplay/audio/music_system.h"

#include "backend/ksound.h"
#include "framework/core/random.h"
#include "gameplay/audio/song_stream_file.h"

#include <algorithm>

void MusicSystem::jukeboxStep()
{
    if (jukeboxPosition_ != noPosition)
        lastJukeboxPosition_ = jukeboxPosition_;
    if (!sound_) {
        startNextSong(lastJukeboxPosition_);
        return;
    }
    if (isPlaying())
        return;
    if (jukeboxPosition_ == noPosition)
        jukeboxPosition_ = 0;
    startNextSong(jukeboxPosition_);
}

// A song that turns out not to play is marked bad, and the choice is made again at
// once from the same position: no update passes in silence for it, and the song that
// played before it is still not repeated. Each failure marks one more song, so the
// tries are bounded by the number of songs.
void MusicSystem::startNextSong(int position)
{
    for (int tries = 0; tries < getSongCount(); ++tries) {
        const int song = position == noPosition ? chooseFirstSong() : chooseSongAfter(position);
        if (song == noSong)
            return;
        playSong(song, false);
        if (isPlaying())
            return;
    }
}

int MusicSystem::chooseFirstSong() const
{
    if (forcedSong_ != noSong)
        return isSongBad(forcedSong_) ? noSong : forcedSong_;
    const int count = static_cast<int>(jukebox_.size());
    const int start = randomInt(0, count);
    for (int i = 0; i < count; ++i) {
        const int position = (start + i) % count;
        if (isPlayable(position))
            return jukebox_[static_cast<size_t>(position)];
    }
    return noSong;
}

// Never the song at position while another can play: a random one of the others, or
// the next playable after it when that one is bad. The song at position itself only
// when it is the one song left.
int MusicSystem::chooseSongAfter(int position) const
{
    if (forcedSong_ != noSong)
        return isSongBad(forcedSong_) ? noSong : forcedSong_;
    const int count = static_cast<int>(jukebox_.size());
    if (count == 0)
        return noSong;
    const int others = count - 1;
    const int offset = randomInt(1, count);
    for (int i = 0; i < others; ++i) {
        const int candidate = (position + 1 + (offset - 1 + i) % others) % count;
        if (isPlayable(candidate))
            return jukebox_[static_cast<size_t>(candidate)];
    }
    return isPlayable(position) ? jukebox_[static_cast<size_t>(position)] : noSong;
}

bool MusicSystem::isPlayable(int position) const
{
    return !isSongBad(jukebox_[static_cast<size_t>(position)]);
}

// The last place the song is listed, or noPosition.
int MusicSystem::positionOf(int song) const
{
    const auto found = std::find(jukebox_.rbegin(), jukebox_.rend(), song);
    return found == jukebox_.rend() ? noPosition : static_cast<int>(jukebox_.rend() - found - 1);
}
