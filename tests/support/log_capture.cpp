/*
 * Swaps SDL's log output for one that stores each message as a line, and puts the previous output
 * back on destruction.
 */
#include "tests/support/log_capture.h"

#include <SDL.h>

LogCapture::LogCapture()
{
    SDL_LogOutputFunction fn = nullptr;
    SDL_LogGetOutputFunction(&fn, &previousData_);
    previousFn_ = reinterpret_cast<void*>(fn);
    SDL_LogSetOutputFunction(&LogCapture::receive, this);
}

// Captures that overlap must end in reverse order, or an outdated output is restored.
LogCapture::~LogCapture()
{
    SDL_LogSetOutputFunction(reinterpret_cast<SDL_LogOutputFunction>(previousFn_), previousData_);
}

void LogCapture::receive(void* self, int, SDL_LogPriority, const char* message)
{
    static_cast<LogCapture*>(self)->lines_.emplace_back(message ? message : "");
}

bool LogCapture::contains(const std::string& text) const
{
    return count(text) > 0;
}

// A line holding the text twice counts once.
int LogCapture::count(const std::string& text) const
{
    int n = 0;
    for (const auto& line : lines_)
        if (line.find(text) != std::string::npos)
            ++n;
    return n;
}
