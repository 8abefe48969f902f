/*
 * Drives a text field without a real window and checks what typing, clicks, focus and frame
 * updates do to its text, caret and size. Editing tests hand events straight to the field, so they
 * work without focus; tests of clicks, blinking and the cursor go in at the root, as the
 * application does. The listener counts text reports, while the keyboard host collects cursor
 * kinds and gamepad keyboard requests. The editing and filter tables reuse one field for all their
 * rows, so text, caret and reports are reset before each row.
 */
#include "framework/ui/widgets/text_input.h"

#include "framework/gfx/font.h"
#include "framework/gfx/mouse_cursor.h"
#include "framework/ui/event.h"
#include "tests/framework/ui/widgets/widget_fixture.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

constexpr int kLeft = 0, kRight = 3;
constexpr char kBackspace = 8;

OGUI::Event character(char c)
{
    OGUI::Event e(nullptr);
    e.type = OGUI::EventCharacter;
    e.character = c;
    return e;
}

OGUI::Event keyDown(int key)
{
    OGUI::Event e(nullptr);
    e.type = OGUI::EventKeyDown;
    e.key = key;
    return e;
}

// The host also stands in for the gamepad keyboard and writes down each request.
class KeyboardHost : public WidgetHost {
public:
    // The flag is set by the test itself; asking for the keyboard does not raise it.
    bool isGamepadTextInputShown() const override { return shown; }
    void showGamepadTextInput(int x, int y, int width, int height) override { asked.push_back({x, y, width, height}); }

    bool shown = false;
    std::vector<std::array<int, 4>> asked;
};

// A field at (100, 100), 100 pixels wide, reporting to the recording listener.
class TextInputTest : public WidgetTest {
protected:
    void SetUp() override
    {
        WidgetTest::SetUp();
        // The base set-up installs its own host, so this must come after it, or cursor and
        // keyboard requests would go to the other one.
        OGUI::Window::setHost(&keyboard);
        field.setListener(&listener);
        // The 20 does not last: place runs an update, and the height then follows the font.
        place(field, 100, 100, 100, 20);
    }

    // Skips the root and with it the focus check, so a test can type without clicking first.
    void send(const OGUI::Event& e) { field.handleEvent(&e); }

    // Letters and digits are typed; '<' and '>' are the arrow keys, '#' a backspace.
    void play(const std::string& script)
    {
        for (char c : script) {
            if (c == '<')
                send(keyDown(kLeft));
            else if (c == '>')
                send(keyDown(kRight));
            else if (c == '#')
                send(character(kBackspace));
            else
                send(character(c));
        }
    }

    int width(const std::string& s) const { return field.getFont()->getTextWidth(s); }

    // The field is destroyed before the root that lists it, which works because a deleted window
    // leaves its parent.
    KeyboardHost keyboard;
    OGUI::TextInput field;
};

} // namespace

TEST_F(TextInputTest, EditingMovesTheCaretAndReportsEachChangeOfTheText)
{
    struct Case {
        const char* script;
        const char* text;
        int caret;
        int reports;
    };
    // Traced for "abc<<X": the caret is at 3 after the letters and at 1 after two lefts, so X goes
    // in at 1 and gives "aXbc" with the caret at 2. The arrows report nothing, which leaves four
    // reports.
    const Case cases[] = {
        {"abc", "abc", 3, 3},     {"abc<<X", "aXbc", 2, 4}, {"abc<<<<<X", "Xabc", 1, 4}, // the caret stops at the start
        {"abc>>", "abc", 3, 3},                                                          // and at the end
        {"abc#", "ab", 2, 4},                                                            // backspace at the end
        {"abc<<<#", "abc", 0, 3}, // backspace at the start changes nothing and tells nobody
        {"abc<#", "ac", 1, 4},    // backspace in the middle
        {"a##", "", 0, 2},        // backspace of an empty field
        {"ab<<>X", "aXb", 2, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        field.setText("");
        // setText leaves the caret where it was, so it has to be moved as well, here to 0.
        field.moveCaretToEnd();
        listener.clear();
        play(c.script);
        EXPECT_EQ(field.getText(), c.text);
        EXPECT_EQ(field.getCaret(), c.caret);
        EXPECT_EQ(listener.count("text"), c.reports);
        for (const Report& r : listener.reports)
            EXPECT_EQ(r.sender, &field);
    }
}

TEST_F(TextInputTest, TheFilterDecidesWhichCharactersAreTaken)
{
    struct Case {
        bool alphanumericOnly;
        char c;
        bool taken;
    };
    // The codes 0x1f and 0x7f lie just outside printable ASCII, one below the space and one above
    // '~', so they catch a range check that is off by one.
    const Case cases[] = {
        {true, 'a', true},      {true, 'Z', true},      {true, '7', true},     {true, ' ', true},
        {true, '-', false},     {true, '~', false},     {true, '\xe9', false}, {false, ' ', true},
        {false, '-', true},     {false, '~', true},     {false, '!', true},    {false, '\x1f', false},
        {false, '\x7f', false}, {false, '\xe9', false}, {false, '\t', false},
    };
    for (const Case& c : cases) {
        // Going through unsigned char prints 0xe9 as 233; where char is signed it would show as a
        // negative number.
        SCOPED_TRACE(testing::Message() << "filter " << c.alphanumericOnly << ", code "
                                        << int(static_cast<unsigned char>(c.c)));
        field.setText("");
        field.moveCaretToEnd();
        field.setAlphanumericOnly(c.alphanumericOnly);
        listener.clear();
        send(character(c.c));
        EXPECT_EQ(field.getText(), c.taken ? std::string(1, c.c) : "");
        EXPECT_EQ(listener.count("text"), c.taken ? 1 : 0);
    }
}

TEST_F(TextInputTest, TheNameFilterKeepsLettersDigitsAndSpaces)
{
    field.setAlphanumericOnly(true);
    play("a7 -");
    EXPECT_EQ(field.getText(), "a7 ");
}

TEST_F(TextInputTest, AFullFieldIgnoresFurtherCharactersWhereverTheCaretIs)
{
    // The inset is taken off on both sides: an inset of 2, say, would leave 96 of the 100 pixels.
    const int room = 100 - 2 * field.getInsetX();
    std::string typed;
    // Stops at the longest run of W that fits, so one more W is too wide whatever the font.
    while (width(typed + "W") <= room)
        typed += "W";
    ASSERT_FALSE(typed.empty());
    play(typed);
    ASSERT_EQ(field.getText(), typed);
    listener.clear();

    // The first W is refused at the end, the second two places before it. The caret check needs at
    // least two Ws in the field, or the lefts would stop at 0.
    play("W<<W");
    EXPECT_EQ(field.getText(), typed);
    EXPECT_LE(width(field.getText()), room);
    EXPECT_EQ(field.getCaret(), static_cast<int>(typed.size()) - 2) << "only the arrows did anything";
    EXPECT_EQ(listener.count("text"), 0);
}

TEST_F(TextInputTest, SetTextKeepsTheLongestPrefixThatFitsAndTellsNobody)
{
    EXPECT_TRUE(field.setText("Glom"));
    EXPECT_EQ(field.getText(), "Glom");
    EXPECT_EQ(field.getCaret(), 0) << "the caret is not moved";

    const std::string tooLong(200, 'M');
    // False says that the text was cut, not that it was turned down: a prefix is still kept.
    EXPECT_FALSE(field.setText(tooLong));
    const std::string kept = field.getText();
    EXPECT_FALSE(kept.empty());
    EXPECT_TRUE(field.fits(kept));
    EXPECT_FALSE(field.fits(kept + "M"));
    EXPECT_EQ(listener.count("text"), 0);
}

TEST_F(TextInputTest, ACaretLeftPastTheEndOfAShorterTextIsBroughtBackBeforeTheNextEdit)
{
    field.setText("abcdef");
    field.moveCaretToEnd();
    field.setText("ab");
    EXPECT_EQ(field.getCaret(), 2);
    field.draw(); // the caret is drawn within the text

    play("X");
    EXPECT_EQ(field.getText(), "abX");
    field.setText("a");
    // The caret stood at 3 after "abX"; it must first come back to 1 for the backspace to find the
    // 'a'.
    play("#");
    EXPECT_EQ(field.getText(), "");
    field.setText("xyz");
    field.moveCaretToEnd();
    field.setText("q");
    // From 3 the caret has to drop to 1 before the left arrow counts, which then takes it to 0.
    // Counting from the old 3 would put Y behind the q.
    play("<Y");
    EXPECT_EQ(field.getText(), "Yq");
}

TEST_F(TextInputTest, AClickPutsTheCaretAtTheNearestCharacterBoundary)
{
    field.setText("Glom");
    const int inset = field.getInsetX();
    const int g = width("G"), gl = width("Gl");
    // With an inset of 2, G 8 wide and "Gl" 11 wide, this is 2 + 11 - 1 = 12: a click at 11 gives
    // caret 1, and one at 12 already gives 2.
    const int middleOfL = inset + gl - (gl - g) / 2;
    struct Case {
        int localX;
        int caret;
    };
    const Case cases[] = {
        {0, 0}, // left of the middle of the first character
        {inset + g / 2 - 1, 0},
        {middleOfL - 1, 1},
        {middleOfL, 2},
        {99, 4}, // past the end of the text
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.localX);
        click(100 + c.localX, 105);
        EXPECT_EQ(field.getCaret(), c.caret);
    }
    EXPECT_TRUE(field.hasFocus());
}

TEST_F(TextInputTest, AClickInAnEmptyFieldPutsTheCaretAtTheStart)
{
    click(150, 105);
    EXPECT_EQ(field.getCaret(), 0);
}

TEST_F(TextInputTest, TheCaretBlinksEveryHalfSecondWhileFocusedAndHidesWithoutFocus)
{
    EXPECT_FALSE(field.isCaretVisible());
    click(110, 105);
    EXPECT_TRUE(field.isCaretVisible()) << "shown at once on the focus";
    // The click has run one update between press and release, so these make 31, or 0.496 s.
    step(30); // 0.016 s steps: the 32nd takes the timer past 0.5 s
    EXPECT_TRUE(field.isCaretVisible());
    step(1);
    EXPECT_FALSE(field.isCaretVisible());
    // Still hidden after 31 more, so the timer starts again from zero at each change. Had the
    // 0.012 s left over from 0.512 been carried on, 0.508 s would have shown the caret here.
    step(31);
    EXPECT_FALSE(field.isCaretVisible());
    step(1);
    EXPECT_TRUE(field.isCaretVisible());

    click(500, 500); // elsewhere: the field loses the focus
    EXPECT_FALSE(field.hasFocus());
    EXPECT_FALSE(field.isCaretVisible());
    // 0.64 s is longer than one blink, so a timer still running without focus would show up.
    step(40);
    EXPECT_FALSE(field.isCaretVisible());
}

TEST_F(TextInputTest, TheHeightFollowsTheFontWhateverTheFlagsSay)
{
    const int line = field.getFont()->getLineHeight();
    EXPECT_EQ(field.getHeight(), line + 2 * field.getInsetY());
    field.setRelativeSizeFlags(true, true);
    // Nine tenths of the 600-pixel root would be 540, which the height must ignore while the width
    // obeys its half.
    field.setRelativeSize(0.5, 0.9);
    step();
    EXPECT_EQ(field.getHeight(), line + 2 * field.getInsetY());
    EXPECT_EQ(field.getWidth(), 400) << "half the 800-pixel root";
}

TEST_F(TextInputTest, ThePointerOverTheFieldShowsTheTextCursor)
{
    moveTo(120, 105);
    EXPECT_TRUE(keyboard.askedForCursor(MouseCursor::Caret));
    // Emptied so that the check after the drag cannot pass on the request made by the earlier
    // move.
    keyboard.cursorKinds.clear();
    press(120, 105);
    dragTo(130, 105);
    EXPECT_TRUE(keyboard.askedForCursor(MouseCursor::Caret));
}

TEST_F(TextInputTest, TheGamepadKeyboardIsAskedForOverTheFieldUnlessItIsUp)
{
    field.showGamepadKeyboard();
    ASSERT_EQ(keyboard.asked.size(), 1u);
    const std::array<int, 4> want{field.getScreenLeft(), field.getScreenTop(), field.getWidth(), field.getHeight()};
    EXPECT_EQ(keyboard.asked[0], want);
    EXPECT_EQ(want[0], 100);
    EXPECT_EQ(want[1], 100);

    keyboard.shown = true;
    field.showGamepadKeyboard();
    EXPECT_EQ(keyboard.asked.size(), 1u);
}

TEST_F(TextInputTest, KeysReachTheFieldThroughTheTreeOnlyWhileItHasTheFocus)
{
    const OGUI::Event a = character('a');
    root.handleEvent(&a);
    EXPECT_EQ(field.getText(), "");
    click(110, 105);
    step();
    root.handleEvent(&a);
    EXPECT_EQ(field.getText(), "a");
}

TEST_F(TextInputTest, WithoutAFontTheFieldStillEdits)
{
    field.setFont(nullptr);
    step();
    // The left puts X between a and b, and the backspace takes it out again, leaving the caret at
    // 1.
    play("ab<X#");
    EXPECT_EQ(field.getText(), "ab");
    EXPECT_EQ(field.getHeight(), 2) << "the insets alone";
    // The field is only 2 pixels high now, so the usual y of 105 would miss it.
    click(150, 100);
    EXPECT_EQ(field.getCaret(), 2) << "nothing has a width, so a click past the inset lands at the end";
    field.draw();
}
