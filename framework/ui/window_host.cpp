/*
 * Takes ownership of the queued transition and deletes it at once, leaving the target unused.
 */
#include "framework/ui/window_host.h"

#include "framework/ui/transition.h"

namespace OGUI {

void WindowHost::queueTransition(Transition* transition, Window*)
{
    delete transition;
}

} // namespace OGUI
