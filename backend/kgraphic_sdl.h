#pragma once
// Temporary stand-in: replaced by the picture loading and drawing code.
#include "backend/kobject_base.h"

class KGraphicSDL : public KObjectBase {
public:
    KGraphicSDL() = default;
    ~KGraphicSDL() override = default;
};
