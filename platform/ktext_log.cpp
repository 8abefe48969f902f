/*
 * Formats a line into a 2048-byte buffer, cutting longer ones short, and prints it through
 * SDL_Log.
 */
#include "platform/ktext_log.h"

#include <SDL_log.h>

#include <cstdarg>
#include <cstdio>

void ktextLog(const char* format, ...)
{
    char line[2048];
    va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    line[sizeof line - 1] = 0;
    SDL_Log("%s", line);
}
