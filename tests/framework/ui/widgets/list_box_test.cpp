/*
 * Drives a list box through selections, clicks and key events, then reads back its selected index,
 * its scroll offset and the reports that the fixture's listener recorded; the last two tests look
 * at drawn pixels instead. The first fixture points the image map source at scroll button art
 * before a test body builds a list, and resets it afterwards. fill() gives a list its column,
 * rows, listener and place, and it also sets the row height from which positions are worked out.
 * Tests that follow a selection with a scroll check run an update in between, because the row is
 * brought into view there.
 */
#include "framework/ui/widgets/list_box.h"

#include "backend/kgraphic_sdl.h"
#include "framework/gfx/fonts.h"
#include "framework/gfx/image_maps.h"
#include "framework/ui/event.h"
#include "framework/ui/widgets/graphic_button.h"
#include "platform/ktext_engine.h"
#include "tests/framework/ui/widgets/widget_fixture.h"
#include "tests/framework/ui/widgets/widget_render_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Scroll buttons 16 wide and 20 high.
const char* const kScrollArt = R"(<imagemaps>
  <imagemap name="scroll" filename="scroll" width="64" height="20">
    <cell x1="0" y1="0" x2="16" y2="20" name="gui_up_scroll_up"/>
    <cell x1="16" y1="0" x2="32" y2="20" name="gui_up_scroll_down"/>
    <cell x1="32" y1="0" x2="48" y2="20" name="gui_down_scroll_up"/>
    <cell x1="48" y1="0" x2="64" y2="20" name="gui_down_scroll_down"/>
  </imagemap>
</imagemaps>)";

// Writes only the cell list, with no picture file beside it. It runs from SetUp, so the button
// sizes are known by the time a test body constructs a list.
void useScrollArt()
{
    const std::string folder = testFolder();
    writeText(folder + "imagemaps.xml", kScrollArt);
    ImageMaps::setSource(folder + "imagemaps.xml", folder);
}

// Builds the event by hand so that a test can pass it straight to handleEvent() of one list,
// without going through root.
OGUI::Event keyDown(int key)
{
    OGUI::Event e(nullptr);
    e.type = OGUI::EventKeyDown;
    e.key = key;
    return e;
}

// Key numbers as the list box reads them: 1 moves the selection to the row before, 2 to the row
// after.
constexpr int kUp = 1, kDown = 2;

// A list at (100, 100), 200 wide and a whole number of rows high, rows "row 0",
// "row 1" and so on, reporting to the recording listener.
class ListBoxTest : public WidgetTest {
protected:
    void SetUp() override
    {
        WidgetTest::SetUp();
        useScrollArt();
    }
    void TearDown() override
    {
        // The source is shared state that outlives the test, so it is reset here; otherwise a
        // later test would still look in this test's folder. The base fixture is torn down last,
        // the reverse of SetUp.
        ImageMaps::destroy();
        ImageMaps::setSource("", "");
        WidgetTest::TearDown();
    }

    // The height comes from the list's own row height, so the tests hold for whatever font is
    // loaded. The listener is attached before the list is placed, so a test that selects a
    // starting row clears the recorded reports before the step it wants to check.
    void fill(OGUI::ListBox& list, int rows, int visibleRows)
    {
        h = list.getLineHeight();
        list.addColumn(0, 1000, 0);
        for (int i = 0; i < rows; ++i)
            list.addRow("row " + std::to_string(i));
        list.setSelectionListener(&listener);
        place(list, 100, 100, 200, visibleRows * h);
    }

    // Picks the selection reports out of everything recorded, in the order they came. The x field
    // of such a report carries the row index, with -1 for no row.
    std::vector<int> selections() const
    {
        std::vector<int> out;
        for (const Report& r : listener.reports)
            if (r.kind == "selection")
                out.push_back(r.x);
        return out;
    }

    // Height of one row in pixels. It is 0 until fill() has run, so a test must call fill() before
    // it works out a position.
    int h = 0;
};

} // namespace

TEST_F(ListBoxTest, SelectionRequestsAndWhatTheListenerHears)
{
    struct Case {
        const char* what;
        int start;
        bool keep;
        int asked;
        int index;
        // The indices reported for the asked selection alone; an empty list means the listener
        // must hear nothing.
        std::vector<int> told;
    };
    // With 5 rows the valid indices are 0 to 4. Asking for 7 while 2 is selected gives -1 and one
    // report, but asking for 7 while nothing is selected changes nothing and stays silent. With
    // keep on, an index outside the rows is ignored, so 2 stays 2.
    const Case cases[] = {
        {"a row", -1, false, 2, 2, {2}},           {"the same row", 2, false, 2, 2, {}},
        {"past the end", 2, false, 7, -1, {-1}},   {"past the end, nothing selected", -1, false, 7, -1, {}},
        {"past the end, kept", 2, true, 7, 2, {}}, {"none", 2, false, -1, -1, {-1}},
        {"below zero, kept", 3, true, -5, 3, {}},  {"the last row", 0, false, 4, 4, {4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OGUI::ListBox list;
        fill(list, 5, 5);
        // The start is set while keep is still off, and the report it causes is cleared below, so
        // only the asked selection is judged.
        list.setSelection(c.start);
        list.setKeepSelection(c.keep);
        listener.clear();
        list.setSelection(c.asked);
        EXPECT_EQ(list.getSelectedIndex(), c.index);
        EXPECT_EQ(selections(), c.told);
        for (const Report& r : listener.reports)
            EXPECT_EQ(r.sender, &list);
        // Takes the list out of root so that the next case's list is the only one at this spot.
        root.removeChild(&list);
    }
}

TEST_F(ListBoxTest, ClearingTheRowsClearsTheSelectionUnlessItIsKept)
{
    OGUI::ListBox list;
    fill(list, 5, 5);
    list.setSelection(2);
    listener.clear();
    list.clearRows();
    EXPECT_EQ(list.getRowCount(), 0);
    EXPECT_EQ(list.getSelectedIndex(), -1);
    EXPECT_EQ(selections(), std::vector<int>{-1});

    // Kept, the index outlives its rows; nothing reads the row that is gone.
    OGUI::ListBox kept;
    fill(kept, 5, 5);
    kept.setSelection(2);
    kept.setKeepSelection(true);
    listener.clear();
    kept.clearRows();
    EXPECT_EQ(kept.getSelectedIndex(), 2);
    EXPECT_TRUE(listener.reports.empty());
    EXPECT_EQ(kept.getSelectedText(), "");
    // No assertion follows: an update and a draw with index 2 over zero rows only have to finish.
    step();
    kept.draw();
}

TEST_F(ListBoxTest, TheSelectedTextIsTheFirstCellWhenThereIsAColumn)
{
    // A row can be selected without a column, but the text is looked up through the first column,
    // so it stays empty.
    OGUI::ListBox noColumns;
    noColumns.addRow("alpha");
    noColumns.setSelection(0);
    EXPECT_EQ(noColumns.getSelectedIndex(), 0);
    EXPECT_EQ(noColumns.getSelectedText(), "");

    OGUI::ListBox list;
    fill(list, 3, 3);
    EXPECT_EQ(list.getSelectedText(), "") << "nothing selected";
    list.setSelection(1);
    EXPECT_EQ(list.getSelectedText(), "row 1");
}

TEST_F(ListBoxTest, TheSelectedRowIsScrolledIntoViewOnAWholeRow)
{
    OGUI::ListBox list;
    fill(list, 10, 5);
    // Each case starts from the offset the one before left, with 5 rows visible. Row 7 must become
    // the bottom row, so the top is 7 - 5 + 1 = 3; row 5 is already within 3 to 7 and moves
    // nothing. Row 9 gives 5, row 2 becomes the top row, and row 4 is still in view from 0.
    const struct {
        int row;
        int scrollRows;
    } cases[] = {{7, 3}, {5, 3}, {9, 5}, {2, 2}, {0, 0}, {4, 0}};
    for (const auto& c : cases) {
        list.setSelection(c.row);
        step();
        EXPECT_EQ(list.getScrollY(), c.scrollRows * h) << "row " << c.row;
    }
    // One and three quarter rows round up to 2; the one and a quarter below round down to 1.
    list.setScrollY(h + 3 * h / 4);
    EXPECT_EQ(list.getScrollY(), 2 * h) << "snapped to the nearest row";
    list.setScrollY(h + h / 4);
    EXPECT_EQ(list.getScrollY(), h);
}

TEST_F(ListBoxTest, ASelectionMadeBeforeTheFirstUpdateIsScrolledIntoViewThen)
{
    // Built without fill(), because fill() places the list and here the selection has to come
    // first.
    OGUI::ListBox list;
    const int lineHeight = list.getLineHeight();
    list.addColumn(0, 1000, 0);
    for (int i = 0; i < 10; ++i)
        list.addRow("row");
    list.setSelection(8);
    EXPECT_EQ(list.getScrollY(), 0) << "no view yet";
    // Placing the list is enough to bring the waiting row into view, with no further step. Four
    // rows are visible, so row 8 at the bottom puts row 8 - 4 + 1 = 5 at the top.
    place(list, 0, 0, 200, 4 * lineHeight);
    EXPECT_EQ(list.getScrollY(), 5 * lineHeight);
}

TEST_F(ListBoxTest, AClickSelectsTheRowUnderThePointer)
{
    OGUI::ListBox list;
    fill(list, 8, 5);
    // The list starts at y 100, so this is the middle of row 3. An x of 150 is 50 pixels into the
    // list, well clear of the scroll bar at its right edge.
    click(150, 100 + 3 * h + h / 2);
    EXPECT_EQ(list.getSelectedIndex(), 3);
    EXPECT_EQ(selections(), std::vector<int>{3});

    list.setScrollY(2 * h);
    step();
    // The pointer is on the first visible row, and two rows are scrolled away above it, so the row
    // hit is 0 + 2.
    click(150, 100 + h / 2);
    EXPECT_EQ(list.getSelectedIndex(), 2) << "the offset counts";

    // On the scroll bar a press scrolls and selects nothing.
    listener.clear();
    // Ten pixels from the right edge is within the 16 wide bar, and five from the bottom is within
    // the 20 high down button. The bar is there because 8 rows do not fit in 5.
    click(100 + 190, 100 + 5 * h - 5);
    EXPECT_EQ(list.getSelectedIndex(), 2);
    EXPECT_TRUE(listener.reports.empty());
    EXPECT_EQ(list.getScrollY(), 3 * h) << "the down button moves one row";
}

TEST_F(ListBoxTest, AClickBelowTheLastRowClearsOrKeepsTheSelection)
{
    OGUI::ListBox list;
    fill(list, 3, 5);
    list.setSelection(1);
    listener.clear();
    // Three rows fill only the top of a five row view, so this point is inside the list but
    // belongs to no row.
    click(150, 100 + 4 * h);
    EXPECT_EQ(list.getSelectedIndex(), -1);
    EXPECT_EQ(selections(), std::vector<int>{-1});

    list.setSelection(1);
    list.setKeepSelection(true);
    listener.clear();
    click(150, 100 + 4 * h);
    EXPECT_EQ(list.getSelectedIndex(), 1);
    EXPECT_TRUE(listener.reports.empty());
}

TEST_F(ListBoxTest, ArrowKeysMoveTheSelectionAndStopAtTheEnds)
{
    struct Case {
        int rows;
        int start;
        int key;
        int index;
    };
    // The selection does not wrap round. With nothing selected the down arrow starts at row 0 and
    // the up arrow does nothing; an empty list stays at -1 for both.
    const Case cases[] = {
        {5, -1, kDown, 0}, {5, -1, kUp, -1}, {5, 0, kUp, 0},     {5, 4, kDown, 4},
        {5, 2, kUp, 1},    {5, 2, kDown, 3}, {0, -1, kDown, -1}, {0, -1, kUp, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rows << " rows from " << c.start << " key " << c.key);
        OGUI::ListBox list;
        fill(list, c.rows, 5);
        list.setSelection(c.start);
        listener.clear();
        const OGUI::Event e = keyDown(c.key);
        list.handleEvent(&e);
        EXPECT_EQ(list.getSelectedIndex(), c.index);
        // A key press that leaves the index where it was must not be reported.
        EXPECT_EQ(listener.count("selection"), c.index == c.start ? 0 : 1);
        EXPECT_EQ(list.getScrollY(), 0) << "the arrows select rather than scroll";
        root.removeChild(&list);
    }
}

TEST_F(ListBoxTest, TheDownArrowScrollsTheNewRowIntoView)
{
    OGUI::ListBox list;
    fill(list, 10, 3);
    // Row 2 is the bottom one of three visible rows, so the next row down lies just outside the
    // view and the top must move to 3 - 3 + 1 = 1.
    list.setSelection(2);
    step();
    const OGUI::Event down = keyDown(kDown);
    list.handleEvent(&down);
    step();
    EXPECT_EQ(list.getSelectedIndex(), 3);
    EXPECT_EQ(list.getScrollY(), h);
}

TEST_F(ListBoxTest, AKeptIndexPastTheRowsStillLetsTheUpArrowReachTheLastRow)
{
    OGUI::ListBox list;
    fill(list, 6, 3);
    list.setKeepSelection(true);
    // Index 5 is kept while only two rows come back. Simply subtracting one would give 4, still
    // past the end, so the up arrow has to land on the last row, 1.
    list.setSelection(5);
    list.clearRows();
    list.addRow("first");
    list.addRow("second");
    const OGUI::Event up = keyDown(kUp);
    list.handleEvent(&up);
    EXPECT_EQ(list.getSelectedIndex(), 1);
}

TEST_F(ListBoxTest, WithoutAFontEveryRowIsOnePixelHigh)
{
    OGUI::ListBox list;
    // The height falls back to 1 rather than 0, so offsets equal row numbers here: row 25 at the
    // bottom of ten visible rows puts 25 - 10 + 1 = 16 at the top.
    list.setFont(nullptr);
    EXPECT_EQ(list.getLineHeight(), 1);
    list.addColumn(0, 100, 0);
    for (int i = 0; i < 30; ++i)
        list.addRow("row");
    place(list, 0, 0, 100, 10);
    list.setSelection(25);
    step();
    EXPECT_EQ(list.getScrollY(), 16);
    list.draw();
}

namespace {

// Handed to the text engine as a plain function pointer, so its pictures come from the graphics
// backend while the drawing tests run.
KGraphic* newEnginePicture()
{
    return KPTK::newGraphic();
}

// A list on a white background at (20, 20), 150 wide and four rows high.
class ListBoxDrawTest : public WidgetRenderTest {
protected:
    void SetUp() override
    {
        WidgetRenderTest::SetUp();
        KTextEngine::setPictureFactory(&newEnginePicture);
        useScrollArt();
    }
    void TearDown() override
    {
        KTextEngine::setPictureFactory(nullptr);
        WidgetRenderTest::TearDown();
    }

    // The darkest and brightest pixels of a screen band.
    struct Extremes {
        // Both start at the opposite end of the range, so the first pixel read replaces them. 765
        // is the sum of three full colour channels.
        int darkest = 255 * 3, brightest = 0;
    };
    // The right and bottom edges are exclusive. The screen is read once and then scanned.
    Extremes extremes(int x1, int y1, int x2, int y2)
    {
        const Picture screen = readScreen();
        Extremes e;
        for (int y = y1; y < y2; ++y)
            for (int x = x1; x < x2; ++x) {
                const int sum = screen.at(x, y).brightness();
                e.darkest = std::min(e.darkest, sum);
                e.brightest = std::max(e.brightest, sum);
            }
        return e;
    }
};

} // namespace

TEST_F(ListBoxDrawTest, TheSelectedRowIsWhiteOnABlueBarAndTheOthersBlack)
{
    OGUI::ListBox list;
    const int h = list.getLineHeight();
    list.addColumn(4, 1000, 0);
    for (int i = 0; i < 3; ++i)
        list.addRow("Glom");
    root.addChild(&list);
    list.setMargin(20, 20);
    list.setSize(150, 4 * h);
    list.setSelection(1);
    root.updateAll();
    root.draw();

    const Rgba blue{51, 51, 255, 255};
    // x 140 is right of the short word but still inside the list, which spans 20 to 169, so the
    // pixel shows the bar and not a letter.
    EXPECT_TRUE(nearColour(pixel(140, 20 + h + h / 2), blue, 3));
    EXPECT_TRUE(nearColour(pixel(140, 20 + h / 2), kWhite, 3)) << "the background";
    // Text on the bar: some pixels white. Text elsewhere: some pixels near black.
    const Extremes selected = extremes(20, 20 + h, 100, 20 + 2 * h);
    // The bar's own colour sums to 51 + 51 + 255 = 357, so a sum above 720 can only come from
    // white text.
    EXPECT_GT(selected.brightest, 3 * 240);
    const Extremes plain = extremes(20, 20, 100, 20 + h);
    EXPECT_LT(plain.darkest, 3 * 60);
}

TEST_F(ListBoxDrawTest, APartlyVisibleRowIsNotDrawn)
{
    OGUI::ListBox list;
    const int h = list.getLineHeight();
    list.addColumn(4, 1000, 0);
    for (int i = 0; i < 3; ++i)
        list.addRow("Glom");
    root.addChild(&list);
    list.setMargin(20, 20);
    // Two and a half rows: the third row would stick out of the view.
    list.setSize(150, 2 * h + h / 2);
    list.setSelection(2);
    list.setScrollY(0);
    root.updateAll();
    // The update scrolls a newly selected row into view, so the offset is put back to 0
    // afterwards; otherwise the third row would be fully visible and the test would show nothing.
    list.setScrollY(0);
    root.draw();
    EXPECT_TRUE(nearColour(pixel(100, 20 + 2 * h + 2), kWhite, 3)) << "no bar for the selected row below the view";
}
