#pragma once
// Temporary stand-in for a text label: holds its text; draws nothing until fonts exist.
#include "framework/window.h"

#include <string>

namespace OGUI {

class Label : public Window {
public:
    void setText(const std::string& text) { text_ = text; }
    const std::string& getText() const { return text_; }

private:
    std::string text_;
};

} // namespace OGUI
