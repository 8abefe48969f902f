#pragma once
// The engine's sound interface and the listable base its sounds share.

class KSoundBase {
public:
    virtual ~KSoundBase() = default;
    virtual void playMusic(bool loop) = 0;
    virtual void stopMusic() = 0;
    virtual void initStream() = 0;
    virtual void pause() = 0;
};

class KObjectListable {
public:
    virtual ~KObjectListable() = default;
};
