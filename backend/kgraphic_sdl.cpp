// A picture's texture: who made it, when it is still valid, how it is released.
#include "backend/kgraphic_sdl.h"

#include "backend/kgraphic_sdl_detail.h"
#include "backend/render_target_stack.h"

KGraphicSDL::~KGraphicSDL()
{
    freePicture();
}

// Deleting the window destroys its renderer and every texture with it; a picture
// that outlives it must not hand the dead handle back to SDL.
SDL_Texture* KGraphicSDL::usableTexture() const
{
    if (!texture_ || !KWindowSDL::current || textureEpoch_ != rendererEpoch())
        return nullptr;
    return texture_;
}

void KGraphicSDL::adoptTexture(SDL_Texture* texture, int pixelWidth, int pixelHeight)
{
    texture_ = texture;
    textureEpoch_ = rendererEpoch();
    pixelWidth_ = static_cast<float>(pixelWidth);
    pixelHeight_ = static_cast<float>(pixelHeight);
    width_ = pixelWidth_ / scale_;
    height_ = pixelHeight_ / scale_;
    applyScaleMode();
}

void KGraphicSDL::applyScaleMode()
{
    if (SDL_Texture* texture = usableTexture())
        SDL_SetTextureScaleMode(texture, linearFiltering_ ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
}

void KGraphicSDL::freePicture()
{
    // A picture being drawn into hands the renderer back to the target below it.
    if (forgetRenderTarget(this)) {
        if (SDL_Renderer* renderer = kgraphic::renderer()) {
            KGraphicSDL* below = topRenderTarget();
            SDL_SetRenderTarget(renderer, below ? below->usableTexture() : nullptr);
        }
    }
    if (SDL_Texture* texture = usableTexture())
        SDL_DestroyTexture(texture);
    texture_ = nullptr;
    // It has left the target stack above, so a later endRenderToTarget must not pop another.
    isRenderTarget_ = false;
    pixelWidth_ = pixelHeight_ = 0;
    width_ = height_ = 0;
}
