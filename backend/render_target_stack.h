#pragma once
// Temporary stand-in: replaced by the picture loading and drawing code.

void clearRenderTargetStack();
