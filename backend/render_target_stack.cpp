// Temporary stand-in: replaced by the picture loading and drawing code.
#include "backend/render_target_stack.h"

void clearRenderTargetStack()
{
}
