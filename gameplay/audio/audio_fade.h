#pragma once
// A fade's clock: started with a duration, advanced by frame times, and done once the
// frame times reach the duration. It runs while its duration is above 0.

class AudioFade {
public:
    void start(double seconds);
    void cancel();
    // Frame times that are not a number or negative count as none.
    void advance(double seconds);

    bool isRunning() const { return duration_ > 0.0; }
    bool isDone() const;
    // How far the fade has come, 0..1.
    double progress() const;

private:
    double duration_ = 0.0;
    double elapsed_ = 0.0;
};
