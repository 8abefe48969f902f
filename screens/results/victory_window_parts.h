#pragma once
// The victory window's children, shared by the files that build it, count up and
// draw it.
#include "framework/ui/label.h"
#include "framework/ui/widgets/graphic.h"
#include "framework/ui/widgets/graphic_group_box.h"
#include "framework/ui/widgets/text_button.h"
#include "screens/results/victory_window.h"

namespace victory_parts {
// The plain frame with a flat middle.
constexpr int kPlainGroupBox = 0;
} // namespace victory_parts

struct VictoryWindow::Parts {
    OGUI::Label timeCaption;
    OGUI::Label eatenCaption;
    OGUI::Label timeValue;
    OGUI::Label eatenValue;
    OGUI::Graphic medal;
    OGUI::GraphicGroupBox groupBox{victory_parts::kPlainGroupBox};
    OGUI::TextButton continueButton{OGUI::TextButton::Normal};
};

namespace victory_cells {
constexpr const char* kGold = "medalgold";
constexpr const char* kSilver = "medalsilver";
constexpr const char* kBronze = "medalbronze";
} // namespace victory_cells
