// Where the eyes sit under the cheats, and the new art's face following the goo.
#include "tests/world/goo/goo_fixture.h"

#include "framework/core/angles.h"
#include "framework/gfx/sprite.h"
#include "framework/gfx/view_transform.h"
#include "world/goo/goo_eyes.h"
#include "world/goo/visual_rep_goo.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Feeds a face by hand, separately from the goo's own look, so that head and eye movement can be
// followed frame by frame while the goo itself stands still. The cheats are set as a group, and a
// table row leaves nothing behind for the next.
class GooFaceTest : public GooTest {
protected:
    void setCheats(bool wide, bool big, bool small, bool cyclops)
    {
        cheats.wideEyes = wide;
        cheats.bigEyes = big;
        cheats.smallEyes = small;
        cheats.cyclops = cyclops;
    }

    // The face fed as the goo feeds it for that many frames.
    static void follow(VisualRepGoo& face, GreyGoo& goo, int frames)
    {
        // The goo is not stepped, so its velocity stays what the test set. Each pass moves the
        // face to the goo first and then lets it turn and place its parts.
        for (int i = 0; i < frames; ++i) {
            face.setPosition(goo.getPosition());
            face.updateFaceAnimated(&goo);
        }
    }
};

} // namespace

TEST_F(GooFaceTest, EachEyeCheatHasItsEyes)
{
    struct Case {
        const char* what;
        // The order matches setCheats; the rows are filled by position, so the two must be kept in
        // step.
        bool wide, big, small, cyclops;
        double spacing, drawnEye, pupil;
        // x is the distance ahead along the head, y the distance to either side, both as parts of
        // the body's width.
        Vector2 face;
        double faceScale;
    };
    const Case cases[] = {
        {"no cheat", false, false, false, false, 0.232, 0.27, 0.108, {0.17, 0.095}, 1.0},
        {"wide", true, false, false, false, 0.4, 0.27, 0.108, {0.17, 0.2}, 1.0},
        {"big", false, true, false, false, 0.4, 0.5, 0.2, {0.17, 0.12}, 1.5},
        {"small", false, false, true, false, 0.232, 0.15, 0.06, {0.185, 0.07}, 0.6},
        {"wide and small", true, false, true, false, 0.4, 0.15, 0.06, {0.17, 0.12}, 0.6},
        {"wide, small and big", true, true, true, false, 0.4, 0.5, 0.2, {0.17, 0.2}, 1.5},
        {"big and small: big wins", false, true, true, false, 0.4, 0.5, 0.2, {0.17, 0.12}, 1.5},
        {"cyclops", false, false, false, true, 0.0, 0.27, 0.108, {0.11, 0.0}, 1.0},
        {"cyclops over wide and big", true, true, false, true, 0.0, 0.5, 0.2, {0.11, 0.0}, 1.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setCheats(c.wide, c.big, c.small, c.cyclops);
        const ClassicEyeLayout classic = classicEyeLayout(cheats);
        EXPECT_DOUBLE_EQ(classic.spacing, c.spacing);
        EXPECT_DOUBLE_EQ(classic.drawnEyeSize, c.drawnEye);
        EXPECT_DOUBLE_EQ(classic.pupilSize, c.pupil);
        const Vector2 face = faceEyeOffset(cheats);
        EXPECT_DOUBLE_EQ(face.x, c.face.x);
        EXPECT_DOUBLE_EQ(face.y, c.face.y);
        // The two numbers are the scales to use for big and for small eyes; without either cheat
        // the answer is 1.
        EXPECT_DOUBLE_EQ(faceEyeScale(cheats, 1.5, 0.6), c.faceScale);
    }
}

TEST_F(GooFaceTest, UnderCyclopsBothEyesSitAtOnePlace)
{
    cheats.cyclops = true;
    // The classic eye and pupil sprites are the ones compared first, so the goo is drawn in the
    // old art.
    settings.newGraphics = false;
    GreyGoo* goo = makeGoo({30, 40});
    step();
    Camera camera;
    ViewTransform view;
    view.setupUnscaled(camera, 0, 0, 800, 600);
    goo->draw(&view);
    // The unary plus turns each lambda into a plain function pointer, giving the list a single
    // element type, so eyes and pupils go through the same checks.
    for (Sprite *(*part)(GreyGoo&, int) : {+[](GreyGoo&g, int s) { return &g.getEyeSprite(s); },
                                           +[](GreyGoo&g, int s) { return &g.getPupilSprite(s); }}) {
        EXPECT_DOUBLE_EQ(part(*goo, GreyGoo::kLeft)->getPosition().x, part(*goo, GreyGoo::kRight)->getPosition().x);
        EXPECT_DOUBLE_EQ(part(*goo, GreyGoo::kLeft)->getPosition().y, part(*goo, GreyGoo::kRight)->getPosition().y);
    }
    // The new art's one eye is 0.11 of the body's width ahead of the centre.
    VisualRepGoo& face = *goo->getLook();
    const Vector2 eye = face.getEye(VisualRepGoo::kLeft).getPosition() - goo->getPosition();
    // For the default goo that is 0.11 * 120 = 13.2 units, times the body's current scale.
    EXPECT_NEAR(eye.length(), 0.11 * 120 * goo->getBodyScale(), 1e-9);
    // The length alone would accept an eye on any side; the angle ties it to the front of the
    // head.
    EXPECT_NEAR(angleDifference(eye.angle(), face.getHeadAngle()), 0.0, 1e-6);
}

TEST_F(GooFaceTest, TheHeadTurnsTowardTheTravelNoFasterThanFiveHundredDegreesASecond)
{
    GreyGoo* goo = makeGoo();
    VisualRepGoo face;
    const double start = face.getHeadAngle();
    // Measured from the face's own starting angle, since faces do not all begin with the same one.
    // At 150 degrees the shorter way round is also unambiguous.
    const double heading = start + 150.0; // far round, so the turn reaches full speed
    // The y part is negated because angles here count with y pointing up while world y points
    // down.
    goo->setVelocity(Vector2(200 * cosDegrees(heading), -200 * sinDeg(heading)));
    double fastest = 0.0;
    for (int i = 0; i < 80; ++i) {
        const double before = face.getHeadAngle();
        follow(face, *goo, 1);
        // Degrees turned in one frame, divided by the frame's time, give degrees a second.
        // angleDifference keeps a step across the seam from counting as nearly a full turn.
        fastest = std::max(fastest, std::fabs(angleDifference(face.getHeadAngle(), before)) / kStep);
    }
    EXPECT_LE(fastest, 500.0 + 1e-9);
    EXPECT_GT(fastest, 400.0) << "a long turn gathers speed";
    EXPECT_NEAR(angleDifference(face.getHeadAngle(), heading), 0.0, 1.0) << "and settles on the heading";
    // Reaching the heading is not enough; a head swinging through it at speed would pass the check
    // before this one.
    EXPECT_LT(std::fabs(face.getHeadAngularVelocity()), 50.0);
}

TEST_F(GooFaceTest, AGooThatHardlyMovesKeepsItsHeadDirection)
{
    GreyGoo* goo = makeGoo();
    VisualRepGoo face;
    const double start = face.getHeadAngle();
    // The speed is sqrt(16 + 9) = 5, too slow to count as a direction of travel, so the head must
    // not turn to it.
    goo->setVelocity({4, 3}); // 5 units per second
    follow(face, *goo, 60);
    EXPECT_NEAR(angleDifference(face.getHeadAngle(), start), 0.0, 1.0);
}

// Each angle is held within 90 degrees of straight ahead. Limited separately, 179 and -179 would
// become 90 and -90 and the eyes would look apart; with both behind on opposite sides the left
// one's side decides, giving 90 and 90.
TEST_F(GooFaceTest, ATargetBehindTheHeadTurnsBothPupilsToOneSide)
{
    struct Case {
        const char* what;
        double left, right;
        double wantLeft, wantRight;
    };
    const Case cases[] = {
        {"ahead", 10, -20, 10, -20},
        {"behind, either side of the seam", 179, -179, 90, 90},
        {"behind the other way", -170, 175, -90, -90},
        {"the right one alone too far", 30, -120, 30, -90},
        {"the left too far, the right within", 120, 60, 90, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The function changes its arguments in place, so it works on copies of the row.
        double left = c.left, right = c.right;
        limitPupilAngles(left, right);
        EXPECT_DOUBLE_EQ(left, c.wantLeft);
        EXPECT_DOUBLE_EQ(right, c.wantRight);
    }
}

TEST_F(GooFaceTest, TheFaceIsPlacedOnTheGooAndScaledForItsWidth)
{
    GreyGoo* goo = makeGoo({70, -20});
    step();
    VisualRepGoo& face = *goo->getLook();
    EXPECT_DOUBLE_EQ(face.getBody().getPosition().x, goo->getPosition().x);
    EXPECT_DOUBLE_EQ(face.getHead().getPosition().y, goo->getPosition().y);
    // One body width in world units, the measure for all offsets below.
    const double unit = 120 * goo->getBodyScale();
    for (int side : {VisualRepGoo::kLeft, VisualRepGoo::kRight}) {
        const Vector2 eye = face.getEye(side).getPosition() - goo->getPosition();
        // An eye sits 0.17 ahead and 0.095 to the side, so its distance is the hypotenuse, about
        // 0.195 of the width.
        EXPECT_NEAR(eye.length(), std::hypot(0.17, 0.095) * unit, 1e-9);
        const Vector2 pupil = face.getPupil(side).getPosition() - face.getEye(side).getPosition();
        EXPECT_NEAR(pupil.length(), 0.06 * unit, 1e-9) << "pupils always sit off their eye's centre";
        EXPECT_DOUBLE_EQ(face.getLid(side).getPosition().x, face.getEye(side).getPosition().x);
    }
    const Vector2 between =
        face.getEye(VisualRepGoo::kLeft).getPosition() - face.getEye(VisualRepGoo::kRight).getPosition();
    // The forward parts cancel between the two eyes, leaving only the sideways 0.095 on either
    // side.
    EXPECT_NEAR(between.length(), 2 * 0.095 * unit, 1e-9);
}

// Cloning carries over the base class's settings but gives the copy its own head and body angles;
// anyone needing an identical face has to call copyFaceState as well.
TEST_F(GooFaceTest, ACloneHasAFaceOfItsOwnUntilTheFaceIsCopied)
{
    VisualRepGoo face;
    face.setActiveRange(5, 50);
    std::unique_ptr<VisualRep> copy = face.clone();
    // Guards the cast below, which does not check the type itself.
    ASSERT_TRUE(copy->isGooLook());
    auto& clone = static_cast<VisualRepGoo&>(*copy);
    // The upper end belongs to the range: 50 is inside, 51 is not.
    EXPECT_TRUE(clone.isInActiveRange(50)) << "the base values come along";
    EXPECT_FALSE(clone.isInActiveRange(51));
    EXPECT_NE(clone.getHeadAngle(), face.getHeadAngle());
    EXPECT_NE(clone.getBodyAngle(), face.getBodyAngle());
    clone.copyFaceState(face);
    EXPECT_DOUBLE_EQ(clone.getHeadAngle(), face.getHeadAngle());
    EXPECT_DOUBLE_EQ(clone.getBodyAngle(), face.getBodyAngle());
    EXPECT_DOUBLE_EQ(clone.getHeadTargetAngle(), face.getHeadTargetAngle());
}
