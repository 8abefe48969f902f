/*
 * Lays the eaten records out as pages of picture cells and moves between them with sliding
 * transitions. The constructor builds the pages and then the buttons; gaining focus refreshes the
 * records, the page label, the loaded pictures and the title. Clicks first pass buttonsIgnored and
 * then go to goBack or turnPage. pageIndex_ ties it together: it picks the page, the label's
 * number and the stretch of items_ whose pictures are loaded.
 */
#include "screens/gallery/entity_gallery.h"

#include "backend/kptk.h"
#include "framework/core/text_format.h"
#include "framework/data/string_table.h"
#include "framework/gfx/image_map.h"
#include "framework/gfx/image_maps.h"
#include "framework/manager/gui_manager.h"
#include "framework/ui/label.h"
#include "framework/ui/transition.h"
#include "framework/ui/widgets/graphic_button.h"
#include "framework/ui/widgets/graphic_group_box.h"
#include "framework/ui/widgets/text_button.h"
#include "gameplay/records/eaten_entities.h"
#include "screens/dialog_rules.h"
#include "screens/gallery/gallery_item.h"
#include "screens/gallery/gallery_sub_window.h"
#include "screens/options/options_window.h"
#include "screens/screen_lookup.h"
#include "screens/screen_names.h"
#include "world/entities/entity_def.h"
#include "world/entities/entity_defs.h"

#include <algorithm>
#include <climits>

namespace {

using OGUI::Anchor;
using OGUI::TransitionType;

constexpr int kLargeFrame = 1;
constexpr int kWidth = 760;
constexpr int kHeight = 580;

constexpr int kPlainGroupBox = 0;
constexpr int kGroupBoxLeft = 30;
constexpr int kGroupBoxTop = 60;
constexpr int kGroupBoxWidth = 700;
constexpr int kGroupBoxHeight = 390;

constexpr int kPageLeft = 25;
constexpr int kPageTop = 20;
constexpr int kPageWidth = 690;
constexpr int kPageHeight = 400;
// Whole-number division: 690 / 6 gives cells 115 wide, and 400 / 3 gives 133 high with one pixel
// left over.
constexpr int kCellWidth = kPageWidth / EntityGallery::kColumns;
constexpr int kCellHeight = kPageHeight / EntityGallery::kRows;
constexpr int kCellLeft = 12;
constexpr int kCellTop = 20;

constexpr int kBackRight = 20;
constexpr int kBackBottom = 12;
constexpr int kBackWidth = 170;
constexpr int kBackHeight = 30;
constexpr int kLeftArrowLeft = 236;
constexpr int kRightArrowRight = 228;
constexpr int kArrowBottom = 10;
constexpr double kArrowPressedShade = 0.8;
constexpr int kLabelMarginX = 200;
constexpr int kLabelBottom = 54;

const char* const kBackText = "Back";
const char* const kBackTip = "Go back to options";
const char* const kLeftArrowArt = "big_arrow_button_left";
const char* const kRightArrowArt = "big_arrow_button_right";
const char* const kQuestionMarkArt = "questionmark";

// The pictures are drawn at most this wide.
constexpr int kPictureSize = 128;
// The whole of a picture, whatever size it is drawn at.
constexpr int kWholePicture = 10000;

constexpr double kLeaveSeconds = 0.25;
constexpr double kUpwards = 90;
constexpr double kPageSeconds = 0.35;
constexpr double kRightwards = 0;
constexpr double kLeftwards = 180;

std::string text(const std::string& key, const std::string& a1 = "", const std::string& a2 = "")
{
    return StringTable::instance()->get(key, a1, a2);
}

// Both types run together over the same time, such as a slide with a fade. The result is a bare
// pointer that is not deleted here; the callers hand it on to setTransition or setNext.
OGUI::Transition* makeTransition(int type, int secondType, double degrees, double seconds)
{
    auto* made = new OGUI::Transition;
    made->setType(type);
    made->setSecondType(secondType);
    made->setSlideAngle(degrees);
    made->setDuration(seconds);
    return made;
}

// The gallery's own art is drawn on every page, so it stays loaded with each page's.
void keepArtLoaded(const char* cellName)
{
    // A cell that is not found, or that has no map, is passed over, so missing art does not stop
    // the page from loading.
    if (const ImageCell* cell = ImageMaps::findCell(cellName); cell && cell->getMap())
        cell->getMap()->markNeeded(kWholePicture);
}

} // namespace

EntityGallery::EntityGallery(EatenEntities* eaten)
    : OGUI::FancyWindow(kLargeFrame, false, ""),
      eaten_(eaten),
      groupBox_(std::make_unique<OGUI::GraphicGroupBox>(kPlainGroupBox)),
      back_(std::make_unique<OGUI::TextButton>(OGUI::TextButton::Normal)),
      left_(std::make_unique<OGUI::GraphicButton>()),
      right_(std::make_unique<OGUI::GraphicButton>()),
      pageLabel_(std::make_unique<OGUI::Label>())
{
    setName(screen_names::kGallery);
    setTitle(text("galleryemptytitle"));
    setKeepFocus(false);
    setRaiseOnClick(false);
    dialog_rules::placeAbsolute(*this, Anchor::Centre, Anchor::Centre, 0, 0);
    setSize(kWidth, kHeight);

    dialog_rules::placeAbsolute(*groupBox_, Anchor::Left, Anchor::Top, kGroupBoxLeft, kGroupBoxTop);
    groupBox_->setSize(kGroupBoxWidth, kGroupBoxHeight);
    addChild(groupBox_.get());

    if (!eaten_)
        KPTK::logText("Gallery: there are no eaten records; the gallery stays empty");
    // The pages come first because buildButtons hides the arrows and the label when pages_ is
    // empty.
    buildPages();
    buildButtons();
}

EntityGallery::~EntityGallery() = default;

// Cuts the entries into runs of eighteen, in the order the working copy gives them. With 40
// entries, first takes 0, 18 and 36, making three pages, the last with 4 cells. No entries make no
// page at all, a state the other methods check for.
void EntityGallery::buildPages()
{
    std::vector<const EatenEntry*> entries;
    if (eaten_) {
        // The cells keep pointers to these entries instead of copies, which is how they see new
        // counts. The entries must therefore stay where they are in memory for as long as the
        // cells are in use.
        for (const auto& named : eaten_->getWorkingCopy().entries)
            entries.push_back(&named.second);
    }
    for (std::size_t first = 0; first < entries.size(); first += kItemsPerPage)
        buildPage(entries, first);
    pageIndex_ = 0;
    for (const auto& page : pages_)
        page->setVisible(false);
    if (!pages_.empty())
        pages_.front()->setVisible(true);
}

void EntityGallery::buildPage(const std::vector<const EatenEntry*>& entries, std::size_t first)
{
    auto page = std::make_unique<SubWindow>(this);
    page->setKeepFocus(false);
    dialog_rules::placeAbsolute(*page, Anchor::Left, Anchor::Top, kPageLeft, kPageTop);
    page->setSize(kPageWidth, kPageHeight);
    const std::size_t end = std::min(entries.size(), first + kItemsPerPage);
    for (std::size_t i = first; i < end; ++i) {
        // Cells fill row by row. Slot 8 is column 2 of row 1, so it stands at x = 2 * 115 + 12 =
        // 242 and y = 133 + 20 = 153 on the page.
        const int slot = static_cast<int>(i - first);
        const int column = slot % kColumns;
        const int row = slot / kColumns;
        auto item = std::make_unique<GalleryItem>(entries[i]);
        dialog_rules::placeAbsolute(*item, Anchor::Left, Anchor::Top, column * kCellWidth + kCellLeft,
                                    row * kCellHeight + kCellTop);
        item->setSize(kCellWidth, kCellHeight);
        page->addChild(item.get());
        // The page was given the bare pointer before this move, and the item itself stays in place
        // when its owner changes. Adding in page order lets preloadPagePictures find a page's
        // cells by index alone.
        items_.push_back(std::move(item));
    }
    page->setStaysOnTop(true);
    addChild(page.get());
    pages_.push_back(std::move(page));
}

void EntityGallery::buildButtons()
{
    back_->setText(kBackText);
    back_->setTooltip(true, kBackTip);
    dialog_rules::placeAbsolute(*back_, Anchor::Right, Anchor::Bottom, kBackRight, kBackBottom);
    back_->setSize(kBackWidth, kBackHeight);
    addChild(back_.get());
    back_->setListener(this);

    const struct {
        OGUI::GraphicButton* arrow;
        const char* art;
        int horizontalAnchor;
        int margin;
    } arrows[] = {{left_.get(), kLeftArrowArt, Anchor::Left, kLeftArrowLeft},
                  {right_.get(), kRightArrowArt, Anchor::Right, kRightArrowRight}};
    for (const auto& a : arrows) {
        // The same art serves all four states, so the darker down colour is what marks a press.
        a.arrow->setImages(a.art, a.art, a.art, a.art);
        a.arrow->setDownColour(kArrowPressedShade, kArrowPressedShade, kArrowPressedShade, 1.0);
        dialog_rules::placeAbsolute(*a.arrow, a.horizontalAnchor, Anchor::Bottom, a.margin, kArrowBottom);
        addChild(a.arrow);
        a.arrow->setListener(this);
    }

    // Holds until refreshPage writes the page number.
    pageLabel_->setText("none");
    dialog_rules::placeAbsolute(*pageLabel_, Anchor::Centre, Anchor::Bottom, kLabelMarginX, kLabelBottom);
    pageLabel_->setIgnoreMouse(true);
    addChild(pageLabel_.get());

    // With nothing to page through, arrows would turn to a page that is not there.
    if (pages_.empty()) {
        left_->setVisible(false);
        right_->setVisible(false);
        pageLabel_->setVisible(false);
    }
}

SubWindow* EntityGallery::getPage(int index) const
{
    return index >= 0 && index < getPageCount() ? pages_[index].get() : nullptr;
}

void EntityGallery::update()
{
    if (GuiManager::exists())
        GuiManager::instance()->resetClearColour();
    OGUI::FancyWindow::update();
}

// The page index is left alone, so a gallery that gains focus again shows the page it was last
// turned to. The records are refreshed before the title is made from their total.
void EntityGallery::onFocusGained()
{
    OGUI::FancyWindow::onFocusGained();
    // The opener refreshes the counts as well; a gallery opened any other way still
    // shows the current player's.
    if (eaten_)
        eaten_->refreshWorkingCopy();
    refreshPage();
    showTitle();
}

void EntityGallery::showTitle()
{
    if (pages_.empty()) {
        setTitle(text("galleryemptytitle"));
        return;
    }
    const records::Total total = eaten_ ? eaten_->getTotalEaten() : 0;
    // The total is clamped before the cast to int: one above INT_MAX shows as 2147483647 and a
    // negative one as 0.
    const int shown = static_cast<int>(std::clamp<records::Total>(total, 0, INT_MAX));
    setTitle(text("gallerytitle", formatThousands(shown)));
}

void EntityGallery::refreshPage()
{
    if (pages_.empty())
        return;
    // The index counts from 0 and the label from 1, so index 0 of three pages gives 1 and 3.
    pageLabel_->setText(text("gallerypagenumber", intToString(pageIndex_ + 1), intToString(getPageCount())));
    preloadPagePictures();
}

// Works by marking: every mark is first set back to 0, then the maps this page needs are marked,
// and loadNeeded acts on the result at the end. Marking after that call would come too late for
// this page.
void EntityGallery::preloadPagePictures() const
{
    ImageMaps::markAllNeeded(0);
    const EntityDefs* defs = eaten_ ? eaten_->getWorkingCopy().defs : nullptr;
    // On page index 2 of 40 items this gives 36 up to 40, since the last page may be short.
    const std::size_t first = static_cast<std::size_t>(pageIndex_) * kItemsPerPage;
    const std::size_t end = std::min(items_.size(), first + kItemsPerPage);
    // Without definitions the loop does not run, but the question mark and the arrows are still
    // marked and loaded below.
    for (std::size_t i = first; defs && i < end; ++i) {
        const EatenEntry* entry = items_[i]->getEntry();
        EntityDef* def = entry && entry->def ? defs->findDef(entry->def->name) : nullptr;
        if (def)
            def->preloadGraphics(kPictureSize);
    }
    for (const char* art : {kQuestionMarkArt, kLeftArrowArt, kRightArrowArt})
        keepArtLoaded(art);
    ImageMaps::loadNeeded();
}

bool EntityGallery::buttonsIgnored() const
{
    if (getTransition())
        return true;
    // With no pages there is nothing sliding, and Back must still work.
    if (pages_.empty())
        return false;
    // turnPage moves the index at once, so the current page is still hidden while the old one
    // slides out. A second click in that time would start a turn from a page not yet on show.
    if (!pages_[pageIndex_]->isVisible())
        return true;
    return std::any_of(pages_.begin(), pages_.end(), [](const auto& page) { return page->getTransition(); });
}

void EntityGallery::buttonClicked(OGUI::Window* sender)
{
    if (buttonsIgnored())
        return;
    if (sender == back_.get())
        goBack();
    else if (sender == left_.get())
        turnPage(-1);
    else if (sender == right_.get())
        turnPage(+1);
}

void EntityGallery::goBack()
{
    // Looked up before anything changes, so that without an options window the gallery keeps its
    // focus and stays usable.
    auto* options = findScreenAs<OptionsWindow>(screen_names::kOptions);
    if (!options) {
        KPTK::logText("Gallery: there is no options window to go back to; the gallery stays up");
        return;
    }
    setTransition(makeTransition(TransitionType::SlideOut, TransitionType::AlphaOut, kUpwards, kLeaveSeconds));
    setKeepFocus(false);
    options->setKeepFocus(true);
    // The options window must be allowed to draw again here, as the gallery slides off it.
    options->setDrawSuppressed(false);
}

// The page shown slides out the way the arrow points; when it has gone, the next
// page's pictures load (SubWindow) and it slides in from the other side.
void EntityGallery::turnPage(int step)
{
    const int count = getPageCount();
    if (count == 0)
        return;
    // In C++ the remainder of a negative number is negative, hence the added count. With three
    // pages, stepping -1 from 0 gives (-1 + 3) % 3 = 2, and +1 from 2 gives 3 % 3 = 0.
    const int next = ((pageIndex_ + step) % count + count) % count;
    const bool backwards = step < 0;
    OGUI::Transition* out = makeTransition(TransitionType::SlideOut, TransitionType::AlphaOut,
                                           backwards ? kRightwards : kLeftwards, kPageSeconds);
    // Chained to the first transition and aimed at the next page by setNextWindow. A step of -1
    // leaves at 0 degrees and enters at 180; a step of +1 swaps the two.
    out->setNext(makeTransition(TransitionType::SlideIn, TransitionType::AlphaIn, backwards ? kLeftwards : kRightwards,
                                kPageSeconds));
    out->setNextWindow(pages_[next].get());
    pages_[pageIndex_]->setTransition(out);
    // Changed only after the old page has its transition, since the line above still needs the old
    // index. From here on refreshPage works for the new page.
    pageIndex_ = next;
}
