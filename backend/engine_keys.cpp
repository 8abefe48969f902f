// Engine key codes, their SDL scancodes, their characters and the key-state bytes.
#include "backend/engine_input.h"

#include "backend/engine_key.h"

#include <SDL.h>

#include <array>
#include <cstring>

namespace KInput {
namespace {

// Equal to SDL_NUM_SCANCODES, so each SDL scancode has a place in the reverse table.
constexpr int kScancodeCount = 512;
// More bytes than there are engine keys: setKeyState() takes codes 0..255, while isKeyDown() reads
// only 0..106.
constexpr int kKeyStateCount = 256;

// Scancode per engine key; 0 where the back-end produces no such key.
constexpr std::array<int, kKeyCount> kScancodeOfKey = [] {
    // Starts as all zeros, so a key not assigned below keeps 0, which is SDL's unknown scancode.
    std::array<int, kKeyCount> t{};
    t[KeyLeft] = SDL_SCANCODE_LEFT;
    t[KeyUp] = SDL_SCANCODE_UP;
    t[KeyDown] = SDL_SCANCODE_DOWN;
    t[KeyRight] = SDL_SCANCODE_RIGHT;
    t[KeySpace] = SDL_SCANCODE_SPACE;
    t[KeyLeftShift] = SDL_SCANCODE_LSHIFT;
    t[KeyRightShift] = SDL_SCANCODE_RSHIFT;
    t[KeyReturn] = SDL_SCANCODE_RETURN;
    t[KeyRightCtrl] = SDL_SCANCODE_RCTRL;
    t[KeyLeftCtrl] = SDL_SCANCODE_LCTRL;
    // SDL numbers F1..F12 in a row as the engine does, so one offset serves both; the same holds
    // for the letters below.
    for (int i = 0; i < 12; ++i)
        t[KeyF1 + i] = SDL_SCANCODE_F1 + i;
    t[KeyBackspace] = SDL_SCANCODE_BACKSPACE;
    t[KeyTab] = SDL_SCANCODE_TAB;
    t[KeyEscape] = SDL_SCANCODE_ESCAPE;
    for (int i = 0; i < 26; ++i)
        t[KeyA + i] = SDL_SCANCODE_A + i;
    // SDL orders the main row 1..9, 0 and the keypad 1..9, 0; engine keys start at 0.
    t[Key0] = SDL_SCANCODE_0;
    t[KeyPad0] = SDL_SCANCODE_KP_0;
    // For i = 3, engine key 54 gets SDL_SCANCODE_3 and engine key 64 gets SDL_SCANCODE_KP_3. Zero
    // was set apart above because SDL places it after 9.
    for (int i = 1; i <= 9; ++i) {
        t[Key0 + i] = SDL_SCANCODE_1 + i - 1;
        t[KeyPad0 + i] = SDL_SCANCODE_KP_1 + i - 1;
    }
    t[KeyPadMultiply] = SDL_SCANCODE_KP_MULTIPLY;
    t[KeyPadPlus] = SDL_SCANCODE_KP_PLUS;
    t[KeyPadMinus] = SDL_SCANCODE_KP_MINUS;
    t[KeyPadPeriod] = SDL_SCANCODE_KP_PERIOD; // the keypad's decimal point
    t[KeyPadDivide] = SDL_SCANCODE_KP_DIVIDE;
    t[KeyClear] = SDL_SCANCODE_CLEAR;
    t[KeyMenu] = SDL_SCANCODE_MENU;
    t[KeyLeftWindows] = SDL_SCANCODE_LGUI;
    t[KeyRightWindows] = SDL_SCANCODE_RGUI;
    t[KeyNumLock] = SDL_SCANCODE_NUMLOCKCLEAR;
    t[KeyScrollLock] = SDL_SCANCODE_SCROLLLOCK;
    t[KeyComma] = SDL_SCANCODE_COMMA;
    t[KeyMinus] = SDL_SCANCODE_MINUS;
    t[KeyPeriod] = SDL_SCANCODE_PERIOD;
    t[KeyGrave] = SDL_SCANCODE_GRAVE;
    t[KeyEnd] = SDL_SCANCODE_END;
    t[KeyHome] = SDL_SCANCODE_HOME;
    t[KeyDelete] = SDL_SCANCODE_DELETE;
    t[KeyInsert] = SDL_SCANCODE_INSERT;
    t[KeyPageUp] = SDL_SCANCODE_PAGEUP; // "prior"
    t[KeyEquals] = SDL_SCANCODE_EQUALS;
    t[KeyApostrophe] = SDL_SCANCODE_APOSTROPHE;
    t[KeySlash] = SDL_SCANCODE_SLASH;
    t[KeyBackslash] = SDL_SCANCODE_BACKSLASH;
    t[KeySemicolon] = SDL_SCANCODE_SEMICOLON;
    t[KeyLeftBracket] = SDL_SCANCODE_LEFTBRACKET;
    t[KeyRightBracket] = SDL_SCANCODE_RIGHTBRACKET;
    return t;
}();

// Built at compile time, so a lookup before the window opens is already right.
constexpr std::array<int, kScancodeCount> kKeyOfScancode = [] {
    std::array<int, kScancodeCount> t{};
    // Filled with kNoKey because 0 is a real engine key, KeyLeft; zeros would turn each unmapped
    // scancode into the left arrow.
    for (int& key : t)
        key = kNoKey;
    // Inverts the table above. Keys without a scancode are skipped, or they would all write to
    // entry 0. If two keys shared a scancode, the higher engine key would win.
    for (int key = 0; key < kKeyCount; ++key)
        if (kScancodeOfKey[key] != 0)
            t[kScancodeOfKey[key]] = key;
    return t;
}();

// Indexed by engine key, not by scancode; nonzero means held.
std::array<unsigned char, kKeyStateCount> keyStates;

struct CharPair {
    char plain;
    char shifted;
};

struct PunctuationKey {
    int key;
    CharPair chars;
};

// US layout whatever the system's keyboard layout.
constexpr PunctuationKey kPunctuation[] = {
    {KeyComma, {',', '<'}},        {KeyMinus, {'-', '_'}},       {KeyPeriod, {'.', '>'}},
    {KeyEquals, {'=', '+'}},       {KeyApostrophe, {'\'', '"'}}, {KeySlash, {'/', '?'}},
    {KeyBackslash, {'\\', '|'}},   {KeySemicolon, {';', ':'}},   {KeyLeftBracket, {'[', '{'}},
    {KeyRightBracket, {']', '}'}},
};

// Leaves out untouched when the key is not in the list.
bool punctuation(int key, CharPair& out)
{
    for (const PunctuationKey& p : kPunctuation) {
        if (p.key == key) {
            out = p.chars;
            return true;
        }
    }
    return false;
}

// Tries letters, digits, space and backspace, then the punctuation list. False means the key has
// no character.
bool charsOf(int key, CharPair& out)
{
    // Position is the digit itself: index 0 is ')' and index 2 is '@'.
    static const char shiftedDigits[] = ")!@#$%^&*(";
    if (key >= KeyA && key <= KeyZ) {
        // Key 27, for example, gives 'a' + 27 - 25 = 'c', paired with 'C'.
        const char c = static_cast<char>('a' + key - KeyA);
        out = {c, static_cast<char>(c - 'a' + 'A')};
        return true;
    }
    // The main row's digits, then the keypad's.
    if (key >= Key0 && key < KeyPad0 + 10) {
        // The keypad's codes start exactly ten after the main row's, so the remainder fits both:
        // key 54 gives 3 % 10 = 3, and keypad key 64 gives 13 % 10 = 3. Shift on the keypad
        // therefore yields the same symbols as on the main row.
        const int digit = (key - Key0) % 10;
        out = {static_cast<char>('0' + digit), shiftedDigits[digit]};
        return true;
    }
    if (key == KeySpace) {
        // Both halves are equal, so shift makes no difference here or for backspace.
        out = {' ', ' '};
        return true;
    }
    if (key == KeyBackspace) {
        out = {'\b', '\b'};
        return true;
    }
    return punctuation(key, out);
}

} // namespace

void clearKeyStates()
{
    keyStates.fill(0);
}

int engineKeyForScancode(int scancode)
{
    // Scancode 0 is SDL's "unknown", and the upper bound keeps the index inside the table.
    if (scancode <= 0 || scancode >= kScancodeCount)
        return kNoKey;
    return kKeyOfScancode[scancode];
}

int scancodeForEngineKey(int key)
{
    if (key < 0 || key >= kKeyCount)
        return 0;
    return kScancodeOfKey[key];
}

// Callers must look at found and not at the character: '?' comes back for a key without one, but
// also for slash with shift held.
char keyToChar(int key, bool shift, bool& found)
{
    CharPair chars{};
    found = charsOf(key, chars);
    if (!found)
        return '?';
    return shift ? chars.shifted : chars.plain;
}

void setKeyState(int key, bool down)
{
    // A code outside the 256 bytes is ignored, so nothing is written past the array.
    if (key >= 0 && key < kKeyStateCount)
        keyStates[key] = down ? 1 : 0;
}

bool isKeyDown(int key)
{
    // Unmapped scancodes all become kNoKey, so code 107 is refused: otherwise a press of one
    // unknown key could read as a held key.
    if (key < 0 || key >= kNoKey)
        return false;
    return keyStates[key] != 0;
}

bool isShiftHeld()
{
    // Bytes 5 and 6 are KeyLeftShift and KeyRightShift.
    return keyStates[5] != 0 || keyStates[6] != 0;
}

} // namespace KInput
