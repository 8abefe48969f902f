#pragma once
// A one-line text entry field: a grey box with a white outline, black text and a
// blinking caret. Characters go in at the caret while the text still fits in the
// box, backspace deletes before it, the arrow keys and clicks move it. The owner
// hears of every change of the text through its listener. The field can ask the
// application for the floating gamepad keyboard over itself.
#include "framework/ui/window.h"

#include <string>

namespace OGUI {

class Listener;

class TextInput : public Window {
public:
    TextInput();
    ~TextInput() override;

    // Stores the longest prefix of s that fits and tells whether all of it did. The
    // caret stays where it is and the listener is not told.
    bool setText(const std::string& s);
    std::string getText() const;
    void moveCaretToEnd();
    // Not owned; null stops the reports.
    void setListener(Listener* listener) { textListener_ = listener; }
    // Letters, digits and the space only.
    void setAlphanumericOnly(bool on) { alphanumericOnly_ = on; }
    // At most this many bytes: a character that would pass it is refused, and setText
    // cuts a longer text at the start of a character. No limit unless set.
    void setMaxBytes(std::size_t bytes) { maxBytes_ = bytes; }
    std::size_t getMaxBytes() const { return maxBytes_; }
    static constexpr std::size_t kNoByteLimit = std::string::npos;
    // Asks the application for the gamepad keyboard over this field, unless it is
    // already up.
    void showGamepadKeyboard();
    // Whether s, drawn in the window's font, leaves the inset free at both ends.
    bool fits(const std::string& s) const;

    // The caret as the next edit will see it: never past the end of the text.
    int getCaret() const;
    bool isCaretVisible() const { return caretVisible_; }
    int getInsetX() const { return insetX_; }
    int getInsetY() const { return insetY_; }

    // The height always follows the font, so only the width may be relative.
    void setRelativeSizeFlags(bool width, bool height) override;
    void update() override;
    void draw() override;
    void mouseMove(int x, int y, int held, bool moved) override;
    void mouseDrag(int x, int y, int held, bool moved) override;
    void mouseDown(int x, int y, int button) override;
    void onFocusGained() override;
    void onFocusLost() override;
    void handleEvent(const Event* e) override;

private:
    // Without a font nothing has a width.
    int textWidth(const std::string& s) const;
    // The caret index nearest to x, in the field's own pixels.
    int caretAt(int x) const;
    // s cut back from its end until it fits (or is empty).
    std::string fittingPrefix(std::string s) const;
    // s cut to the byte limit, never inside a UTF-8 character.
    std::string withinByteLimit(std::string s) const;
    void typeCharacter(char c);
    void moveCaret(int key);
    void showTextCursor();

    std::string text_;
    // Kept between 0 and the text's length by every operation that reads it, since
    // setText may leave it past the end of a shorter text.
    int caret_ = 0;
    bool caretVisible_ = false;
    double blinkTimer_ = 0;
    int insetX_ = 3;
    int insetY_ = 1;
    Listener* textListener_ = nullptr;
    bool alphanumericOnly_ = false;
    std::size_t maxBytes_ = kNoByteLimit;
};

} // namespace OGUI
