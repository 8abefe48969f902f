#pragma once
// Temporary stand-in: the plain framed dialog the stand-ins for the victory, failure
// and pause windows share until those windows are built: a title, a short message
// and one or two buttons along the bottom. It takes every click while it holds the
// keyboard, so nothing reaches the screen beneath.
#include "framework/ui/listener.h"
#include "framework/ui/widgets/fancy_window.h"

#include <memory>
#include <string>
#include <vector>

namespace OGUI {
class TextBox;
class TextButton;
} // namespace OGUI

class StandInDialog : public OGUI::FancyWindow, public OGUI::Listener {
public:
    static constexpr int kWidth = 520;
    static constexpr int kHeight = 280;

    StandInDialog(const std::string& name, const std::string& title);
    ~StandInDialog() override;

    void setMessage(const std::string& text);
    std::string getMessage() const;
    // In the order added; null past the last.
    OGUI::TextButton* getButton(size_t index) const;

protected:
    // The buttons share the bottom of the dialog, left to right.
    OGUI::TextButton* addButton(const std::string& caption);
    // Gives up the keyboard and leaves with the transition.
    void close(OGUI::Transition* leaving);
    // The screens that follow a level paint the whole screen, so the frame is cleared.
    static void clearBehind();

private:
    void layOutButtons();

    std::unique_ptr<OGUI::TextBox> message_;
    std::vector<std::unique_ptr<OGUI::TextButton>> buttons_;
};
