#pragma once
// One logo of the opening sequence: a cell of an image map that fades in, holds and
// fades out, drawn centred on the screen at its own pixel size. Its picture is loaded
// only from start to stop; a logo without a picture counts as done at once, so
// missing art never holds the player at the opening.
#include <string>

class ImageMap;

class LogoItem {
public:
    // The cell's top-left corner on the screen.
    struct Position {
        int x = 0;
        int y = 0;
    };

    // Leaves the logo without a picture (logged) when no map has that name.
    void setImage(const std::string& mapName, int cell);
    // Negative times count as 0.
    void setFadeInTime(double seconds);
    void setHoldTime(double seconds);
    void setFadeOutTime(double seconds);
    // Starting this logo starts the menu music.
    void setRestartsIntroLoop(bool restarts) { restartsIntroLoop_ = restarts; }

    // Loads the picture and starts the clock.
    void start();
    // Releases the picture.
    void stop();
    // One step of the clock; also asks for the screen to be cleared black this frame.
    void update();
    void draw();
    bool isDone() const;

    // Null when there is no picture to draw.
    ImageMap* getImageMap() const { return imageMap_; }
    double getAlpha() const { return alpha_; }
    double getElapsed() const { return elapsed_; }
    double getTotalTime() const { return fadeInTime_ + holdTime_ + fadeOutTime_; }
    // Centred on the screen; meaningful only while there is a picture.
    Position screenPosition() const;

private:
    double alphaAt(double seconds) const;

    ImageMap* imageMap_ = nullptr;
    int cell_ = 0;
    double fadeInTime_ = 0;
    double holdTime_ = 0;
    double fadeOutTime_ = 0;
    double elapsed_ = 0;
    double alpha_ = 0;
    bool restartsIntroLoop_ = false;
};
