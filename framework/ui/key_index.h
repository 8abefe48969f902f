#pragma once
// The framework's key indices, through which every key query and key event passes.
// They equal the engine's key codes except that the grave accent is index 101 and
// indices 88 and 100 are no key; so the engine's equals (100) and apostrophe (101)
// keys have no index at all.
#include "backend/engine_key.h"

constexpr int kNoKeyIndex = -1;
constexpr int kGraveKeyIndex = 101;
constexpr int kUnusedKeyIndex88 = 88;
constexpr int kNoEngineKeyIndex = 100;

// The index of an engine key, kNoKeyIndex when it has none.
constexpr int keyIndex(EngineKey key)
{
    if (key == KeyGrave)
        return kGraveKeyIndex;
    if (key < 0 || key >= kNoEngineKeyIndex)
        return kNoKeyIndex;
    return key;
}
