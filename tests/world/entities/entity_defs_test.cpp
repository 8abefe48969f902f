/*
 * Feeds small pieces of definition XML to EntityDefs and checks the fields that come out, the
 * entities they create and the messages logged. In most cases useDefs reads a fragment and def
 * then fetches a definition by its name. Sounds must be added before useDefs, because the
 * definitions refer to them by name, and a LogCapture must exist before the reading it is to
 * watch. The cases about a missing and a broken file build EntityDefs directly, which reads the
 * file in the test folder. Throughout, a bad value is logged and replaced while the rest of the
 * file still loads.
 */
#include "world/entities/entity_defs.h"

#include "framework/gfx/animation_defs.h"
#include "framework/gfx/image_maps.h"
#include "framework/shapes/aa_rect.h"
#include "framework/shapes/circle.h"
#include "framework/shapes/rot_rect.h"
#include "tests/support/log_capture.h"
#include "tests/world/world_fixture.h"
#include "world/kinds/entity_energy.h"
#include "world/kinds/entity_galaxy_group.h"
#include "world/kinds/entity_police_car.h"
#include "world/kinds/entity_soil.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class EntityDefsTest : public WorldTest {};

} // namespace

// Wherever a field is checked in both definitions, the value given to "full" differs from the
// default expected in "bare". An attribute that was never read, or a default that was overwritten,
// therefore shows.
TEST_F(EntityDefsTest, EveryAttributeIsReadAndEveryAbsentOneKeepsItsDefault)
{
    // Plain sounds and loops are registered and looked up separately, so eatensound, attacksound
    // and damagesound need addSound while the two loop attributes need addLoop.
    sounds.addSound("crunch");
    sounds.addSound("ow");
    sounds.addSound("roar");
    sounds.addLoop("hum");
    sounds.addLoop("siren");
    useDefs(R"(<entitydef name="full" imagemap="things" imagemapcell="1" animationdef="idle"
        moveslowanimation="slow" movefastanimation="fast" attackanimation="attack" eatensound="crunch"
        attacksound="roar" damagesound="ow" loopsound="hum" firstloopsound="siren" groweat="true" wobble="true"
        aspectratio="2" areacoverage="0.5" lifelength="3" directedtravel="true" newtontravel="true"
        movetoturn="true" matchangletovel="true" drawfloat="false" turnradius="4" movetoturnextra="7"
        maxangularvel="90" reactshape="rect" smoothturn="true" gooreactiononly="true"
        r="0.1" g="0.2" b="0.3" a="0.4" effectr="0.5" effectg="0.6" effectb="0.7" effecta="0.8"/>
        <entitydef name="bare"/>)");
    const EntityDef* full = def("full");
    ASSERT_NE(full, nullptr);
    EXPECT_EQ(full->imageMap, ImageMaps::findMap("things"));
    EXPECT_EQ(full->imageCell, 1);
    EXPECT_EQ(full->animationDef, AnimationDefs::find("idle"));
    EXPECT_EQ(full->moveSlowAnimation, AnimationDefs::find("slow"));
    EXPECT_EQ(full->moveFastAnimation, AnimationDefs::find("fast"));
    EXPECT_EQ(full->attackAnimation, AnimationDefs::find("attack"));
    EXPECT_EQ(full->eatenSound, sounds.findSound("crunch"));
    EXPECT_EQ(full->deathSound, sounds.findSound("crunch")) << "without the explosion it dies with its eaten sound";
    EXPECT_EQ(full->attackSound, sounds.findSound("roar"));
    EXPECT_EQ(full->damageSound, sounds.findSound("ow"));
    EXPECT_EQ(full->loopSound, sounds.findLoopSound("hum"));
    EXPECT_EQ(full->firstLoopSound, sounds.findLoopSound("siren"));
    // All eight flags share one check, so a failure says that one of them is false but not which.
    EXPECT_TRUE(full->growEat && full->wobble && full->directedTravel && full->newtonTravel && full->moveToTurn &&
                full->matchAngleToVel && full->smoothTurn && full->gooReactionOnly);
    EXPECT_FALSE(full->drawFloat);
    EXPECT_DOUBLE_EQ(full->aspectRatio, 2.0);
    EXPECT_DOUBLE_EQ(full->areaCoverage, 0.5);
    EXPECT_TRUE(full->hasLifeLength);
    EXPECT_DOUBLE_EQ(full->lifeLength, 3.0);
    EXPECT_DOUBLE_EQ(full->turnRadius, 4.0);
    EXPECT_DOUBLE_EQ(full->moveToTurnExtra, 7.0);
    EXPECT_DOUBLE_EQ(full->maxAngularVel, 90.0);
    EXPECT_EQ(full->reactShape, EntityDef::kReactRect);
    // The eight colour numbers in the XML all differ, so a channel read from the wrong attribute,
    // or a colour mixed up with the effect colour, gives a wrong value here. Two channels of each
    // colour are sampled.
    EXPECT_DOUBLE_EQ(full->colour.g, 0.2);
    EXPECT_DOUBLE_EQ(full->colour.a, 0.4);
    EXPECT_DOUBLE_EQ(full->effectColour.r, 0.5);
    EXPECT_DOUBLE_EQ(full->effectColour.b, 0.7);

    const EntityDef* bare = def("bare");
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->kind, EntityKind::plain);
    EXPECT_EQ(bare->imageMap, nullptr);
    EXPECT_EQ(bare->imageCell, 0);
    EXPECT_EQ(bare->animationDef, nullptr);
    EXPECT_EQ(bare->eatenSound, nullptr);
    EXPECT_EQ(bare->deathSound, nullptr);
    EXPECT_EQ(bare->loopSound, nullptr);
    // The counterpart of the joined check above: a single flag that is on by default makes it
    // fail. drawFloat and gooEatsIt are left out because they start as true.
    EXPECT_FALSE(bare->growEat || bare->wobble || bare->directedTravel || bare->moveToTurn || bare->smoothTurn ||
                 bare->gooReactionOnly || bare->normalDeathExplosion || bare->hasLifeLength);
    EXPECT_TRUE(bare->drawFloat);
    EXPECT_TRUE(bare->gooEatsIt);
    EXPECT_DOUBLE_EQ(bare->aspectRatio, 1.0);
    EXPECT_DOUBLE_EQ(bare->areaCoverage, 1.0);
    EXPECT_DOUBLE_EQ(bare->turnRadius, 1.0);
    EXPECT_DOUBLE_EQ(bare->maxAngularVel, 360.0);
    EXPECT_EQ(bare->reactShape, EntityDef::kReactCircle);
    EXPECT_DOUBLE_EQ(bare->colour.r, 1.0);
    EXPECT_DOUBLE_EQ(bare->effectColour.a, 1.0);
    EXPECT_TRUE(bare->shapes.empty());
    EXPECT_TRUE(bare->reactions.empty());
}

TEST_F(EntityDefsTest, ShapesKeepTheirOrderAndTheirOwnDefaultOffsets)
{
    LogCapture log;
    // Six elements give five shapes. The star is logged and skipped without leaving a gap, so the
    // circle that comes fifth in the XML is found at index 3 and the last box at index 4.
    useDefs(R"(<entitydef name="shaped"><intersectionshapes>
        <circle/><aarect/><rotrect/><star radius="2"/>
        <circle posx="0.25" posy="-0.5" radius="0.1"/><rotrect width="2" height="0.5" angle="30"/>
        </intersectionshapes></entitydef>)");
    const EntityDef* shaped = def("shaped");
    ASSERT_NE(shaped, nullptr);
    ASSERT_EQ(shaped->shapes.size(), 5u);
    // The cast gives null for any other class, so the ASSERT after it checks the kind and the
    // order of the shapes at once, and guards the calls that follow. The same goes for the casts
    // below.
    const auto* circle = dynamic_cast<const OGUI::Circle*>(shaped->shapes[0].get());
    ASSERT_NE(circle, nullptr);
    EXPECT_DOUBLE_EQ(circle->getOffset().x, 0.0);
    EXPECT_DOUBLE_EQ(circle->getRadius(), 0.5);
    const auto* box = dynamic_cast<const OGUI::AARect*>(shaped->shapes[1].get());
    ASSERT_NE(box, nullptr);
    EXPECT_DOUBLE_EQ(box->getOffset().x, 1.0) << "a box sits one unit off the centre unless told";
    EXPECT_DOUBLE_EQ(box->getOffset().y, 1.0);
    // The corners are measured without the offset: a box one unit wide runs from -0.5 to 0.5
    // although its offset is 1. With the offset added, X1 would be 0.5.
    EXPECT_DOUBLE_EQ(box->getX1(), -0.5);
    EXPECT_DOUBLE_EQ(box->getY2(), 0.5);
    const auto* turned = dynamic_cast<const OGUI::RotRect*>(shaped->shapes[2].get());
    ASSERT_NE(turned, nullptr);
    EXPECT_DOUBLE_EQ(turned->getOffset().x, 0.0);
    EXPECT_DOUBLE_EQ(turned->getWidth(), 1.0);
    EXPECT_TRUE(log.contains("\"star\", which is no shape"));
    const auto* small = dynamic_cast<const OGUI::Circle*>(shaped->shapes[3].get());
    ASSERT_NE(small, nullptr);
    EXPECT_DOUBLE_EQ(small->getOffset().y, -0.5);
    EXPECT_DOUBLE_EQ(small->getRadius(), 0.1);
    const auto* wide = dynamic_cast<const OGUI::RotRect*>(shaped->shapes[4].get());
    ASSERT_NE(wide, nullptr);
    EXPECT_DOUBLE_EQ(wide->getAngleOffset(), 30.0);
}

TEST_F(EntityDefsTest, NamelessAndRepeatedDefinitions)
{
    LogCapture log;
    // Only the name "twin" survives, so four elements give a count of 1. The first twin has a
    // reaction and the second has none, which tells replacing from merging.
    EntityDefs& read = useDefs(R"(
        <entitydef imagemap="things"><intersectionshapes><circle/></intersectionshapes></entitydef>
        <entitydef name="twin" aspectratio="2"><reaction entitydef="default" effect="eat"/></entitydef>
        <notadefinition name="stray"/>
        <entitydef name="twin" aspectratio="3"/>)");
    EXPECT_EQ(read.getCount(), 1) << "the nameless one contributes nothing, nor does another tag";
    EXPECT_TRUE(log.contains("has no name"));
    ASSERT_NE(def("twin"), nullptr);
    EXPECT_DOUBLE_EQ(def("twin")->aspectRatio, 3.0) << "the later definition replaces the earlier";
    // The later definition takes over completely. If the two were merged, the reaction of the
    // first would still be here.
    EXPECT_TRUE(def("twin")->reactions.empty());
    EXPECT_TRUE(log.contains("\"twin\" is defined again"));
    EXPECT_EQ(def("stray"), nullptr);
    // The nameless definition must not end up stored under an empty name, where a lookup with a
    // blank string would find it.
    EXPECT_EQ(def(""), nullptr);
}

TEST_F(EntityDefsTest, SpecialKindsComeFromTheNameAndCreateTheirOwnClass)
{
    // No attribute asks for a kind; the name alone decides. The match is case sensitive, so "clay"
    // is soil and "Clay" is plain.
    useDefs(R"(<entitydef name="energy1"/><entitydef name="energy2"/><entitydef name="galaxygroup"/>
        <entitydef name="galaxycluster"/><entitydef name="supercluster"/><entitydef name="policecar"/>
        <entitydef name="clay"/><entitydef name="Clay"/><entitydef name="pebble"/>)");
    struct Case {
        const char* name;
        EntityKind kind;
    };
    const Case cases[] = {
        {"energy1", EntityKind::energy},
        {"energy2", EntityKind::energy},
        {"galaxygroup", EntityKind::galaxyGroup},
        {"galaxycluster", EntityKind::galaxyGroup},
        {"supercluster", EntityKind::galaxyGroup},
        {"policecar", EntityKind::policeCar},
        {"clay", EntityKind::soil},
        {"Clay", EntityKind::plain},
        {"pebble", EntityKind::plain},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(def(c.name), nullptr);
        EXPECT_EQ(def(c.name)->kind, c.kind);
        // The caller owns the new entity, and it is deleted at the end of each round. It keeps a
        // pointer back to its definition, which must outlive it.
        std::unique_ptr<Entity> entity = def(c.name)->createEntity(&game);
        ASSERT_NE(entity, nullptr);
        EXPECT_EQ(entity->getDef(), def(c.name));
        // True for any of the four special classes, so the check below proves only that special
        // kinds do not fall back to the plain class. Which class belongs to which kind is checked
        // after the loop.
        const bool special = dynamic_cast<EntityEnergy*>(entity.get()) || dynamic_cast<EntitySoil*>(entity.get()) ||
                             dynamic_cast<EntityGalaxyGroup*>(entity.get()) ||
                             dynamic_cast<EntityPoliceCar*>(entity.get());
        EXPECT_EQ(special, c.kind != EntityKind::plain);
    }
    // The temporary entity lives until the end of the full statement, so the cast still works on a
    // live object. Only the comparison with null is kept.
    EXPECT_NE(dynamic_cast<EntityEnergy*>(def("energy2")->createEntity(&game).get()), nullptr);
    EXPECT_NE(dynamic_cast<EntityGalaxyGroup*>(def("supercluster")->createEntity(&game).get()), nullptr);
    EXPECT_NE(dynamic_cast<EntityPoliceCar*>(def("policecar")->createEntity(&game).get()), nullptr);
    EXPECT_NE(dynamic_cast<EntitySoil*>(def("clay")->createEntity(&game).get()), nullptr);
}

TEST_F(EntityDefsTest, KeywordsLifeLengthAndDeathSound)
{
    // The explosion has to be registered, or the bomb would have no such sound to find. The bomb
    // and the mouse share an eaten sound and differ only in the flag, so the flag alone explains
    // their different death sounds.
    sounds.addSound("explosion");
    sounds.addSound("squeak");
    LogCapture log;
    useDefs(R"(<entitydef name="oval" reactshape="oval" lifelength="0"/>
        <entitydef name="circle" reactshape="circle"/>
        <entitydef name="bomb" eatensound="squeak" normaldeathexplosion="true"/>
        <entitydef name="mouse" eatensound="squeak"/>
        <entitydef name="ghost" lifelength="-2"/>)");
    EXPECT_EQ(def("oval")->reactShape, EntityDef::kReactCircle);
    // An unknown word gives the same circle that "circle" does, so the message is the only sign
    // that the word was not understood.
    EXPECT_TRUE(log.contains("unknown reactshape \"oval\""));
    EXPECT_EQ(def("circle")->reactShape, EntityDef::kReactCircle);
    EXPECT_TRUE(def("oval")->hasLifeLength) << "a life of 0 seconds is still a limited life";
    EXPECT_DOUBLE_EQ(def("oval")->lifeLength, 0.0);
    EXPECT_FALSE(def("circle")->hasLifeLength);
    // A negative life is raised to 0 but stays a limited one: "ghost" with -2 ends up with the
    // flag set and a length of 0, like "oval". Clearing the flag instead would turn it into an
    // entity without a time limit.
    EXPECT_TRUE(def("ghost")->hasLifeLength);
    EXPECT_DOUBLE_EQ(def("ghost")->lifeLength, 0.0);
    EXPECT_TRUE(log.contains("negative lifelength"));
    EXPECT_EQ(def("bomb")->deathSound, sounds.findSound("explosion"));
    EXPECT_EQ(def("mouse")->deathSound, sounds.findSound("squeak"));
}

TEST_F(EntityDefsTest, TheGoosReactionsDecideWhatItCanEat)
{
    // A reaction of the goo clears gooEatsIt on the definition it names when the effect is not
    // "eat" and the condition takes in smaller entities, as smaller, smallerequal and all do. The
    // goo comes first in the file and the names follow, so this can be settled only after
    // everything is read.
    useDefs(R"(<entitydef name="greygoo">
          <reaction entitydef="rock" condition="smaller" effect="bounce"/>
          <reaction entitydef="wall" condition="all" effect="slide"/>
          <reaction entitydef="spike" condition="smallerequal" effect="damage"/>
          <reaction entitydef="whale" condition="larger" effect="bounce"/>
          <reaction entitydef="crumb" condition="smaller" effect="eat"/>
          <reaction entitydef="default" condition="all" effect="bounce"/>
        </entitydef>
        <entitydef name="rock"/><entitydef name="wall"/><entitydef name="spike"/><entitydef name="whale"/>
        <entitydef name="crumb"/><entitydef name="other">
          <reaction entitydef="crumb" condition="all" effect="bounce"/></entitydef>)");
    // These three cover the conditions that take in smaller entities, each with another effect:
    // bounce, slide and damage.
    EXPECT_FALSE(def("rock")->gooEatsIt);
    EXPECT_FALSE(def("wall")->gooEatsIt);
    EXPECT_FALSE(def("spike")->gooEatsIt);
    EXPECT_TRUE(def("whale")->gooEatsIt) << "bouncing off larger whales does not keep the goo from eating small ones";
    EXPECT_TRUE(def("crumb")->gooEatsIt) << "only the goo's own reactions count";
    EXPECT_TRUE(def("other")->gooEatsIt) << "a default reaction clears nothing";
    // No reaction names the goo itself, so it keeps the default of true.
    EXPECT_TRUE(def("greygoo")->gooEatsIt);
}

TEST_F(EntityDefsTest, ReactionsTieToTheDefinitionTheyNameAndUnknownNamesAreLoggedOnce)
{
    LogCapture log;
    useDefs(R"(<entitydef name="cat">
          <reaction entitydef="mouse" condition="smaller" effect="eat"/>
          <reaction entitydef="dog" effect="bounce"/>
          <reaction entitydef="default" condition="huge" effect="pounce"/>
        </entitydef><entitydef name="mouse"/>)");
    // A reference into the definition, so it is good only as long as no other useDefs replaces the
    // definitions.
    const std::vector<Reaction>& reactions = def("cat")->reactions;
    // The reaction to the unknown dog stays in the list with a null definition, so the one after
    // it keeps index 2. Code that walks the list must expect such a null.
    ASSERT_EQ(reactions.size(), 3u);
    EXPECT_EQ(reactions[0].def, def("mouse")) << "a reaction may name a definition read after its own";
    EXPECT_EQ(reactions[0].condition, kConditionSmaller);
    EXPECT_EQ(reactions[0].effect, kEffectEat);
    EXPECT_EQ(reactions[1].def, nullptr);
    EXPECT_EQ(reactions[1].condition, kConditionAll) << "an absent condition means all";
    EXPECT_EQ(log.count("\"cat\" reacts to \"dog\", which is not defined"), 1);
    // An absent word and an unknown one are different cases: no condition means all, while "huge"
    // means none. A misspelt condition thus makes the reaction match nothing instead of
    // everything.
    EXPECT_EQ(reactions[2].condition, kConditionNone);
    EXPECT_EQ(reactions[2].effect, kEffectNone);
    EXPECT_TRUE(log.contains("unknown condition \"huge\""));
    EXPECT_TRUE(log.contains("unknown reaction effect \"pounce\""));
}

TEST_F(EntityDefsTest, AMissingOrBrokenFileLogsOnceAndDefinesNothing)
{
    {
        // This block has to run first, while the test folder still has no entitydefs.xml; the
        // second block writes one. EntityDefs reads its file in the constructor, so the capture is
        // declared before it.
        LogCapture log;
        EntityDefs missing;
        EXPECT_EQ(missing.getCount(), 0);
        EXPECT_EQ(missing.findDef("greygoo"), nullptr);
        EXPECT_EQ(log.count("entitydefs.xml is missing"), 1);
    }
    {
        // The text stops inside a tag. Even the definition already begun is given up, so the count
        // is 0 and not 1.
        writeText(testFolder() + "entitydefs.xml", "<entitydefs><entitydef name=\"cut\"");
        LogCapture log;
        EntityDefs broken;
        EXPECT_EQ(broken.getCount(), 0);
        EXPECT_EQ(log.count("could not be read"), 1);
    }
}

TEST_F(EntityDefsTest, AbsurdValuesAreLoggedAndReplacedSoEveryEntityHasASize)
{
    LogCapture log;
    // "needle" needs more than a test for values above 0: 1e300 and 1e-320 are both positive, and
    // the second is so small that a double holds it only with reduced precision. "garbled" has a
    // word where a number belongs, and "lost" names a cell its map does not have.
    useDefs(R"(<entitydef name="flat" aspectratio="0" areacoverage="-1" turnradius="0" maxangularvel="-5"/>
        <entitydef name="needle" aspectratio="1e300" areacoverage="1e-320"/>
        <entitydef name="garbled" aspectratio="wide" imagemap="nosuchmap" animationdef="nosuchanimation"/>
        <entitydef name="lost" imagemap="things" imagemapcell="9"/>
        <entitydef name="fine"><wings span="2"/></entitydef>)");
    // Each of the five has something wrong with it, and all five are still defined.
    EXPECT_EQ(defs->getCount(), 5) << "the rest of the file loads";
    EXPECT_TRUE(log.contains("\"fine\" has an unknown element <wings>"));
    // areacoverage is absent in "garbled", so its 1.0 is the plain default. In the other two it
    // replaces a bad value.
    for (const char* name : {"flat", "needle", "garbled"}) {
        SCOPED_TRACE(name);
        EXPECT_DOUBLE_EQ(def(name)->aspectRatio, 1.0);
        EXPECT_DOUBLE_EQ(def(name)->areaCoverage, 1.0);
    }
    EXPECT_DOUBLE_EQ(def("flat")->turnRadius, 1.0);
    EXPECT_DOUBLE_EQ(def("flat")->maxAngularVel, 360.0);
    EXPECT_TRUE(log.contains("\"flat\" has aspectratio 0"));
    EXPECT_TRUE(log.contains("\"flat\" has areacoverage -1"));
    EXPECT_TRUE(log.contains("\"flat\" has turnradius 0"));
    EXPECT_TRUE(log.contains("negative maxangularvel"));
    EXPECT_TRUE(log.contains("\"needle\" has aspectratio"));
    EXPECT_TRUE(log.contains("image map \"nosuchmap\", which does not exist"));
    EXPECT_TRUE(log.contains("animation \"nosuchanimation\""));
    EXPECT_TRUE(log.contains("cell 9 of the image map \"things\""));
    EXPECT_EQ(def("garbled")->imageMap, nullptr);

    // With both values replaced by 1, an area of 100 makes a square with a side of 10, the root of
    // 100. The aspect ratio of 0 as written could have led to a division by zero and a size that
    // is not finite.
    Entity* flat = spawn("flat", {}, 100.0);
    EXPECT_TRUE(std::isfinite(flat->getWidth()) && std::isfinite(flat->getHeight()));
    EXPECT_DOUBLE_EQ(flat->getWidth(), 10.0);
    // The definition keeps its map although the cell is wrong, so preloading has to check the cell
    // itself before it marks anything.
    def("lost")->preloadGraphics(100);
    EXPECT_EQ(ImageMaps::findMap("things")->getNeeded(), 0) << "a cell that does not exist marks nothing";
}

TEST_F(EntityDefsTest, PreloadingMarksTheMapAtTheWidthTheCellNeeds)
{
    useDefs(R"(<entitydef name="pic" imagemap="things" imagemapcell="0"/>
        <entitydef name="wide" imagemap="things" imagemapcell="1"/>)");
    ImageMap* things = ImageMaps::findMap("things");
    ASSERT_NE(things, nullptr);
    // Both definitions share one map, so the mark is reset before each preload and each result
    // stands for one definition alone.
    things->markNeeded(0);
    def("pic")->preloadGraphics(100);
    // The needed width of the map is the width asked for, divided by the width of the cell and
    // multiplied by 512. Cell 0 is 50 wide and cell 1 is 100, so for the same 100 the narrower
    // cell needs a map twice as large.
    EXPECT_EQ(things->getNeeded(), 1024) << "100 / 50 x 512";
    EXPECT_EQ(things->getCell(), 0);
    things->markNeeded(0);
    def("wide")->preloadGraphics(100);
    EXPECT_EQ(things->getNeeded(), 512) << "100 / 100 x 512";
}

TEST_F(EntityDefsTest, TheDisplayNameComesFromTheTextTable)
{
    // The XML carries no text to display: the name of the definition is looked up in the table. A
    // name without an entry gives a visible marker instead of an empty string.
    useDefs(R"(<entitydef name="blob"/><entitydef name="nameless"/>)");
    EXPECT_EQ(def("blob")->displayName, "Blob of jelly");
    EXPECT_EQ(def("nameless")->displayName, "#####");
}
