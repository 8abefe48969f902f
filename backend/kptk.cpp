/*
 * Formats log lines and creates the engine's windows and pictures. newWindow must come first: it
 * sets rendererType to 0, and until then newGraphic returns null. It also gives the text engine
 * newTextPage, so glyph pages come from the same picture factory.
 */
#include "backend/kptk.h"

#include "backend/kgraphic_sdl.h"
#include "backend/kwindow_sdl.h"
#include "platform/ktext_engine.h"

#include <SDL.h>

#include <cstdarg>
#include <cstdio>

int KPTK::rendererType = -1;

namespace {
char logBuffer[2048];

KGraphic* newTextPage()
{
    return KPTK::newGraphic();
}

// SDL_SetHint fails when, for instance, an environment variable already fixes the driver. SDL
// reads the hint when a renderer is created.
void hintRenderDriver(const char* name, const char* refusal)
{
    if (!SDL_SetHint(SDL_HINT_RENDER_DRIVER, name))
        KPTK::logText("%s", refusal);
}
} // namespace

void KPTK::logText(const char* format, ...)
{
    if (!format)
        return;
    va_list args;
    va_start(args, format);
    vsnprintf(logBuffer, sizeof logBuffer, format, args);
    va_end(args);
    logBuffer[sizeof logBuffer - 1] = 0;
    // As data, never as a format: file and player names may hold '%'.
    SDL_Log("%s", logBuffer);
}

void KPTK::enableLog(const char*, const char*, const char*, bool)
{
    SDL_Log("!!!KPTK::enableLog stub.");
}

KWindowSDL* KPTK::newWindow(int type)
{
    // Any other type leaves rendererType and the picture factory as they were.
    if (type != 0)
        return nullptr;
    rendererType = 0;
    // The text engine makes its glyph pages as the engine's own pictures.
    KTextEngine::setPictureFactory(&newTextPage);
    return new KWindowSDL();
}

void KPTK::setRenderDriver(int driver)
{
    if (driver == 0)
        hintRenderDriver("opengl", "render_driver opengl not supported");
    else if (driver == 1)
        hintRenderDriver("direct3d", "render_driver direct3d not supported");
}

KGraphicSDL* KPTK::newGraphic()
{
    if (rendererType != 0)
        return nullptr;
    return new KGraphicSDL;
}

void makeHiResName(char* out, std::size_t outSize, const char* path)
{
    if (!out || outSize == 0)
        return;
    if (!path)
        path = "";
    int folderLength = 0; // up to and including the last '/' or '\\'
    for (int i = 0; path[i]; ++i)
        if (path[i] == '/' || path[i] == '\\')
            folderLength = i + 1;
    // For "data/img/a.png" folderLength is 9, so the precision prints "data/img/", then the prefix
    // and "a.png". Without a separator it is 0 and the prefix comes first.
    std::snprintf(out, outSize, "%.*sipad3res_%s", folderLength, path, path + folderLength);
}
