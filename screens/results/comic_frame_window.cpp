/*
 * Holds and draws one comic page, loading its picture on demand and dropping it once a transition
 * ends with the page hidden.
 */
#include "screens/results/comic_frame_window.h"

#include "backend/kptk.h"
#include "framework/data/paths.h"
#include "framework/gfx/chunked_picture.h"
#include "gameplay/settings/options.h"
#include "screens/dialog_rules.h"

ComicFrameWindow::ComicFrameWindow()
{
    dialog_rules::placeAbsolute(*this, OGUI::Anchor::Left, OGUI::Anchor::Top, 0, 0);
    setSize(kWidth, kHeight);
    // The arrow lies over the page on a small screen; the page must never take its click.
    setIgnoreMouse(true);
    setVisible(false);
}

ComicFrameWindow::~ComicFrameWindow() = default;

void ComicFrameWindow::showPage(const std::string& name)
{
    // Freeing the old picture first keeps two full-screen pictures from being held by one page at
    // once, and leaves the page blank if the name is empty.
    picture_.reset();
    if (name.empty()) {
        KPTK::logText("Comic: a page has no picture; it shows blank");
        return;
    }
    picture_ = std::make_unique<ChunkedPicture>();
    picture_->addImage(Paths::instance()->graphicsFolder(), name);
}

void ComicFrameWindow::freePicture()
{
    picture_.reset();
}

void ComicFrameWindow::onTransitionFinished(bool visibleAtEnd)
{
    OGUI::Window::onTransitionFinished(visibleAtEnd);
    // A page that has just faded in ends visible and keeps its picture.
    if (!visibleAtEnd)
        freePicture();
}

void ComicFrameWindow::draw()
{
    if (picture_) {
        const Options& options = *Options::instance();
        const auto alpha = static_cast<float>(getEffectiveAlpha());
        // A small screen gets the picture stretched to the layout's size; elsewhere it is drawn
        // unscaled.
        if (options.isSmallScreen())
            picture_->drawScaled(getScreenLeft(), getScreenTop(), options.getLayoutWidth(), options.getLayoutHeight(),
                                 alpha);
        else
            picture_->draw(getScreenLeft(), getScreenTop(), alpha);
    }
    OGUI::Window::draw();
}
