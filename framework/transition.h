#pragma once
// Temporary stand-in for a window's show or hide animation; replaced by the
// transitions with fades, slides and chains.

namespace OGUI {

class Transition {
public:
    virtual ~Transition() = default;
};

} // namespace OGUI
