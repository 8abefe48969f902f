#pragma once
// The level music: three songs streamed through the mixer's one music channel. While
// the jukebox is on it starts a song whenever none plays, chosen at random but never
// the song that played last; a forced song is played again and again instead.
// Advanced once per application update, after the intro loop.
#include "framework/core/singleton.h"
#include "gameplay/audio/audio_fade.h"

#include <memory>
#include <string>
#include <vector>

class KSound;
class SongStreamFile;

class MusicSystem : public Singleton<MusicSystem> {
public:
    static constexpr int noSong = -1;

    // The game's songs "a.ogg", "c.ogg" and "b.ogg" of the sounds folder, at the
    // settings' music volume.
    MusicSystem();
    // Other songs of another folder, for tests and tools.
    MusicSystem(const std::string& soundsFolder, const std::vector<std::string>& songNames);
    ~MusicSystem();
    MusicSystem(const MusicSystem&) = delete;
    MusicSystem& operator=(const MusicSystem&) = delete;

    // Starts the song from its beginning unless it is the one playing.
    void playSong(int song, bool loop);
    // Turning it on while nothing plays starts a song at the next update; turning it
    // off lets a playing song finish or be faded out.
    void setJukeboxOn(bool on);
    // Only a song of the jukebox can be forced.
    void setForcedSong(int song);
    void clearForcedSong();

    void setMusicVolume(double volume);
    void setMusicVolumeFromOptions();

    // The volume falls to silence over the time, then the song stops; at once for 0.
    void fadeOut(double seconds);
    void stop();
    void update(double seconds);

    int getCurrentSong() const { return currentSong_; }
    int getForcedSong() const { return forcedSong_; }
    int getSongCount() const { return static_cast<int>(songs_.size()); }
    bool isSongBad(int song) const;
    bool isPlaying() const;
    // The engine sound of the song now selected, or null.
    const KSound* getEngineSound() const { return sound_.get(); }

private:
    // A place in the jukebox list, which holds song indexes.
    static constexpr int noPosition = -1;

    bool isSong(int song) const { return song >= 0 && song < getSongCount(); }
    void applyVolume(double fadeFactor);
    void updateFade(double seconds);
    // music_jukebox.cpp
    void jukeboxStep();
    void startNextSong(int position);
    int chooseFirstSong() const;
    int chooseSongAfter(int position) const;
    bool isPlayable(int position) const;
    int positionOf(int song) const;

    std::unique_ptr<KSound> sound_;
    std::vector<std::unique_ptr<SongStreamFile>> songs_;
    std::vector<int> jukebox_;
    int currentSong_ = noSong;
    int jukeboxPosition_ = noPosition;
    int lastJukeboxPosition_ = noPosition;
    int forcedSong_ = noSong;
    bool jukeboxOn_ = false;
    double volume_ = 1.0;
    AudioFade fade_;
};
