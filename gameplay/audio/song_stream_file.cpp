/*
 * Builds a song's path, has the engine preload it at construction, and keeps a one-way flag for
 * songs that fail to play.
 */
#include "gameplay/audio/song_stream_file.h"

#include "backend/kptk.h"
#include "backend/ksound.h"

SongStreamFile::SongStreamFile(const std::string& soundsFolder, const std::string& name)
{
    KPTK::logText("SongStreamFile::SongStreamFile:  %s", name.c_str());
    path_ = soundsFolder + name;
    KPTK::logText("pathname:  %s", path_.c_str());
    KSound::preloadMusic(path_.c_str());
}

void SongStreamFile::markBad()
{
    // Repeated calls stop here, so a song is logged once.
    if (bad_)
        return;
    bad_ = true;
    KPTK::logText("MusicSystem: %s does not play; the jukebox leaves it out", path_.c_str());
}
