/*
 * Polls the engine's input and presents it by framework key index. update takes a snapshot of the
 * pads and releases one queued left-button change, while key and mouse position queries go
 * straight to the engine when asked. The remap table serves both directions: engineKeyFor reads it
 * by index and findKey searches it for a value. Hooks installed by the application are plain
 * file-level pointers, and a null one is skipped or counts as active.
 */
#include "framework/ui/input.h"

#include "backend/engine_input.h"
#include "backend/kptk.h"
#include "framework/ui/key_index.h"

namespace {

constexpr int padButtonA = 0;
constexpr int padButtonStart = 6;
constexpr double stickCentre = 32768.0;

bool (*activeQuery)() = nullptr;
void (*hideCursorHook)() = nullptr;
void (*showCursorHook)() = nullptr;
bool (*joystickQuery)() = nullptr;

using RemapTable = std::array<int, Input::keyIndexCount>;

constexpr RemapTable makeRemapTable()
{
    // Starts as the identity, then overrides three entries. Index 88 becomes -1, so
    // engineKeyFor(88) gives -1 and isKeyDown(88) is false.
    RemapTable table{};
    for (int i = 0; i < Input::keyIndexCount; ++i)
        table[i] = i;
    table[kUnusedKeyIndex88] = kNoKeyIndex;
    table[kNoEngineKeyIndex] = KInput::kNoKey;
    table[kGraveKeyIndex] = KeyGrave;
    return table;
}

constexpr RemapTable remapTable = makeRemapTable();

bool isApplicationActive()
{
    return !activeQuery || activeQuery();
}

} // namespace

void Input::setActiveQuery(bool (*isActive)())
{
    activeQuery = isActive;
}

void Input::setCursorHooks(void (*hide)(), void (*show)())
{
    hideCursorHook = hide;
    showCursorHook = show;
}

void Input::setJoystickQuery(bool (*isJoystickOn)())
{
    joystickQuery = isJoystickOn;
}

Input::Input()
{
    // Asked once, at construction, so a hook installed after that announces no pads by itself.
    if (joystickQuery && joystickQuery())
        openControllers();
}

void Input::update()
{
    if (relative_)
        KInput::updateRelativeMouse();
    readPads();
    takeQueuedClick();
}

void Input::readPads()
{
    // The old state must be saved before the loop overwrites it: wasPressed compares the two
    // snapshots. A second update in the same step would therefore end a press that nobody has
    // polled yet.
    padsBefore_ = padsNow_;
    for (int pad = 0; pad < padCount; ++pad)
        for (int button = 0; button < padButtonCount; ++button)
            padsNow_[pad][button] = KInput::isControllerButtonDown(pad, button);
}

// One change per update, so a press and a release that arrived together still reach
// the game as two. A pile-up means the game was not updating: the old clicks go, but
// the button ends as the last of them left it, or a lost release would hold it down.
void Input::takeQueuedClick()
{
    // Six waiting changes are still played back one per update; a seventh collapses the queue to
    // its last entry.
    if (leftQueue_.size() > maxQueuedClicks) {
        leftButton_ = leftQueue_.back();
        leftQueue_.clear();
        return;
    }
    if (!leftQueue_.empty()) {
        leftButton_ = leftQueue_.front();
        leftQueue_.pop_front();
    }
}

int Input::engineKeyFor(int key)
{
    if (key < 0 || key >= keyIndexCount)
        return kNoKeyIndex;
    return remapTable[key];
}

int Input::findKey(int engineKey)
{
    // The "none" entry of index 88 is no engine key to be found.
    if (engineKey == kNoKeyIndex)
        return kNoKeyIndex;
    // Returns the lowest index that holds the key. An engine key whose identity entry was
    // overridden and that stands nowhere else ends at -1.
    for (int i = 0; i < keyIndexCount; ++i)
        if (remapTable[i] == engineKey)
            return i;
    return kNoKeyIndex;
}

bool Input::isKeyDown(int key) const
{
    const int engineKey = engineKeyFor(key);
    // There are two ways to be no key, the table's -1 and the engine's own kNoKey; neither is
    // passed on to the engine.
    if (engineKey == kNoKeyIndex || engineKey == KInput::kNoKey)
        return false;
    return isApplicationActive() && KInput::isKeyDown(engineKey);
}

int Input::getMouseX() const
{
    return KInput::getMouseX();
}

int Input::getMouseY() const
{
    return KInput::getMouseY();
}

int Input::getMouseMotionX() const
{
    return KInput::getRelativeMouseX();
}

int Input::getMouseMotionY() const
{
    return KInput::getRelativeMouseY();
}

void Input::setRelativeMouseMode(bool on)
{
    // Repeating the current mode must change nothing, or a second "off" would call the show hook
    // again and pull the pointer back to the centre.
    if (on == relative_)
        return;
    relative_ = on;
    KInput::setRelativeMouseMode(on);
    if (on) {
        if (hideCursorHook)
            hideCursorHook();
        return;
    }
    if (showCursorHook)
        showCursorHook();
    KInput::warpMouseToWindowCentre();
}

void Input::hideSystemCursor()
{
    KInput::hideMouseCursor();
}

void Input::showSystemCursor()
{
    KInput::showMouseCursor();
}

bool Input::isPadButtonDown(int pad, int button) const
{
    if (!isPadIndex(pad) || button < 0 || button >= padButtonCount)
        return false;
    return padsNow_[pad][button];
}

bool Input::wasPressed(int pad, int button) const
{
    // The order matters: isPadButtonDown checks both indices first, so padsBefore_ is read only
    // with valid ones.
    return isPadButtonDown(pad, button) && !padsBefore_[pad][button];
}

bool Input::anyPadButtonAPressed() const
{
    return wasPressed(0, padButtonA) || wasPressed(1, padButtonA);
}

bool Input::isPadStartPressed(int pad) const
{
    return wasPressed(pad, padButtonStart);
}

double Input::getStickX(int pad) const
{
    if (pad < 0)
        return 0.0;
    // Maps the raw reading around its centre: 0 gives -1, 32768 gives 0 and 65535 gives about
    // 0.99997.
    return (KInput::getControllerStickX(pad, 0) - stickCentre) / stickCentre;
}

double Input::getStickY(int pad) const
{
    if (pad < 0)
        return 0.0;
    return (KInput::getControllerStickY(pad, 0) - stickCentre) / stickCentre;
}

void Input::openController(int pad)
{
    KPTK::logText("joyName: %s", KInput::controllerTypeName(pad).c_str());
    KPTK::logText("companyName: %s", KInput::controllerCompanyName(pad).c_str());
}

void Input::openControllers()
{
    for (int pad = 0; pad < padCount; ++pad)
        openController(pad);
}
