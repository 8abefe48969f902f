// The window operations this back-end does not provide, and its plain settings.
#include "backend/kwindow_sdl.h"

#include "backend/kpixel_shader.h"
#include "backend/kptk.h"

#include <cstring>

void KWindowSDL::setIdleTimerDisabled(bool)
{
    KPTK::logText("!!!KWindowSDL::setIdleTimerDisabled stub.");
}

void KWindowSDL::setFixedAspectRatio(bool)
{
    KPTK::logText("!!!KWindowSDL::setFixedAspectRatio stub.");
}

void KWindowSDL::setRequirements(int)
{
    KPTK::logText("!!!KWindowSDL::setRequirements stub.");
}

void KWindowSDL::setTitle(const char*)
{
    KPTK::logText("!!!KWindowSDL::setTitle stub.");
}

void KWindowSDL::terminate()
{
    // Unlike its neighbours this one has an effect: it raises the same flag as SDL_QUIT. The
    // window stays open until the object is deleted.
    KPTK::logText("!!!KWindowSDL::terminate stub.");
    quitRequested_ = true;
}

void KWindowSDL::minimize()
{
    KPTK::logText("!!!KWindowSDL::minimize stub.");
}

void KWindowSDL::restore()
{
    KPTK::logText("!!!KWindowSDL::restore stub.");
}

void KWindowSDL::begin3d()
{
    // The logged prefix of the 3D calls is not this class's name, so search a log for the method
    // name.
    KPTK::logText("!!!KGraphicCocos::begin3d stub.");
}

void KWindowSDL::set3dMatrix(const Matrix4&)
{
    KPTK::logText("!!!KGraphicCocos::set3dMatrix stub.");
}

void KWindowSDL::set3dAmbientLight(float, float, float, float)
{
    KPTK::logText("!!!KGraphicCocos::set3dAmbientLight stub.");
}

void KWindowSDL::set3dLight(int, bool)
{
    KPTK::logText("!!!KGraphicCocos::set3dLight stub.");
}

void KWindowSDL::set3dMatColor(float, float, float, float)
{
    KPTK::logText("!!!KGraphicCocos::set3dMatColor stub.");
}

void KWindowSDL::end3d()
{
    KPTK::logText("!!!KGraphicCocos::end3d stub.");
}

bool KWindowSDL::saveBackBuffer(const char*)
{
    KPTK::logText("!!!KWindowSDL::saveBackBuffer stub.");
    // Tells the caller that no picture was written.
    return false;
}

void KWindowSDL::setPixelShader(KPixelShader* shader)
{
    // The pointer is kept although drawing is not changed by it, because forwardToPixelShader
    // hands values to this shader. Null clears it.
    pixelShader_ = shader;
    KPTK::logText(shader ? "!!!KPixelShaderSDL::setPixelShader stub." : "!!!KPixelShaderSDL::clearPixelShader stub.");
}

void KWindowSDL::forwardToPixelShader(int a, int b)
{
    // Without a shader the values are dropped, not saved for a later one.
    if (pixelShader_)
        pixelShader_->receiveValues(a, b);
}

void KWindowSDL::getStoredText(char* buffer, int size)
{
    if (!buffer || size <= 0)
        return;
    // strncpy adds no terminator when the text fills the buffer, so the last byte is set by hand.
    // A size of 4 turns "abcdef" into "abc".
    std::strncpy(buffer, storedText_, static_cast<std::size_t>(size));
    buffer[size - 1] = 0;
}

bool KWindowSDL::getStoredPair(int* a, int* b)
{
    // Either pointer may be null, and both outputs receive the same value.
    if (a)
        *a = storedPairValue_;
    if (b)
        *b = storedPairValue_;
    return true;
}

void KWindowSDL::setFixedStep(bool on, int stepMs, int maxUpdatesPerRender)
{
    // The step and the limit are stored even when on is false, so the getters report them in
    // either case.
    fixedStepOn_ = on;
    fixedStepMs_ = stepMs;
    maxUpdatesPerRender_ = maxUpdatesPerRender;
}

void KWindowSDL::resetFrameTiming()
{
    frameTimingA_ = -1;
    frameTimingB_ = 0;
    frameDurationMs_ = 0.0;
}

double KWindowSDL::getFrameDurationMs()
{
    // After a reset the stored duration is 0, and the caller gets 1000/60 ms, one frame at 60 Hz.
    // The result is therefore positive in every case.
    return frameDurationMs_ > 0.0 ? frameDurationMs_ : 16.666666666666668;
}

void KWindowSDL::leaveFullscreenIfFlagged()
{
    if (!fullscreenLeavePending_)
        return;
    // Whether SDL really left full screen is not consulted; the flag below records that it was
    // asked to.
    setFullscreen(false);
    leftFullscreen_ = true;
}
