// The render state of a picture: filtering, blending, wrap, colour and the flags that
// act at the next load.
#include "backend/kgraphic_sdl.h"

#include "backend/kgraphic_sdl_detail.h"

uint8_t KGraphicSDL::colourByte(float value)
{
    return kgraphic::effectiveAlphaByte(value);
}

void KGraphicSDL::setColorKey(bool on, uint8_t r, uint8_t g, uint8_t b)
{
    colourKeyOn_ = on;
    colourKey_ = on ? r * 65536 + g * 256 + b : 0;
}

void KGraphicSDL::setOptionFlag(bool flag)
{
    optionFlag_ = flag;
}

void KGraphicSDL::setMipmapping(bool on)
{
    mipmapping_ = on;
}

void KGraphicSDL::setDoubleSize(bool on)
{
    doubleSize_ = on;
}

void KGraphicSDL::setRetainFlag()
{
    retainFlag_ = true;
}

void KGraphicSDL::setLinearFiltering(bool on)
{
    if (on == linearFiltering_)
        return;
    linearFiltering_ = on;
    applyScaleMode();
}

// Only loadPicture applies a blend mode chosen before the load.
void KGraphicSDL::setAlphaMode(int mode)
{
    if (mode == alphaMode_)
        return;
    alphaMode_ = mode;
    if (mode == 0)
        blendMode_ = SDL_BLENDMODE_ADD;
    else if (mode == 1)
        blendMode_ = SDL_BLENDMODE_BLEND;
    if (SDL_Texture* texture = usableTexture())
        SDL_SetTextureBlendMode(texture, static_cast<SDL_BlendMode>(blendMode_));
}

// SDL's textures have no wrap mode of their own; the draws read it from the picture.
void KGraphicSDL::setTextureWrap(int mode)
{
    wrapMode_ = mode;
}

void KGraphicSDL::setBlitColor(float r, float g, float b, float a)
{
    blitAlpha_ = a >= 1.0f ? 1.0f : (a > 0.0f ? a : 0.0f);
    red_ = colourByte(r);
    green_ = colourByte(g);
    blue_ = colourByte(b);
    alphaByte_ = static_cast<uint8_t>(blitAlpha_ * 255.999f);
}

void KGraphicSDL::resetBlitColor()
{
    red_ = green_ = blue_ = 255;
    alphaByte_ = 255;
    blitAlpha_ = 1.0f;
}

void KGraphicSDL::storeEffectiveAlpha(float alpha)
{
    alphaByte_ = kgraphic::effectiveAlphaByte(alpha * blitAlpha_);
}
