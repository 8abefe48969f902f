#pragma once
// A message with one ok button, shown over the display settings. The ok button only
// raises a flag; the owner polls it and decides what follows.
#include "framework/ui/listener.h"
#include "framework/ui/widgets/fancy_window.h"

#include <memory>
#include <string>

namespace OGUI {
class TextBox;
class TextButton;
} // namespace OGUI

class NotifyOkWindow : public OGUI::FancyWindow, public OGUI::Listener {
public:
    static constexpr int kWidth = 440;
    static constexpr int kHeight = 240;

    NotifyOkWindow();
    ~NotifyOkWindow() override;

    void setText(const std::string& text);
    std::string getText() const { return text_; }
    bool wasOkClicked() const { return okClicked_; }
    OGUI::TextButton* getOkButton() const { return ok_.get(); }

    void buttonClicked(OGUI::Window* sender) override;
    void onShow() override;
    void draw() override;

private:
    std::unique_ptr<OGUI::TextButton> ok_;
    std::unique_ptr<OGUI::TextBox> message_;
    std::string text_;
    bool okClicked_ = false;
};
