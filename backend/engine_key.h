#pragma once
// The engine's key codes. The numbers are part of the engine's interface (saved
// controls and the framework's key indices use them), so they never change.
enum EngineKey : int {
    KeyLeft = 0,
    KeyUp = 1,
    KeyDown = 2,
    KeyRight = 3,
    KeySpace = 4,
    KeyLeftShift = 5,
    KeyRightShift = 6,
    KeyReturn = 7,
    KeyRightCtrl = 8,
    KeyLeftCtrl = 9,
    KeyF1 = 10, // F1..F12 follow in order
    KeyBackspace = 22,
    KeyTab = 23,
    KeyEscape = 24,
    KeyA = 25, // A..Z follow in order
    KeyZ = 50,
    Key0 = 51, // then 1..9 in order
    Key1 = 52,
    KeyPad0 = 61, // then keypad 1..9 in order
    KeyPadMultiply = 71,
    KeyPadPlus = 72,
    KeyPadMinus = 73,
    KeyPadPeriod = 74,
    KeyPadDivide = 75,
    KeyClear = 76,
    KeyMenu = 77,
    KeyLeftWindows = 78,
    KeyRightWindows = 79,
    KeyNumLock = 80,
    KeyScrollLock = 81,
    KeyComma = 84,
    KeyMinus = 85,
    KeyPeriod = 86,
    KeyGrave = 88,
    KeyEnd = 93,
    KeyHome = 94,
    KeyDelete = 95,
    KeyInsert = 96,
    KeyPageUp = 98,
    KeyEquals = 100,
    KeyApostrophe = 101,
    KeySlash = 102,
    KeyBackslash = 103,
    KeySemicolon = 104,
    KeyLeftBracket = 105,
    KeyRightBracket = 106,
    KeyNone = 107,
};

constexpr EngineKey engineLetterKey(char upper)
{
    return static_cast<EngineKey>(KeyA + (upper - 'A'));
}
constexpr EngineKey engineFunctionKey(int n)
{
    return static_cast<EngineKey>(KeyF1 + n - 1);
}
