#pragma once
// Temporary stand-in for the multi-line text box used as the message box.
#include "framework/window.h"

#include <string>

namespace OGUI {

class TextBox : public Window {
public:
    TextBox(int horizontalAlign, int verticalAlign) {}
    void setText(const std::string& text) { text_ = text; }
    const std::string& getText() const { return text_; }

private:
    std::string text_;
};

} // namespace OGUI
