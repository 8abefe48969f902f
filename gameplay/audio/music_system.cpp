/*
 * Streams one song at a time and handles its volume, its fade-out and the marking of bad songs.
 * Each update moves the fade first, which may stop the song, and then gives the jukebox its step,
 * so the next song can start in the same update. sound_ is null until a song is first played and
 * again after stop, while currentSong_ and jukeboxPosition_ keep their values through a stop.
 */
#include "gameplay/audio/music_system.h"

#include "backend/kptk.h"
#include "backend/ksound.h"
#include "framework/data/paths.h"
#include "gameplay/audio/audio_settings.h"
#include "gameplay/audio/song_stream_file.h"
#include "gameplay/audio/sound_levels.h"

#include <cstdio>

namespace {

// Index order is what the level start's forced song 0 refers to.
const std::vector<std::string> gameSongs = {"a.ogg", "c.ogg", "b.ogg"};
constexpr double fullVolume = 1.0;

// "song stream a" for "a.ogg".
std::string streamLine(const std::string& name)
{
    // A name without a dot is kept whole, since rfind then gives npos.
    return "song stream " + name.substr(0, name.rfind('.'));
}

} // namespace

MusicSystem::MusicSystem() : MusicSystem(Paths::instance()->soundsFolder(), gameSongs)
{
}

MusicSystem::MusicSystem(const std::string& soundsFolder, const std::vector<std::string>& songNames)
{
    KPTK::logText("MusicSystem::MusicSystem");
    KPTK::logText("setMusicVolumeFromOptions");
    // No sound exists yet, so this only stores the volume; playSong applies it to each new sound.
    setMusicVolumeFromOptions();
    KPTK::logText("create song streams");
    for (const std::string& name : songNames) {
        KPTK::logText("%s", streamLine(name).c_str());
        songs_.push_back(std::make_unique<SongStreamFile>(soundsFolder, name));
    }
    KPTK::logText("add jukeboxsongs");
    for (int song = 0; song < getSongCount(); ++song)
        jukebox_.push_back(song);
}

MusicSystem::~MusicSystem()
{
    KPTK::logText("MusicSystem::~MusicSystem");
}

void MusicSystem::playSong(int song, bool loop)
{
    KPTK::logText("MusicSystem::playSong");
    if (!isSong(song)) {
        KPTK::logText("MusicSystem::playSong: there is no song %d", song);
        return;
    }
    if (sound_) {
        KPTK::logText("isPlaying kSoundExists");
        // Both conditions count: a current song that has ended is started again. For a song still
        // playing the loop argument has no effect.
        if (sound_->isPlaying() && song == currentSong_) {
            KPTK::logText("song already playing");
            return;
        }
    } else {
        KPTK::logText("isPlaying kSoundExists doesn't exist - ok");
    }
    currentSong_ = song;
    jukeboxPosition_ = positionOf(song);

    // Destroyed before the new sound is made; assigning the new one directly would have both alive
    // for a moment.
    sound_.reset();
    KPTK::logText("create ksound");
    sound_ = std::make_unique<KSound>();
    applyVolume(fullVolume);
    KPTK::logText("songNum: %d", song);

    SongStreamFile& file = *songs_[static_cast<size_t>(song)];
    if (!sound_->loadStreamFromPtr(file.getPath().c_str()))
        KPTK::logText("ksound loadStreamFromPtr fail!!!");
    sound_->playMusic(loop);
    // A failed load is only logged above. Whether the song really plays decides if it is bad, and
    // the jukebox passes over songs with that mark.
    if (!sound_->isPlaying())
        file.markBad();
    // A fade begun for the previous song would otherwise go on and stop this one.
    fade_.cancel();
}

void MusicSystem::setJukeboxOn(bool on)
{
    jukeboxOn_ = on;
}

void MusicSystem::setForcedSong(int song)
{
    // noSong is in no list either, so it is refused here; clearForcedSong is the way to lift a
    // forced song.
    if (positionOf(song) == noPosition) {
        KPTK::logText("MusicSystem::setForcedSong: song %d is not in the jukebox; ignored", song);
        return;
    }
    forcedSong_ = song;
}

void MusicSystem::clearForcedSong()
{
    forcedSong_ = noSong;
}

void MusicSystem::setMusicVolume(double volume)
{
    KPTK::logText("setMusicVoluem:  %f", volume);
    volume_ = unitVolume(volume);
    applyVolume(fullVolume);
}

void MusicSystem::setMusicVolumeFromOptions()
{
    setMusicVolume(musicVolumeSetting());
}

void MusicSystem::fadeOut(double seconds)
{
    if (!(seconds > 0.0)) {
        stop();
        return;
    }
    fade_.start(seconds);
}

void MusicSystem::stop()
{
    KPTK::logText("MusicSystem::stop");
    if (sound_) {
        KPTK::logText("k sound exists");
        sound_->stopMusic();
        sound_.reset();
    } else {
        KPTK::logText("k sound doesn't exist!!!!");
    }
    fade_.cancel();
}

void MusicSystem::update(double seconds)
{
    updateFade(seconds);
    if (jukeboxOn_)
        jukeboxStep();
}

bool MusicSystem::isSongBad(int song) const
{
    return isSong(song) && songs_[static_cast<size_t>(song)]->isBad();
}

bool MusicSystem::isPlaying() const
{
    return sound_ && sound_->isPlaying();
}

void MusicSystem::applyVolume(double fadeFactor)
{
    if (sound_)
        sound_->setVolume(musicEngineVolume(fadeFactor, volume_));
}

void MusicSystem::updateFade(double seconds)
{
    // An idle fade has duration 0 and counts as done, so without this check each update would stop
    // the song.
    if (!fade_.isRunning())
        return;
    fade_.advance(seconds);
    // After 1 s of a 4 s fade the progress is 0.25 and the factor 0.75.
    applyVolume(1.0 - fade_.progress());
    if (fade_.isDone())
        stop();
}
