#pragma once
// The back-end's pictures on the headless screen: pictures made from known pixels,
// kept until the test ends and always deleted before the window.
#include "backend/kgraphic_sdl.h"
#include "backend/kptk.h"
#include "tests/support/picture_files.h"
#include "tests/support/render_fixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

// Left half red, right half green on the top row; blue and yellow below.
inline Picture quadrants(int w, int h)
{
    Picture p(w, h, kRed);
    p.fill(w / 2, 0, w, h / 2, kGreen);
    p.fill(0, h / 2, w / 2, h, kBlue);
    p.fill(w / 2, h / 2, w, h, kYellow);
    return p;
}

class PictureTest : public RenderTest {
protected:
    void TearDown() override
    {
        pictures.clear();
        RenderTest::TearDown();
    }

    KGraphicSDL* newPicture()
    {
        pictures.emplace_back(KPTK::newGraphic());
        return pictures.back().get();
    }

    // A picture of the given pixels, nearest-neighbour so that every texel shows exactly.
    KGraphicSDL* pictureOf(const Picture& pixels)
    {
        KGraphicSDL* picture = newPicture();
        picture->setLinearFiltering(false);
        const std::vector<uint32_t> words = pixels.words();
        EXPECT_TRUE(picture->makePictureFromArray(words.data(), pixels.width, pixels.height, false, false));
        return picture;
    }

    std::vector<std::unique_ptr<KGraphicSDL>> pictures;
};
