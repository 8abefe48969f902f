#pragma once
// A player of one animation definition: walks through its frames as game time passes.
// Sprites and tiles own one each; the definition belongs to the registry.
class AnimationDef;
class ImageMap;

namespace OGUI {
class Listener;
}

class Animation {
public:
    Animation() = default;
    // Starts def from its beginning. The listener, when there is one, hears once that a
    // non-looping animation has ended. A null def plays nothing.
    void init(OGUI::Listener* listener, AnimationDef* def);

    // One step of the frame timer's delta; the owner calls it once per frame.
    void update();

    // Of the current frame: null, 0 and no flips when there is none.
    ImageMap* getImageMap() const;
    int getCell() const;
    bool getFlipX() const;
    bool getFlipY() const;

    AnimationDef* getDef() const { return def_; }
    bool isFinished() const { return finished_; }
    int getFrame() const { return frame_; }
    // Seconds into the current cycle.
    double getTime() const { return time_; }

    void markNeeded(double size);

private:
    void advanceFrames();

    AnimationDef* def_ = nullptr;
    OGUI::Listener* listener_ = nullptr;
    double time_ = 0.0;
    int frame_ = 0;
    double frameStart_ = 0.0;
    bool finished_ = false;
};
