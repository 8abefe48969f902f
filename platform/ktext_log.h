#pragma once
// Log lines of the text engine. The platform lies below the engine back-end and cannot
// reach its log function, so it hands finished lines to SDL_Log the same way: as data
// behind "%s", so that a '%' in a file name prints unchanged.
void ktextLog(const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 1, 2)))
#endif
    ;
