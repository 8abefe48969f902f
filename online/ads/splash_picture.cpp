/*
 * Turns downloaded bytes into a texture in stages, each of which can refuse: byte count, header,
 * decoding, then the texture itself. The old picture is released first and the new one is stored
 * only after the last stage, so a failure leaves the object empty. The size limit comes from the
 * current window's renderer, so a picture can be built only while a window is open.
 */
#include "online/ads/splash_picture.h"

#include "backend/kptk.h"
#include "backend/kwindow_sdl.h"

#include <stb/stb_image.h>

#include <SDL.h>

#include <algorithm>
#include <climits>

// One limit serves both sides, so the smaller counts: a renderer allowing 16384 x 8192 gives 8192.
int rendererTextureLimit()
{
    SDL_Renderer* renderer = KWindowSDL::current ? KWindowSDL::current->getRenderer() : nullptr;
    SDL_RendererInfo info;
    if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0)
        return 0;
    const int stated = std::min(info.max_texture_width, info.max_texture_height);
    return stated > 0 ? stated : SplashPicture::kMaxSide;
}

bool SplashPicture::headerAcceptable(const std::vector<unsigned char>& bytes, const std::string& name) const
{
    if (bytes.size() < kMinBytes) {
        KPTK::logText("Splash advertisement %s: the picture of %zu bytes is too small", name.c_str(), bytes.size());
        return false;
    }
    // stb_image takes the length as an int, so a larger size must not reach the cast below.
    if (bytes.size() > static_cast<size_t>(INT_MAX)) {
        KPTK::logText("Splash advertisement %s: the picture is too large", name.c_str());
        return false;
    }
    int width = 0, height = 0, channels = 0;
    if (!stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels)) {
        KPTK::logText("Splash advertisement %s: the picture is in no known format", name.c_str());
        return false;
    }
    // A renderer limit of 8192 gives 4096 here, one of 2048 stays 2048, and 0 means there is no
    // renderer.
    const int limit = std::min<int>(kMaxSide, rendererTextureLimit());
    if (limit == 0) {
        KPTK::logText("Splash advertisement %s: there is no window to show the picture in", name.c_str());
        return false;
    }
    if (width < 1 || height < 1 || width > limit || height > limit) {
        KPTK::logText("Splash advertisement %s: a picture of %d x %d is refused (at most %d x %d)", name.c_str(), width,
                      height, limit, limit);
        return false;
    }
    return true;
}

bool SplashPicture::build(const std::vector<unsigned char>& bytes, const std::string& name)
{
    release();
    if (!headerAcceptable(bytes, name))
        return false;
    // Image and graphic stay local until everything has succeeded; an early return frees them.
    auto image = std::make_unique<KImage>();
    if (!image->decodeMemory(bytes.data(), bytes.size()) || image->getWidth() < 1 || image->getHeight() < 1) {
        KPTK::logText("Splash advertisement %s: the picture could not be decoded: %s", name.c_str(), image->getError());
        return false;
    }
    // The decoder's own size is the one the texture takes, so it must pass as well.
    const int limit = std::min<int>(kMaxSide, rendererTextureLimit());
    if (image->getWidth() > limit || image->getHeight() > limit) {
        KPTK::logText("Splash advertisement %s: the decoded picture is larger than its header said", name.c_str());
        return false;
    }
    std::unique_ptr<KGraphicSDL> graphic(KPTK::newGraphic());
    if (!graphic ||
        !graphic->makePictureFromArray(image->getPixels(), image->getWidth(), image->getHeight(), true, true, 0, 0)) {
        KPTK::logText("Splash advertisement %s: the picture could not become a texture", name.c_str());
        return false;
    }
    graphic->setLinearFiltering(true);
    // The image is kept beside the texture because width and height read from it.
    image_ = std::move(image);
    graphic_ = std::move(graphic);
    return true;
}

void SplashPicture::release()
{
    // The texture goes before the image it was made from.
    graphic_.reset();
    image_.reset();
}
