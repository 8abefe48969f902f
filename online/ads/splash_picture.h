#pragma once
// The downloaded advertisement picture, from bytes to texture. The bytes come from the
// network, so the picture's header is read first and the pixels are decoded only when
// it announces a size the advertisement may have; nothing is ever written to disk.
#include "backend/kgraphic_sdl.h"
#include "platform/kimage.h"

#include <memory>
#include <string>
#include <vector>

class SplashPicture {
public:
    // A smaller file holds no advertisement worth showing.
    static constexpr size_t kMinBytes = 4096;
    static constexpr int kMaxSide = 4096;

    // False, with a log line naming the advertisement, when the bytes do not make a
    // picture; the picture is then empty.
    bool build(const std::vector<unsigned char>& bytes, const std::string& name);
    void release();

    KGraphicSDL* graphic() const { return graphic_.get(); }
    int width() const { return image_ ? image_->getWidth() : 0; }
    int height() const { return image_ ? image_->getHeight() : 0; }

private:
    bool headerAcceptable(const std::vector<unsigned char>& bytes, const std::string& name) const;

    std::unique_ptr<KImage> image_;
    std::unique_ptr<KGraphicSDL> graphic_;
};

// The largest texture side of the open window's renderer; 0 when there is no renderer,
// and kMaxSide when the renderer states no limit.
int rendererTextureLimit();
