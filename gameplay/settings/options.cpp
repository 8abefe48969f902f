/*
 * Chooses the display the game starts with and derives the layout sizes from it. The constructor
 * measures the desktop, fills both display sets with a default, lets the settings file override
 * them, and goes back to the default when the result is not a mode the desktop lists. Default
 * sizes are tried in order through tryDefaultMode(), which asks the display-mode list for a
 * full-screen match. The layout getters compute from the running set on each call, so they follow
 * a change to it at once.
 */
#include "gameplay/settings/options.h"

#include "backend/kptk.h"
#include "framework/data/paths.h"
#include "framework/data/string_table.h"
#include "framework/gfx/image_maps.h"
#include "framework/ui/input.h"
#include "gameplay/settings/desktop.h"
#include "gameplay/settings/display_mode_list.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace {

// Below either of these the screens use their small layout.
constexpr int largeLayoutWidth = 1024;
constexpr int largeLayoutHeight = 768;
constexpr int smallLayoutWidth = 800;
constexpr int smallLayoutHeight = 600;
constexpr int widestLayoutWidth = 1366;

struct Size {
    int width;
    int height;
};
// Desktops of these sizes first try their own size, which the general candidates lack.
constexpr Size ownSizeDesktops[] = {{1280, 800}, {1440, 900}, {1366, 768}};
constexpr Size widescreenCandidates[] = {{1920, 1080}, {1366, 768}};
constexpr Size generalCandidates[] = {{1024, 768}, {800, 600}, {1366, 768}};
// 1280x800 and 1440x900 divide to exactly this value, so the comparison has to include equality
// for them to count as widescreen.
constexpr double widescreenRatio = 1.6;
constexpr Size lastResortMode = {800, 600};

// The sizes to try on this desktop, best first.
std::vector<Size> defaultCandidates(int desktopWidth, int desktopHeight)
{
    // A size may appear twice: a 1366x768 desktop yields 1366x768, 1920x1080, 1366x768, 1024x768,
    // 800x600, 1366x768. That only repeats a lookup that has already failed, since the search
    // stops at the first size found.
    std::vector<Size> candidates;
    for (const Size& own : ownSizeDesktops) {
        if (desktopWidth == own.width && desktopHeight == own.height)
            candidates.push_back(own);
    }
    // A desktop that reports no height is not widescreen.
    if (desktopHeight > 0 && static_cast<double>(desktopWidth) / desktopHeight >= widescreenRatio)
        candidates.insert(candidates.end(), std::begin(widescreenCandidates), std::end(widescreenCandidates));
    candidates.insert(candidates.end(), std::begin(generalCandidates), std::end(generalCandidates));
    return candidates;
}

} // namespace

Options::Options()
{
    Desktop& desktop = Desktop::current();
    desktopWidth_ = desktop.width();
    desktopHeight_ = desktop.height();
    // Needs the desktop size stored just above, and comes before load() so that a missing file
    // still leaves a complete display.
    chooseDefaultDisplay();

    load();

    if (!DisplayModeList::instance()->hasMode(running_.width, running_.height, running_.depth, running_.windowed)) {
        KPTK::logText("failed resolution, setting to default");
        chooseDefaultDisplay();
    }
    // Limiting before adding keeps the sum within maxRuns: 1000000000 is cut to 999999999 and
    // counted back up, while 0 becomes 1 on the first start.
    numRuns_ = std::min(numRuns_, maxRuns - 1) + 1;
    save();
}

std::string Options::filePath() const
{
    return Paths::instance()->userFolder() + fileName_;
}

// Prefers 32 bits to 16 and writes to the running set only on a match, so a size that fails leaves
// nothing behind.
bool Options::tryDefaultMode(int width, int height)
{
    const DisplayModeList* modes = DisplayModeList::instance();
    for (int depth : {DisplayModeList::depth32, DisplayModeList::depth16}) {
        if (modes->hasMode(width, height, depth, false)) {
            running_.width = width;
            running_.height = height;
            running_.depth = depth;
            return true;
        }
    }
    return false;
}

void Options::chooseDefaultDisplay()
{
    running_.vsync = false;
    running_.windowed = false;
    const std::vector<Size> candidates = defaultCandidates(desktopWidth_, desktopHeight_);
    // The search works by its side effect: it stops at the first size that tryDefaultMode()
    // accepts, and that call has already stored the size and depth.
    const bool found = std::any_of(candidates.begin(), candidates.end(),
                                   [this](const Size& size) { return tryDefaultMode(size.width, size.height); });
    if (!found) {
        running_.width = lastResortMode.width;
        running_.height = lastResortMode.height;
        running_.depth = DisplayModeList::depth32;
    }
    // Both sets must agree here, or the next save would write the display that was just given up.
    saved_ = running_;
}

bool Options::isAllowedResolution(int width, int height, bool windowed)
{
    // The bounds first: they keep absurd sizes away from the desktop's sums.
    if (width < minWidth || width > maxWidth || height < minHeight || height > maxHeight)
        return false;
    return !windowed || Desktop::current().fitsWindow(width, height);
}

void Options::setRunningDisplay(int width, int height, bool windowed)
{
    running_.width = width;
    running_.height = height;
    running_.windowed = windowed;
}

bool Options::isSmallScreen() const
{
    // One short side is enough: 1366x700 is small because of its height, while 1024x768 is already
    // large.
    return running_.width < largeLayoutWidth || running_.height < largeLayoutHeight;
}

int Options::getLayoutWidth() const
{
    return isSmallScreen() ? smallLayoutWidth : largeLayoutWidth;
}

int Options::getLayoutHeight() const
{
    return isSmallScreen() ? smallLayoutHeight : largeLayoutHeight;
}

int Options::getWideLayoutWidth() const
{
    // Above the small layout the width follows the window up to the limit: 1280 stays 1280, and
    // 1920 becomes 1366.
    return isSmallScreen() ? smallLayoutWidth : std::min(running_.width, widestLayoutWidth);
}

std::string Options::getWindowTitle() const
{
    return StringTable::instance()->get("windowtitle");
}

std::string Options::controlMethodName(int method)
{
    // The settings file is written and read with these words, so changing one makes files that
    // hold the old word fall back to mouse and keyboard.
    switch (method) {
    case Touch:
        return "touch";
    case NoControl:
        return "none";
    default:
        return "mousekeyboard";
    }
}

void Options::setCustomCursor(bool on)
{
    customCursor_ = on;
    if (on)
        Input::instance()->hideSystemCursor();
    else
        Input::instance()->showSystemCursor();
}

void Options::setUsingNewGraphics(bool on)
{
    if (on == usingNewGraphics_)
        return;
    // Stored first: the image maps ask for it when they pick their folder.
    usingNewGraphics_ = on;
    ImageMaps::switchGraphicsSet();
}
