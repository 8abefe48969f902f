#pragma once
// Turns a rate in events per second into whole events per step, carrying the fraction
// over so the counts add up to rate x elapsed time.

class RateCounter {
public:
    // The rate comes from data files: one that is not above 0 yields no events at all,
    // and one that is not a finite number is logged and treated as 0.
    explicit RateCounter(double rate);

    // Scales each step's time by a random factor from 0.2 to 1.8.
    void setJitter(bool on) { jitter_ = on; }
    // Events due in this step, from the frame timer's delta.
    int count();

private:
    double rate_;
    double carry_ = 0.0;
    bool jitter_ = false;
};
