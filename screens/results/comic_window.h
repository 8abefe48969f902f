#pragma once
// The comic "comicwindow" that some levels tell before play and the last level tells
// after its victory: one full-screen page at a time, the next fading in over the last
// when the player clicks the big arrow. After the last page the opening comic hands
// over to the play screen, which starts, and the end comic to the credits.
//
// The pages come from the level the play screen holds. Whoever shows the window sets
// the play screen and which comic to tell, then gives it the keyboard, which starts
// the comic at its first page.
#include "framework/ui/listener.h"
#include "framework/ui/window.h"
#include "gameplay/play/game_window_screens.h"

#include <memory>
#include <string>
#include <vector>

class ComicFrameWindow;

namespace OGUI {
class FancyWindow;
class GraphicButton;
} // namespace OGUI

class ComicWindow : public OGUI::Window, public OGUI::Listener, public ComicScreen {
public:
    static constexpr double kPageSeconds = 0.5;
    // The arrow's size on a small screen; elsewhere it takes its picture's size.
    static constexpr int kSmallArrowSize = 70;

    ComicWindow();
    ~ComicWindow() override;

    void setGameWindow(GameWindow* play) override { play_ = play; }
    void setEndComic(bool end) override { endComic_ = end; }
    bool isEndComic() const { return endComic_; }

    // One page shows and nothing moves: only then does the arrow take a click.
    bool isSettled() const;
    int getPageIndex() const { return pageIndex_; }
    // The page in front: the one shown, or the one fading in.
    const ComicFrameWindow* getCurrentFrame() const { return current_; }
    OGUI::GraphicButton* getArrowButton() const { return arrow_.get(); }
    // Null unless the screen is larger than the comic.
    OGUI::FancyWindow* getBorder() const { return border_.get(); }

    void onTransitionFinished(bool visibleAtEnd) override;
    void update() override;
    bool containsPoint(int px, int py) const override;
    bool containsRelativePoint(double rx, double ry) const override;
    void draw() override;
    void onFocusGained() override;
    void buttonClicked(OGUI::Window* sender) override;

private:
    void buildArrow();
    void buildBorder();
    // The pages of the comic being told; none without a play screen or level.
    const std::vector<std::string>& pages() const;
    void loadPage(ComicFrameWindow& frame) const;
    void turnPage();
    void finish();
    void startLevel();
    static void showCredits(OGUI::Transition& leaving);

    std::unique_ptr<ComicFrameWindow> frameA_;
    std::unique_ptr<ComicFrameWindow> frameB_;
    std::unique_ptr<OGUI::GraphicButton> arrow_;
    std::unique_ptr<OGUI::FancyWindow> border_;
    // The page shown, or the one fading in.
    ComicFrameWindow* current_ = nullptr;
    // Not owned.
    GameWindow* play_ = nullptr;
    bool endComic_ = false;
    int pageIndex_ = 0;
};
