#pragma once
// Delayed calls, advanced once per step by the application manager's update.
#include "framework/core/singleton.h"

#include <vector>

// Something to run once after a delay. The caller keeps ownership: the list never
// deletes it, so an owner that dies first must cancel it.
class TimedCall {
public:
    virtual void fire() = 0;
    virtual ~TimedCall() = default;
};

class TimedCalls : public Singleton<TimedCalls> {
public:
    // Fires call once at least delaySeconds of step time have passed. A null call is
    // logged and not scheduled.
    void add(TimedCall* call, double delaySeconds);
    // Takes every pending entry of call off the list, also from inside a firing call.
    void cancel(TimedCall* call);
    // Adds this step's delta to every entry and fires the due ones in list order; each
    // leaves the list as it fires. Entries added while firing wait for the next update.
    // A firing call must not destroy the list.
    void update();

    bool empty() const { return entries_.empty(); }
    int size() const { return static_cast<int>(entries_.size()); }

private:
    struct Entry {
        TimedCall* call;
        double delay;
        double elapsed;
    };

    std::vector<Entry> entries_;
    // The entries of the update in progress, so cancel can reach them.
    std::vector<Entry> passing_;
    bool updating_ = false;
};
