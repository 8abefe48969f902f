/*
 * Keeps rows of text cells and one selected index, and turns clicks, arrow keys and owner calls
 * into a selection and a scroll offset. A selection made through setSelection runs through
 * scrollToRow, which stores the index and moves the view, and ends in tellSelection, which
 * compares it with the index from before. Each frame update must set the content height before the
 * base lays out the bar, and draw then shows the rows that fit in the resulting view.
 */
#include "framework/ui/widgets/list_box.h"

#include "framework/core/math_helpers.h"
#include "framework/gfx/font.h"
#include "framework/gfx/shape_drawer.h"
#include "framework/ui/event.h"

#include <algorithm>
#include <climits>

namespace OGUI {

namespace {

constexpr int kKeyUp = 1;
constexpr int kKeyDown = 2;

int clampToInt(long long v)
{
    return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX));
}

} // namespace

ListBox::ListBox()
{
    // The arrows move the selection instead, and a scroll button moves one row.
    Scrollable::setArrowKeyScrolling(false);
    buttonStep_ = getLineHeight();
}

ListBox::~ListBox() = default;

int ListBox::getLineHeight() const
{
    const Font* font = getFont();
    return font ? std::max(1, font->getLineHeight()) : 1;
}

void ListBox::addColumn(int x, int right, int alignment)
{
    columns_.push_back({x, right, alignment});
}

void ListBox::addRow(const std::string& text)
{
    rows_.push_back({text});
}

void ListBox::clearRows()
{
    // The old index is taken first so that the listener hears of the drop to -1. A kept index
    // stays as it was and may name no row until enough rows are added again.
    const int before = selectedIndex_;
    rows_.clear();
    if (!keepSelection_)
        selectedIndex_ = -1;
    tellSelection(before);
}

const std::vector<std::string>* ListBox::getRow(int index) const
{
    return isRow(index) ? &rows_[static_cast<size_t>(index)] : nullptr;
}

std::string ListBox::getSelectedText() const
{
    const std::vector<std::string>* row = getRow(selectedIndex_);
    if (!row || row->empty() || columns_.empty())
        return "";
    return row->front();
}

void ListBox::setSelection(int index)
{
    const int before = selectedIndex_;
    if (isRow(index)) {
        scrollToRow(index);
        // The scroll is repeated in the next update, because the view and content heights used
        // just now may be out of date.
        pendingScrollIntoView_ = true;
    } else if (!keepSelection_) {
        selectedIndex_ = -1;
    }
    tellSelection(before);
}

void ListBox::tellSelection(int before)
{
    if (selectionListener_ && selectedIndex_ != before)
        selectionListener_->selectionChanged(this, selectedIndex_);
}

void ListBox::scrollToRow(int index)
{
    if (!isRow(index))
        return;
    selectedIndex_ = index;
    const long long h = getLineHeight();
    // With lines of 20, a view of 100 and offset 0, row 7 has its top at 140 and ends below the
    // view. The offset becomes (7 - 5 + 1) * 20 = 60, which makes row 7 the last whole row shown.
    const long long rowTop = index * h;
    const long long offset = scrollY_;
    if (rowTop - offset < 0)
        setScrollY(clampToInt(rowTop));
    // Measured against the offset from before the first move, as the row was seen.
    if (rowTop - offset + h >= viewHeight_)
        setScrollY(clampToInt((index - viewHeight_ / h + 1) * h));
}

void ListBox::setScrollY(int y)
{
    const int h = getLineHeight();
    // With lines of 20, 47 snaps to 40 and 55 to 60. The line height is at least 1, so the
    // division is defined.
    Scrollable::setScrollY(clampToInt(static_cast<long long>(roundToInt(static_cast<double>(y) / h)) * h));
}

void ListBox::update()
{
    // The base compares this height with the window's to decide whether the bar shows, so it has
    // to be current before the call.
    contentHeight_ = clampToInt(static_cast<long long>(getRowCount()) * getLineHeight());
    Scrollable::update();
    if (pendingScrollIntoView_) {
        pendingScrollIntoView_ = false;
        // The view has its size now, which a selection made before the first update lacked.
        scrollToRow(selectedIndex_);
    }
}

void ListBox::draw()
{
    Scrollable::draw();
    const int h = getLineHeight();
    const int left = getScreenLeft(), top = getScreenTop();
    // Only rows whose whole line lies inside the view.
    const int first = clampToInt((static_cast<long long>(scrollY_) + h - 1) / h);
    for (int i = std::max(0, first); i < getRowCount(); ++i) {
        const long long rowTop = static_cast<long long>(i) * h - scrollY_;
        if (rowTop + h > viewHeight_)
            break;
        drawRow(i, left, top + static_cast<int>(rowTop), h);
    }
}

void ListBox::drawRow(int index, int left, int y, int lineHeight)
{
    const double alpha = getEffectiveAlpha();
    Font* font = getFont();
    if (index == selectedIndex_) {
        ShapeDrawer::instance()->fillRect(left, y, left + viewWidth_, y + lineHeight, 0.2, 0.2, 1.0, alpha);
        if (font)
            font->setColour(1, 1, 1, alpha);
    } else if (font) {
        font->setColour(0, 0, 0, alpha);
    }
    if (!font)
        return;
    const std::vector<std::string>& row = rows_[static_cast<size_t>(index)];
    // Cells beyond the last column have no place to go and are not drawn.
    const size_t cells = std::min(row.size(), columns_.size());
    for (size_t c = 0; c < cells; ++c)
        drawCell(row[c], columns_[c], left, y);
}

void ListBox::drawCell(const std::string& text, const Column& column, int left, int y)
{
    Font* font = getFont();
    switch (column.alignment) {
    case 1:
        font->drawRight(text, left + column.right, y);
        break;
    case 2:
        font->drawCentred(text, left + column.x, left + column.right, y);
        break;
    default:
        font->drawText(text, left + column.x, y);
        break;
    }
}

void ListBox::mouseDown(int x, int y, int button)
{
    const int lx = parentToLocalX(x);
    const int ly = parentToLocalY(y);
    // The scroll bar lies outside viewWidth_, so a press there selects nothing. A press below the
    // last row gives an index that is no row, which clears the selection unless it is kept.
    if (lx >= 0 && lx < viewWidth_ && ly >= 0 && ly < viewHeight_)
        setSelection(clampToInt((static_cast<long long>(ly) + scrollY_) / getLineHeight()));
    Scrollable::mouseDown(x, y, button);
}

void ListBox::handleEvent(const Event* e)
{
    Scrollable::handleEvent(e);
    if (!e || !arrowKeySelection_ || e->type != EventKeyDown)
        return;
    if (e->key == kKeyUp && selectedIndex_ > 0) {
        // A kept index can lie past rows that have since gone; up then lands on the last row.
        setSelection(std::min(selectedIndex_ - 1, getRowCount() - 1));
    } else if (e->key == kKeyDown && selectedIndex_ < getRowCount() - 1) {
        setSelection(selectedIndex_ + 1);
    }
}

} // namespace OGUI
