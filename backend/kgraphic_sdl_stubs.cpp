// Picture operations this back-end does not provide: each says so in the log.
#include "backend/kgraphic_sdl.h"

#include "backend/kptk.h"

// False tells the caller that nothing was loaded; the picture's own fields are not touched.
bool KGraphicSDL::loadPictureFromPtr(const unsigned char*, long, bool, bool, bool, int, int, int)
{
    KPTK::logText("!!!KGraphicSDL::loadPictureFromPtr stub.");
    return false;
}

// Like loadPictureFromPtr, ignores both buffers and reports failure.
bool KGraphicSDL::loadPictureWithMaskFromPtr(const unsigned char*, long, const unsigned char*, long, bool, bool, bool,
                                             int, int, int)
{
    KPTK::logText("!!!KGraphicSDL::loadPictureWithMaskFromPtr stub.");
    return false;
}

void KGraphicSDL::pollArray()
{
    KPTK::logText("!!!KGraphicSDL::pollArray stub.");
}

// The answer is the same for every picture, so a caller that polls it gets no cue to rebuild a
// target.
bool KGraphicSDL::isRenderTargetLost()
{
    KPTK::logText("!!!KGraphicSDL::isRenderTargetLost stub.");
    return false;
}

// Nothing is copied from the window, and false says so.
bool KGraphicSDL::grabBackBuffer(int, int, int)
{
    KPTK::logText("!!!KGraphicSDL::grabBackBuffer stub.");
    return false;
}

// Zero is a placeholder and not a size: a caller must not divide by it.
float KGraphicSDL::getSurfaceWidth()
{
    KPTK::logText("!!!KGraphicSDL::getSurfaceWidth stub.");
    return 0.0f;
}

float KGraphicSDL::getSurfaceHeight()
{
    KPTK::logText("!!!KGraphicSDL::getSurfaceHeight stub.");
    return 0.0f;
}

void KGraphicSDL::setAlphaOp(int, int)
{
    KPTK::logText("!!!KGraphicSDL::setAlphaOp stub.");
}

// Points of the shape drawer stay invisible.
void KGraphicSDL::plotPixel(float, float, float, float, float, float a)
{
    // Only a point that would have been visible is logged, matching the early return on zero alpha
    // in drawLine and fillRect.
    if (a > 0)
        KPTK::logText("!!!KGraphicSDL::plotPixel stub.");
}

void KGraphicSDL::blitRect(float, float, float, float, int, int, bool, bool)
{
    KPTK::logText("!!!KGraphicSDL::blitRect stub.");
}

// Draws nothing and never touches the mask picture, so a null one makes no difference here.
void KGraphicSDL::blitAlphaRectMaskedF(float, float, float, float, float, float, float, float, float, bool, bool, float,
                                       float, KGraphic*, int)
{
    KPTK::logText("!!!KGraphicSDL::blitAlphaRectMaskedF stub.");
}

// Dividing by 1 leaves a coordinate as it was, so callers can go on computing with the result.
float KGraphicSDL::get3dUDivider()
{
    KPTK::logText("!!!KGraphicSDL::get3dUDivider stub.");
    return 1.0f;
}

float KGraphicSDL::get3dVDivider()
{
    KPTK::logText("!!!KGraphicSDL::get3dVDivider stub.");
    return 1.0f;
}

void KGraphicSDL::blitSplicedRectFxF(float, float, float, float, float, float, float, float, bool, bool, float, float)
{
    KPTK::logText("!!!KGraphicSDL::blitSplicedRectFxF stub.");
}
