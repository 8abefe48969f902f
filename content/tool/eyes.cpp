/*
 * Builds an eye from three shapes, appended white first, then pupil, then spark, which moves with
 * the pupil.
 */
#include "content/tool/eyes.h"

namespace art {

void addEye(std::vector<Item>& items, const Eye& eye)
{
    const float r = eye.radius;
    // With radius 4 and pupil 0.5, a full-length look shifts the pupil 1.6, its far edge reaching
    // 3.6.
    const float pupilR = r * eye.pupil;
    // The pupil stays inside the white however far it looks.
    const Vec2 pupilAt = eye.centre + eye.look * ((r - pupilR) * 0.8f);
    items.push_back({ellipse(eye.centre, r, r * 1.08f), Look{hex(0xffffff)}.as(Finish::Dome).rimmed(hex(0x2a3340))});
    items.push_back({circle(pupilAt, pupilR), Look{hex(0x1d2430)}.as(Finish::Flat).bare()});
    const Vec2 spark = pupilAt + Vec2{-pupilR * 0.35f, -pupilR * 0.4f};
    items.push_back({circle(spark, std::max(0.6f, pupilR * 0.34f)), Look{hex(0xffffff)}.as(Finish::Flat).bare()});
}

} // namespace art
