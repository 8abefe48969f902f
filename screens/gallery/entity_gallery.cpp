#include "screens/gallery/entity_gallery.h"

#include "framework/core/text_format.h"
#include "framework/data/string_table.h"
#include "gameplay/records/eaten_entities.h"
#include "screens/screen_names.h"

#include <algorithm>
#include <climits>

EntityGallery::EntityGallery(EatenEntities* eaten)
    : OptionsSubScreen(screen_names::kGallery, "gallerytitle"), eaten_(eaten)
{
    showTotalEaten();
}

void EntityGallery::onFocusGained()
{
    OptionsSubScreen::onFocusGained();
    showTotalEaten();
}

void EntityGallery::showTotalEaten()
{
    const records::Total total = eaten_ ? eaten_->getTotalEaten() : 0;
    const int shown = static_cast<int>(std::clamp<records::Total>(total, 0, INT_MAX));
    setTitle(StringTable::instance()->get("gallerytitle", formatThousands(shown)));
}
