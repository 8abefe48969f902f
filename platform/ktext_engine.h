#pragma once
// The text engine's process-wide font library.

namespace KTextEngine {
// Releases the font library if it was created; safe to call at any time.
void shutdown();
} // namespace KTextEngine
