#pragma once
// The video settings: the resolutions the desktop offers and boxes for full screen,
// 32-bit colour, classic graphics and vertical sync. Most choices are saved for the
// next start, and the window then says a restart is needed before it closes; the
// graphics style and, when the chosen resolution is the one in use, full screen take
// effect at once.
#include "framework/ui/listener.h"
#include "framework/ui/widgets/fancy_window.h"
#include "gameplay/settings/display_mode_list.h"

#include <memory>
#include <string>

class NotifyOkWindow;
namespace OGUI {
class CheckBox;
class GroupBox;
class ListBox;
class TextButton;
} // namespace OGUI

class DisplayWindow : public OGUI::FancyWindow, public OGUI::Listener {
public:
    static constexpr int kWidth = 680;
    static constexpr int kHeight = 500;

    DisplayWindow();
    ~DisplayWindow() override;

    // 1 opened from the main menu, 0 from the pause menu.
    void setReturnMode(int mode) { returnMode_ = mode; }
    int getReturnMode() const { return returnMode_; }

    void fillResolutionList(bool windowed);
    void updateColourDepthBox();
    // Writes the choices into the saved display set and saves the options.
    void applyToOptions();

    bool isRestartNeeded() const { return restartNeeded_; }
    const DisplayModeList::Modes& getModes() const { return modes_; }

    OGUI::TextButton* getOkButton() const { return ok_.get(); }
    OGUI::ListBox* getResolutionList() const { return list_.get(); }
    OGUI::CheckBox* getColourBox() const { return colour32_.get(); }
    OGUI::CheckBox* getClassicBox() const { return classic_.get(); }
    OGUI::CheckBox* getFullscreenBox() const { return fullscreen_.get(); }
    OGUI::CheckBox* getVsyncBox() const { return vsync_.get(); }
    NotifyOkWindow* getNotice() const { return notice_.get(); }

    void buttonClicked(OGUI::Window* sender) override;
    void selectionChanged(OGUI::ListBox* sender, int index) override;
    void onShow() override;
    void update() override;
    void draw() override;
    void onTransitionFinished(bool visibleAtEnd) override;

private:
    void buildChildren();
    void addModeRows(const DisplayModeList::Modes& source);
    void selectSavedSize();
    void selectNearestSize();
    void fullscreenClicked();
    void switchRunningWindow(bool full);
    void confirm();
    void showNotice(const std::string& text, bool closeAfter);
    void close();
    const DisplayMode* selectedMode() const;

    std::unique_ptr<OGUI::TextButton> ok_;
    std::unique_ptr<OGUI::GroupBox> resolutionBox_;
    std::unique_ptr<OGUI::ListBox> list_;
    std::unique_ptr<OGUI::CheckBox> colour32_;
    std::unique_ptr<OGUI::CheckBox> customCursor_;
    std::unique_ptr<OGUI::CheckBox> classic_;
    std::unique_ptr<OGUI::CheckBox> fullscreen_;
    std::unique_ptr<OGUI::CheckBox> vsync_;
    std::unique_ptr<NotifyOkWindow> notice_;
    DisplayModeList::Modes modes_;
    bool restartNeeded_ = false;
    bool levelRestartNeeded_ = false;
    // The notice's ok also closes this window, except after a failed switch.
    bool closeAfterNotice_ = true;
    int returnMode_ = 1;
};
