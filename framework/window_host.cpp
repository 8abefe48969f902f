/*
 * Owns whatever transition it is given and deletes it immediately, ignoring the window.
 */
#include "framework/window_host.h"

#include "framework/transition.h"

namespace OGUI {

void WindowHost::queueTransition(Transition* transition, Window*)
{
    delete transition;
}

} // namespace OGUI
