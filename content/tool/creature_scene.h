// Previews for judging creatures as the game shows them: put together from their
// parts, tinted, turned and scaled down with filtering onto the laboratory's floor,
// in both art sets.
#pragma once

#include "content/tool/catalogue.h"

namespace art {

// The goo in both looks at three sizes and three headings, as the game assembles it
// from body, head, eyes, pupils and lids, one of each blinking.
Canvas gooScene(const Catalogue& content);

// Every kind of thing at three sizes, from a speck to a close-up, in its first frame.
Canvas creatureScene(const Catalogue& content);

} // namespace art
