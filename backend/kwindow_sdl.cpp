// Opening and closing the engine window.
#include "backend/kwindow_sdl.h"

#include "backend/engine_input.h"
#include "backend/kptk.h"
#include "backend/render_target_stack.h"

#include <SDL_mixer.h>

KWindowSDL* KWindowSDL::current = nullptr;
SDL_Texture* KWindowSDL::whiteTexture = nullptr;
bool KWindowSDL::vsyncWanted = false;

// Teardown runs from the dependent objects to the libraries: texture, renderer, OS window, mixer,
// then SDL. Destroying a renderer also frees its textures, so destroying the white texture
// afterwards would touch freed memory.
KWindowSDL::~KWindowSDL()
{
    KInput::closeAllControllers();
    if (current == this) {
        current = nullptr;
        // The white texture belongs to this window's renderer.
        if (whiteTexture)
            SDL_DestroyTexture(whiteTexture);
        whiteTexture = nullptr;
    }
    if (renderer_)
        SDL_DestroyRenderer(renderer_);
    if (sdlWindow_)
        SDL_DestroyWindow(sdlWindow_);
    renderer_ = nullptr;
    sdlWindow_ = nullptr;
    // Mix_CloseAudio has to pair with a successful Mix_OpenAudio, so it is skipped when the device
    // never opened.
    if (audioOpened_)
        Mix_CloseAudio();
    Mix_Quit();
    SDL_Quit();
}

bool KWindowSDL::openWindow(int width, int height, int, bool windowed, const char* title, int)
{
    // The test is on the OS window alone, so a window left without a renderer also refuses a
    // second opening. If SDL_CreateWindow itself failed, the call can be repeated.
    if (sdlWindow_) {
        KPTK::logText("KWindowSDL::openWindow: the window is already open");
        return false;
    }
    // The size is stored before anything is created, because scalePictureToWindow reads it while
    // the renderer is being set up.
    width_ = width;
    height_ = height;
    // SDL reads this hint when it creates a renderer, so it has to be set before the next step.
    applyVsyncHint();
    const bool opened = createWindowAndRenderer(width, height, windowed, title);
    if (opened)
        openAudio();
    // Also after a failure: the program goes on with this window and its input.
    current = this;
    makeWhiteTexture();
    clearRenderTargetStack();
    KInput::initInput();
    return opened;
}

void KWindowSDL::applyVsyncHint()
{
    if (SDL_SetHint(SDL_HINT_RENDER_VSYNC, vsyncWanted ? "1" : "0"))
        return;
    KPTK::logText(vsyncWanted ? "failed to enable vsync" : "failed to disable vsync");
}

bool KWindowSDL::createWindowAndRenderer(int width, int height, bool windowed, const char* title)
{
    // An 800x600 full-screen request on a 1920x1080 desktop without that mode gives a 1920x1080
    // window with the desktop flag, while width_ and height_ stay 800 and 600.
    const WindowShape shape = windowShapeFor(width, height, windowed);
    sdlWindow_ = SDL_CreateWindow(title ? title : "", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, shape.width,
                                  shape.height, SDL_WINDOW_SHOWN | shape.fullscreenFlag);
    if (!sdlWindow_) {
        KPTK::logText("Window could not be created! SDL_Error: %s\n", SDL_GetError());
        return false;
    }
    Uint32 rendererFlags = SDL_RENDERER_ACCELERATED;
    if (vsyncWanted)
        rendererFlags |= SDL_RENDERER_PRESENTVSYNC;
    renderer_ = SDL_CreateRenderer(sdlWindow_, -1, rendererFlags);
    if (!renderer_) {
        KPTK::logText("Renderer could not be created! SDL Error: %s\n", SDL_GetError());
        return false;
    }
    // Compared for equality, not with a bit test: SDL's desktop flag contains the bit of the plain
    // full-screen flag.
    scalePictureToWindow(shape.fullscreenFlag == SDL_WINDOW_FULLSCREEN_DESKTOP);
    return true;
}

// Without an audio device the game runs silent; the window still counts as open.
void KWindowSDL::openAudio()
{
    // Signed 16-bit stereo at 44100 Hz; a buffer of 2048 sample frames holds about 46 ms of sound.
    if (Mix_OpenAudio(44100, AUDIO_S16LSB, 2, 2048) < 0) {
        KPTK::logText("SDL_mixer could not initialize! SDL_mixer Error: %s\n", SDL_GetError());
        return;
    }
    audioOpened_ = true;
}

void KWindowSDL::makeWhiteTexture()
{
    // One 32-bit pixel with all bits set is opaque white whatever the channel order. The surface
    // is only a source for the texture and is freed right after the upload.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        KPTK::logText("Creating surface failed: %s", SDL_GetError());
        return;
    }
    *static_cast<Uint32*>(surface->pixels) = 0xFFFFFFFFu;
    whiteTexture = SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_FreeSurface(surface);
    if (!whiteTexture) {
        KPTK::logText("Unable to create white texture! SDL Error: %s\n", SDL_GetError());
        return;
    }
    // Nearest sampling keeps a fill solid up to its edges when the single pixel is stretched.
    SDL_SetTextureScaleMode(whiteTexture, SDL_ScaleModeNearest);
}

// Probing would need a second window, and deleting it would end SDL under the open
// one; the probe never reported acceleration anyway.
bool KWindowSDL::isHardwareAccelerated()
{
    if (!probeDone_) {
        probeResult_ = false;
        probeDone_ = true;
    }
    return probeResult_;
}
