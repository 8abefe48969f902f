#pragma once
// What a loop sound tells whoever holds one of its slots when that slot is taken from
// it by a stop, a request too quiet to keep it, or stopping all loops. A slot taken
// over by a louder user is not told: the old holder finds out on its next request.
class LoopSoundUser {
public:
    virtual ~LoopSoundUser() = default;
    virtual void onLoopSoundReleased(int channel) = 0;
};
