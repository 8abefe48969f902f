// Engine key codes, their SDL scancodes, their characters and the key-state bytes.
#include "backend/engine_input.h"

#include <SDL.h>

#include <array>
#include <cstring>

namespace KInput {
namespace {

constexpr int kScancodeCount = 512;
constexpr int kKeyStateCount = 256;

// Scancode per engine key; 0 where the back-end produces no such key.
constexpr std::array<int, kKeyCount> kScancodeOfKey = [] {
    std::array<int, kKeyCount> t{};
    t[0] = SDL_SCANCODE_LEFT;
    t[1] = SDL_SCANCODE_UP;
    t[2] = SDL_SCANCODE_DOWN;
    t[3] = SDL_SCANCODE_RIGHT;
    t[4] = SDL_SCANCODE_SPACE;
    t[5] = SDL_SCANCODE_LSHIFT;
    t[6] = SDL_SCANCODE_RSHIFT;
    t[7] = SDL_SCANCODE_RETURN;
    t[8] = SDL_SCANCODE_RCTRL;
    t[9] = SDL_SCANCODE_LCTRL;
    for (int i = 0; i < 12; ++i)
        t[10 + i] = SDL_SCANCODE_F1 + i;
    t[22] = SDL_SCANCODE_BACKSPACE;
    t[23] = SDL_SCANCODE_TAB;
    t[24] = SDL_SCANCODE_ESCAPE;
    for (int i = 0; i < 26; ++i)
        t[25 + i] = SDL_SCANCODE_A + i;
    // SDL orders the main row 1..9, 0 and the keypad 1..9, 0; engine keys start at 0.
    t[51] = SDL_SCANCODE_0;
    t[61] = SDL_SCANCODE_KP_0;
    for (int i = 1; i <= 9; ++i) {
        t[51 + i] = SDL_SCANCODE_1 + i - 1;
        t[61 + i] = SDL_SCANCODE_KP_1 + i - 1;
    }
    t[71] = SDL_SCANCODE_KP_MULTIPLY;
    t[72] = SDL_SCANCODE_KP_PLUS;
    t[73] = SDL_SCANCODE_KP_MINUS;
    t[74] = SDL_SCANCODE_KP_PERIOD;   // the keypad's decimal point
    t[75] = SDL_SCANCODE_KP_DIVIDE;
    t[76] = SDL_SCANCODE_CLEAR;
    t[77] = SDL_SCANCODE_MENU;
    t[78] = SDL_SCANCODE_LGUI;
    t[79] = SDL_SCANCODE_RGUI;
    t[80] = SDL_SCANCODE_NUMLOCKCLEAR;
    t[81] = SDL_SCANCODE_SCROLLLOCK;
    t[84] = SDL_SCANCODE_COMMA;
    t[85] = SDL_SCANCODE_MINUS;
    t[86] = SDL_SCANCODE_PERIOD;
    t[88] = SDL_SCANCODE_GRAVE;
    t[93] = SDL_SCANCODE_END;
    t[94] = SDL_SCANCODE_HOME;
    t[95] = SDL_SCANCODE_DELETE;
    t[96] = SDL_SCANCODE_INSERT;
    t[98] = SDL_SCANCODE_PAGEUP;   // "prior"
    t[100] = SDL_SCANCODE_EQUALS;
    t[101] = SDL_SCANCODE_APOSTROPHE;
    t[102] = SDL_SCANCODE_SLASH;
    t[103] = SDL_SCANCODE_BACKSLASH;
    t[104] = SDL_SCANCODE_SEMICOLON;
    t[105] = SDL_SCANCODE_LEFTBRACKET;
    t[106] = SDL_SCANCODE_RIGHTBRACKET;
    return t;
}();

// Built at compile time, so a lookup before the window opens is already right.
constexpr std::array<int, kScancodeCount> kKeyOfScancode = [] {
    std::array<int, kScancodeCount> t{};
    for (int& key : t)
        key = kNoKey;
    for (int key = 0; key < kKeyCount; ++key)
        if (kScancodeOfKey[key] != 0)
            t[kScancodeOfKey[key]] = key;
    return t;
}();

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
    {84, {',', '<'}},  {85, {'-', '_'}},  {86, {'.', '>'}},   {100, {'=', '+'}},
    {101, {'\'', '"'}}, {102, {'/', '?'}}, {103, {'\\', '|'}}, {104, {';', ':'}},
    {105, {'[', '{'}}, {106, {']', '}'}},
};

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

bool charsOf(int key, CharPair& out)
{
    static const char shiftedDigits[] = ")!@#$%^&*(";
    if (key >= 25 && key <= 50) {
        const char c = static_cast<char>('a' + key - 25);
        out = {c, static_cast<char>(c - 'a' + 'A')};
        return true;
    }
    if (key >= 51 && key <= 70) {
        const int digit = (key - 51) % 10;
        out = {static_cast<char>('0' + digit), shiftedDigits[digit]};
        return true;
    }
    if (key == 4) {
        out = {' ', ' '};
        return true;
    }
    if (key == 22) {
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
    if (key >= 0 && key < kKeyStateCount)
        keyStates[key] = down ? 1 : 0;
}

bool isKeyDown(int key)
{
    if (key < 0 || key >= kNoKey)
        return false;
    return keyStates[key] != 0;
}

bool isShiftHeld()
{
    return keyStates[5] != 0 || keyStates[6] != 0;
}

} // namespace KInput
