/*
 * Keeps one lazily made object that owns its font and draws the text near the bottom of the
 * screen. destroy deletes it and clears the pointer, so a later instance call makes a new one.
 */
#include "gameplay/loading_text.h"

#include "framework/gfx/font.h"
#include "framework/gfx/fonts.h"
#include "gameplay/settings/options.h"

namespace {
LoadingText* theText = nullptr;
}

LoadingText* LoadingText::instance()
{
    if (!theText)
        theText = new LoadingText;
    return theText;
}

void LoadingText::destroy()
{
    delete theText;
    theText = nullptr;
}

LoadingText::LoadingText() : font_(Fonts::createBigFont())
{
}

LoadingText::~LoadingText() = default;

void LoadingText::draw(float r, float g, float b)
{
    // Without a font nothing is drawn.
    if (!font_)
        return;
    const int width = Options::instance()->getScreenWidth();
    const int height = Options::instance()->getScreenHeight();
    font_->setColour(r, g, b, 1.0);
    const int centre = width / 2;
    font_->drawCentred(text_, centre, centre, height - 84);
}
