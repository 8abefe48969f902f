#pragma once
// What the pictures share across the open window: the stack of pictures being drawn
// into (top first, at most four deep) and the renderer epoch that tells a picture
// whether the renderer its texture came from still exists. A newly opened window
// starts with an empty stack and a new epoch.
#include <array>

class KGraphicSDL;

constexpr int kRenderTargetDepth = 4;

// Called by openWindow.
void clearRenderTargetStack();

// Counts window openings; a texture made in an earlier epoch died with its renderer.
unsigned long rendererEpoch();

// The deepest entry falls off when a fifth target is pushed.
void pushRenderTarget(KGraphicSDL* picture);
// Returns the new top, null when the window is the target again.
KGraphicSDL* popRenderTarget();
KGraphicSDL* topRenderTarget();
// A picture that goes away leaves the stack; true when it was the top.
bool forgetRenderTarget(const KGraphicSDL* picture);
