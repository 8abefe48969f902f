#pragma once
// Collects what the program logs through SDL while it is alive.
#include <SDL_log.h>

#include <string>
#include <vector>

class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& lines() const { return lines_; }
    bool contains(const std::string& text) const; // any line containing text
    int count(const std::string& text) const;     // lines containing text
    void clear() { lines_.clear(); }

private:
    static void receive(void* self, int category, SDL_LogPriority priority, const char* message);
    std::vector<std::string> lines_;
    void* previousFn_ = nullptr;
    void* previousData_ = nullptr;
};
