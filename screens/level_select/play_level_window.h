#pragma once
// The play-level panel that opens over a menu when a level is picked: the level's
// name, and in the timed game the player's best time, its medal and the three medal
// times, in an endurance mode the best time alone; Play starts the level.
#include "framework/ui/listener.h"
#include "framework/ui/widgets/fancy_window.h"
#include "gameplay/records/medal_times.h"

#include <memory>
#include <string>

namespace OGUI {
class Graphic;
class TextButton;
} // namespace OGUI

class PlayLevelWindow : public OGUI::FancyWindow, public OGUI::Listener {
public:
    static constexpr int kWidth = 400;
    static constexpr int kTimedHeight = 310;
    static constexpr int kEnduranceHeight = 226;
    static constexpr int kCasualHeight = 190;
    // What a time that cannot be shown shows.
    static constexpr const char* kNoTime = "-";

    PlayLevelWindow();
    ~PlayLevelWindow() override;

    // 0 casual, 1 timed, 2 endurance: which lines show and how high the panel is.
    // Comes before setLevelFile, which reads it.
    void setMode(int mode);
    // The level's file in the levels folder; sets the title and the times.
    void setLevelFile(const std::string& file);
    void refreshTimes();
    // Loads the level; only when it loaded does the menu behind fade and the level
    // (or its opening comic) come up. A failed load is reported on the panel.
    virtual void play();
    // Fades the panel out.
    virtual void close();

    void draw() override;
    void buttonClicked(OGUI::Window* sender) override;

    // What the panel shows, for the menus and tests.
    const std::string& getLevelFile() const;
    // Any mode other than 1 and 2 is kept as 0.
    int getMode() const;
    OGUI::TextButton* getPlayButton() const;
    OGUI::Graphic* getMedalPicture() const;
    OGUI::Window* getTimesColumn() const;
    // The cell the medal picture was given, and whether it is the dimmed "no medal yet".
    const std::string& getMedalCell() const;
    bool isMedalDimmed() const;
    // "m:ss.cc" or kNoTime.
    const std::string& getBestTimeText() const;
    // Gold, silver or bronze (kNoTime for a level without medal times); "" for none.
    const std::string& getMedalTimeText(Medal medal) const;
    // Empty while there is nothing to tell.
    const std::string& getNotice() const;

private:
    struct Parts;
    // The children and state, private to the implementation.
    std::unique_ptr<Parts> parts_;

    void buildTimes();
    void showMedal(Medal medal);
    void showTimedResult();
    void showEnduranceResult();
    // The menu the panel opened over, by the mode; null (logged) when it is missing.
    OGUI::Window* menuBehind() const;
    void leaveMenu(OGUI::Window& menu);
};
