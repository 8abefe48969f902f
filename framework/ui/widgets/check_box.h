#pragma once
// A labelled tick box: a box picture, a check mark over it while ticked and a
// one-line caption to its right. It listens to its own button part, flips the mark on
// every click and passes each report on to the owner's listener; the owner reads the
// new value during the click. Style 1 is small, any other value big.
#include "framework/ui/listener.h"
#include "framework/ui/widgets/button.h"

#include <string>

class ImageCell;

namespace OGUI {

class CheckBox : public Button, public Listener {
public:
    enum Style : int { Big = 0, Small = 1 };

    explicit CheckBox(int style);
    ~CheckBox() override;

    void update() override;
    void draw() override;

    // The mark, not the button state.
    bool isToggledOn() const override;
    // Sets the mark without a report and without touching the button state.
    void setToggled(bool v) override;
    // The owner's listener, not owned; the button part keeps reporting to the box.
    void setListener(Listener* l) override;

    void buttonPressed(Window* sender) override;
    void buttonClicked(Window* sender) override;
    void buttonRepeat(Window* sender) override;

    // The size follows at the next update.
    void setText(const std::string& text) { label_ = text; }
    std::string getText() const { return label_; }
    int getStyle() const { return style_; }

protected:
    // The box cell's size; 0 by 0 while the art lacks it.
    int boxWidth() const;
    int boxHeight() const;

    int style_;
    const ImageCell* boxCell_ = nullptr;
    const ImageCell* checkCell_ = nullptr;
    float labelColour_[4] = {0, 0, 0, 1};
    int gap_ = 4;
    bool ticked_ = false;
    Listener* outerListener_ = nullptr;
    std::string label_;
};

} // namespace OGUI
