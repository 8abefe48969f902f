#pragma once
// A pixel shader the window can hold. This back-end makes none; the window only
// forwards its two values to one that a caller installs.
#include "backend/kobject_base.h"

class KPixelShader : public KObjectBase {
public:
    virtual void receiveValues(int a, int b) = 0;
};
