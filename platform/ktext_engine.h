#pragma once
// The text engine's process-wide state: the font library that every text object opens
// its face with, and the factory through which text objects get their glyph pages.
// The platform cannot make pictures itself (it lies below the engine back-end), so the
// program installs the factory once its picture class exists.

class KGraphic;
struct FT_LibraryRec_;

namespace KTextEngine {

using PictureFactory = KGraphic* (*)();

// Null uninstalls; text objects then measure as usual but draw nothing.
void setPictureFactory(PictureFactory factory);
// A new empty picture from the factory, or null without one (or when it makes none).
KGraphic* newPicture();

// The font library, created on first use; null when it cannot be created.
FT_LibraryRec_* library();
// Counts the library's lifetimes. A face belongs to the library it was opened with and
// dies with it, so a text object that outlives shutdown() must not close its face.
unsigned long generation();

// Releases the font library if it was created; safe to call at any time.
void shutdown();

} // namespace KTextEngine
