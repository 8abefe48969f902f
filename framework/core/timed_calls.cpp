#include "framework/core/timed_calls.h"

#include "backend/kptk.h"
#include "framework/core/frame_timer.h"

#include <utility>

void TimedCalls::add(TimedCall* call, double delaySeconds)
{
    if (!call) {
        KPTK::logText("TimedCalls: no call given; nothing scheduled");
        return;
    }
    entries_.push_back(Entry{call, delaySeconds, 0.0});
}

void TimedCalls::cancel(TimedCall* call)
{
    for (Entry& entry : passing_)
        if (entry.call == call)
            entry.call = nullptr;
    for (auto it = entries_.begin(); it != entries_.end();)
        it = it->call == call ? entries_.erase(it) : it + 1;
}

void TimedCalls::update()
{
    // A firing call may add or cancel entries, or even ask for another update; the
    // entries of this pass are kept apart meanwhile and a nested update does nothing.
    if (updating_)
        return;
    updating_ = true;
    const double t = FrameTimer::instance()->delta();
    passing_ = std::move(entries_);
    entries_.clear();
    for (std::size_t i = 0; i < passing_.size(); ++i) {
        TimedCall* call = passing_[i].call;
        if (!call)
            continue;
        passing_[i].elapsed += t;
        if (passing_[i].delay <= passing_[i].elapsed) {
            passing_[i].call = nullptr;
            call->fire();
        }
    }
    // The entries that keep waiting stay ahead of the ones added while firing.
    std::vector<Entry> waiting;
    for (const Entry& entry : passing_)
        if (entry.call)
            waiting.push_back(entry);
    waiting.insert(waiting.end(), entries_.begin(), entries_.end());
    entries_ = std::move(waiting);
    passing_.clear();
    updating_ = false;
}
