#pragma once
// A vertical list of text rows, one line of the window's font each, with at most one
// row selected. A click, the arrow keys or the owner choose the row, and the owner
// hears of every change of the selected index through its listener. The scroll
// offset always rests on a whole row.
#include "framework/ui/widgets/scrollable.h"

#include <string>
#include <vector>

namespace OGUI {

class ListBox : public Scrollable {
public:
    // Where the cells of a row are drawn, from the row's left edge.
    struct Column {
        int x;
        int right;
        int alignment; // 0 from x, 1 ending at right, 2 centred between them
    };

    ListBox();
    ~ListBox() override;

    void addColumn(int x, int right, int alignment);
    void addRow(const std::string& text);
    void clearRows();

    // -1 for none.
    int getSelectedIndex() const { return selectedIndex_; }
    // The first cell of the selected row; empty without a valid selection or without columns.
    std::string getSelectedText() const;
    // Tells the listener when the index changes; an invalid index clears the
    // selection unless it is kept.
    void setSelection(int index);
    // Selects without telling the listener and scrolls the row into view.
    void scrollToRow(int index);
    void setSelectionListener(Listener* listener) { selectionListener_ = listener; }
    void setKeepSelection(bool keep) { keepSelection_ = keep; }

    int getRowCount() const { return static_cast<int>(rows_.size()); }
    // One row's cells; null for an index that is not a row.
    const std::vector<std::string>* getRow(int index) const;
    int getColumnCount() const { return static_cast<int>(columns_.size()); }
    // The font's line height, 1 without a font.
    int getLineHeight() const;

    // Snapped to the nearest whole row, then clamped.
    void setScrollY(int y) override;
    void update() override;
    void draw() override;
    void mouseDown(int x, int y, int button) override;
    void handleEvent(const Event* e) override;

protected:
    bool isRow(int index) const { return index >= 0 && index < getRowCount(); }
    void tellSelection(int before);
    void drawRow(int index, int left, int y, int lineHeight);
    void drawCell(const std::string& text, const Column& column, int left, int y);

    std::vector<std::vector<std::string>> rows_;
    int selectedIndex_ = -1;
    bool keepSelection_ = false;
    Listener* selectionListener_ = nullptr;
    bool arrowKeySelection_ = true;
    bool pendingScrollIntoView_ = false;
    std::vector<Column> columns_;
};

} // namespace OGUI
