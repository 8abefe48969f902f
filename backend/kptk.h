#pragma once
// The engine's static entry points: the one log function of the whole program,
// the window and picture factories, the renderer-driver hint.
#include <cstddef>

class KWindowSDL;
class KGraphicSDL;

class KPTK {
public:
    // -1 until newWindow has made a window, then 0.
    static int rendererType;

    // printf-style; formatted into a 2048-byte buffer (cut at 2047 characters) and
    // handed to SDL_Log as data, so a '%' inside the finished text prints unchanged.
    static void logText(const char* format, ...)
#if defined(__GNUC__)
        __attribute__((format(printf, 1, 2)))
#endif
        ;
    static void enableLog(const char* path, const char* product, const char* version, bool flag);
    static KWindowSDL* newWindow(int rendererType);
    static void setRenderDriver(int driver);
    static KGraphicSDL* newGraphic();
};

// Writes the high-resolution variant of a picture path ("dir/ipad3res_name").
// The result is always terminated and never longer than outSize - 1 bytes.
void makeHiResName(char* out, std::size_t outSize, const char* path);
