#pragma once
// One frame animation as "animationdefs.xml" defines it: a cycle time, whether it
// starts over after its last frame, and its frames, each a cell of an image map with
// its share of the cycle and its mirroring.
#include <vector>

class ImageMap;

struct AnimationFrame {
    ImageMap* imageMap = nullptr; // not owned; a frame without one shows nothing
    int cell = 0;
    double weight = 1.0; // relative duration; after normalising, the share of the cycle
    bool flipX = false;
    bool flipY = false;
};

class AnimationDef {
public:
    AnimationDef() = default;

    void addFrame(ImageMap* imageMap, int cell, double weight, bool flipX, bool flipY);
    void setTime(double seconds) { time_ = seconds; }
    void setLooping(bool on) { looping_ = on; }
    double getTime() const { return time_; }
    bool isLooping() const { return looping_; }

    int getFrameCount() const { return static_cast<int>(frames_.size()); }
    // Null for an index that is not a frame.
    const AnimationFrame* getFrame(int index) const;
    ImageMap* getFrameImageMap(int index) const;
    // Weight x cycle time; 0 for an index that is not a frame.
    double getFrameDuration(int index) const;
    // Of the first frame: null and 0 without frames.
    ImageMap* getFirstImageMap() const;
    int getFirstCell() const;

    // Turns the weights into shares that sum to 1. Weights that sum to nothing give
    // every frame the same share rather than a division by zero.
    void normaliseWeights();

    // Marks each frame's map as needed at the picture width at which its cell would be
    // size screen pixels wide, so the picture is loaded sharp enough. Each map is left
    // with the last of its frames' cells current.
    void markNeeded(double size);

private:
    double time_ = 1.0;
    bool looping_ = false;
    std::vector<AnimationFrame> frames_;
};
