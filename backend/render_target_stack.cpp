/*
 * Keeps the render targets in a fixed array whose unused slots are null, so no depth is stored and
 * popping an empty stack just yields null.
 */
#include "backend/render_target_stack.h"

#include <algorithm>

namespace {
std::array<KGraphicSDL*, kRenderTargetDepth> stack{};
unsigned long epoch = 0;
} // namespace

void clearRenderTargetStack()
{
    stack.fill(nullptr);
    ++epoch;
}

unsigned long rendererEpoch()
{
    return epoch;
}

void pushRenderTarget(KGraphicSDL* picture)
{
    std::copy_backward(stack.begin(), stack.end() - 1, stack.end());
    stack[0] = picture;
}

KGraphicSDL* popRenderTarget()
{
    std::copy(stack.begin() + 1, stack.end(), stack.begin());
    stack.back() = nullptr;
    return stack[0];
}

KGraphicSDL* topRenderTarget()
{
    return stack[0];
}

bool forgetRenderTarget(const KGraphicSDL* picture)
{
    // An empty stack's top is null too, so without this a null picture would be reported as the
    // top.
    if (!picture)
        return false;
    const bool wasTop = stack[0] == picture;
    auto kept = std::remove(stack.begin(), stack.end(), picture);
    std::fill(kept, stack.end(), nullptr);
    return wasTop;
}
