#pragma once
// The dialog in which the player types a profile name: for a first player before
// play, for a new player or for a new name. What OK does and where the game goes
// next depend on the purpose the opener sets.
#include "framework/ui/listener.h"
#include "framework/ui/widgets/fancy_window.h"

#include <memory>
#include <string>

namespace OGUI {
class Label;
class TextButton;
class TextInput;
} // namespace OGUI

class EnterNameWindow : public OGUI::FancyWindow, public OGUI::Listener {
public:
    // The numbers are fixed: openers pass them.
    enum Purpose : int {
        ForTimedGame = 0,
        ForCasualGame = 1,
        ForEndurance = 2,
        ForOptions = 4,
        NewPlayer = 5,
        Rename = 6,
    };

    EnterNameWindow();
    ~EnterNameWindow() override;

    void setNextScreenMode(int purpose);
    int getNextScreenMode() const;
    // The name a rename replaces.
    void setOriginalName(const std::string& name);
    // Shortened from its end to what fits and to the longest name the records keep;
    // the caret goes to the end.
    void setText(const std::string& text);
    std::string getText() const;
    bool hasText() const;

    void accept();
    void cancel();

    void buttonClicked(OGUI::Window* sender) override;
    void textChanged(OGUI::TextInput* sender) override;

    // The children, for the tests.
    OGUI::TextButton* getOkButton() const;
    OGUI::TextButton* getCancelButton() const;
    OGUI::TextInput* getNameInput() const;
    // The notice that the name is taken.
    bool isNameTakenShown() const;

    // The gamepad keyboard comes up once the dialog has arrived.
    void onTransitionFinished(bool visibleAtEnd) override;
    void update() override;
    void draw() override;
    void handleEvent(const OGUI::Event* e) override;

private:
    // Each checks that the screen it leads to is there before anything changes.
    void startWithNewPlayer(const std::string& name);
    void addPlayer(const std::string& name);
    void renamePlayerTo(const std::string& name);
    // Slides away and gives up the keyboard.
    void close();

    struct Parts;
    // The children and state, private to the implementation.
    std::unique_ptr<Parts> parts_;
};
