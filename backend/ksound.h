#pragma once
// A sound on SDL_mixer: either a sample (a Mix_Chunk played on one of 16 mixer
// channels) or a reference to a preloaded music stream (SDL_mixer's one music channel).
// Music files are preloaded once into 20 slots and selected by path.
#include "backend/kobject_base.h"
#include "backend/ksound_base.h"

#include <string>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

class KSound : public KSoundBase, public KObjectListable, public KObjectBase {
public:
    static constexpr int kChannelCount = 16;
    static constexpr int kMusicSlotCount = 20;

    KSound();
    ~KSound() override;
    KSound(const KSound&) = delete;
    KSound& operator=(const KSound&) = delete;

    // Loads the music file into the first free slot; slots are never freed.
    static void preloadMusic(const char* path);
    static int preloadedMusicCount(); // occupied slots, failed loads included

    // Selects the preloaded stream of exactly this path.
    bool loadStreamFromPtr(const char* path);
    // WAV or Ogg Vorbis by content. volume and flag are not used.
    bool loadSampleFile(const char* path, int volume, bool loop, bool flag);

    void setVolume(int percent);
    void playSample();
    void stopSample();
    bool isPlaying();

    void playMusic(bool loop) override;
    void stopMusic() override;
    void initStream() override;
    void pause() override;

    const std::string& getName() const { return name_; }
    float getVolume() const { return volume_; }
    int getChannel() const; // -1 when the sample holds no channel

private:
    static void setUpMixer();
    // SDL_mixer calls it on its audio thread, and on ours from inside halting and freeing.
    static void onChannelFinished(int channel);

    bool isPlayingMusic() const;
    int ownedChannel(); // our channel while the table still says it is ours
    void releaseChannel(int channel);
    void releaseChunk();
    int mixerVolume() const { return static_cast<int>(volume_ * 128.0f); }

    std::string name_ = "no name";
    bool loop_ = false;
    float volume_ = 1.0f;
    Mix_Music* music_ = nullptr; // belongs to the preload table
    Mix_Chunk* chunk_ = nullptr;
    int channel_ = -1; // guarded by the channel table's lock
};
