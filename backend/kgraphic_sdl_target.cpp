// Pictures as render targets: drawing into a picture instead of the window.
#include "backend/kgraphic_sdl.h"

#include "backend/kgraphic_sdl_detail.h"
#include "backend/render_target_stack.h"

// The three flags are ignored. Target access is what lets SDL_SetRenderTarget accept the texture
// later, and isRenderTarget_ is set only once SDL has made it.
bool KGraphicSDL::makeRenderTarget(int width, int height, bool, bool, bool)
{
    freePicture();
    SDL_Texture* texture =
        SDL_CreateTexture(kgraphic::renderer(), SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!texture)
        return false;
    isRenderTarget_ = true;
    adoptTexture(texture, width, height);
    return true;
}

void KGraphicSDL::beginRenderToTarget()
{
    SDL_Texture* texture = usableTexture();
    SDL_Renderer* renderer = kgraphic::renderer();
    if (!isRenderTarget_ || !texture || !renderer)
        return;
    // Recorded before the switch, so that the matching endRenderToTarget has an entry to pop.
    pushRenderTarget(this);
    SDL_SetRenderTarget(renderer, texture);
}

void KGraphicSDL::endRenderToTarget()
{
    if (!isRenderTarget_)
        return;
    KGraphicSDL* top = popRenderTarget();
    // Drawing goes on in the picture popRenderTarget returned; null selects the window.
    if (SDL_Renderer* renderer = kgraphic::renderer())
        SDL_SetRenderTarget(renderer, top ? top->usableTexture() : nullptr);
}
