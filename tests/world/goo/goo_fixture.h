#pragma once
// The player's goo in the headless world: hands on the keys, the mouse and the pads
// that the test moves, the goo's art named as the game names it, a definition of the
// goo and of a few creatures, and a goo made as the play screen makes one.
#include "tests/world/world_fixture.h"
#include "world/camera/camera.h"
#include "world/entity_list/entity_list.h"
#include "world/goo/controller_grey_goo.h"
#include "world/goo/grey_goo.h"
#include "world/goo/player_input.h"

#include <array>
#include <memory>
#include <set>

class FakeInput : public PlayerInput {
public:
    static constexpr int kPadLeft = 13;
    static constexpr int kPadRight = 14;
    static constexpr int kPadUp = 11;
    static constexpr int kPadDown = 12;

    struct Pad {
        double stickX = 0.0;
        double stickY = 0.0;
        std::set<int> buttons;
    };

    bool isKeyDown(int key) override { return keys.count(key) > 0; }
    int getMouseMotionX() override { return motionX; }
    int getMouseMotionY() override { return motionY; }
    int getMouseX() override { return mouseX; }
    int getMouseY() override { return mouseY; }
    bool isLeftButtonDown() override { return leftButton; }
    bool isRightButtonDown() override { return rightButton; }
    double getStickX(int pad) override { return isPad(pad) ? pads[pad].stickX : 0.0; }
    double getStickY(int pad) override { return isPad(pad) ? pads[pad].stickY : 0.0; }
    bool isPadButtonDown(int pad, int button) override { return isPad(pad) && pads[pad].buttons.count(button) > 0; }
    int padLeftButton(int) override { return kPadLeft; }
    int padRightButton(int) override { return kPadRight; }
    int padUpButton(int) override { return kPadUp; }
    int padDownButton(int) override { return kPadDown; }

    std::set<int> keys;
    int motionX = 0;
    int motionY = 0;
    int mouseX = 0;
    int mouseY = 0;
    bool leftButton = false;
    bool rightButton = false;
    std::array<Pad, kPadCount> pads;

private:
    static bool isPad(int pad) { return pad >= 0 && pad < kPadCount; }
};

class GooTest : public WorldTest {
protected:
    // A goo of this area is 120 wide: its new-art face is drawn at half the art's size.
    static constexpr double kGooArea = 14400.0;

    void SetUp() override
    {
        WorldTest::SetUp();
        writeGooArt(testFolder(), "");
        PlayerInput::install(&input);
        for (const char* name : {"puff", "yumyum", "levelcomplete", "ouch", "squeak"})
            sounds.addSound(name);
        useDefs(kCreatures);
    }

    void TearDown() override
    {
        PlayerInput::install(nullptr);
        WorldTest::TearDown();
    }

    // The art lists with every name the goo draws; extra goes into the map list, and
    // every map is marked always needed when pictures are to be drawn.
    static void writeGooArt(const std::string& folder, const std::string& needed)
    {
        const std::string maps = R"(<imagemaps>
            <imagemap name="particles" filename="parts" width="64" height="32" NEEDED>
              <cellgrid width="8" height="8"/></imagemap>
            <imagemap name="things" filename="things" width="128" height="64" NEEDED>
              <cell x1="0" y1="0" x2="64" y2="64"/></imagemap>
            <imagemap name="greygoo" filename="classicgoo" width="128" height="128" NEEDED><fullimagecell/></imagemap>
            <imagemap name="goobody" filename="body" width="200" height="200" NEEDED><fullimagecell/></imagemap>
            <imagemap name="goolook" filename="look" width="256" height="64" NEEDED>
              <cell name="goohead" x1="0" y1="0" x2="64" y2="64"/>
              <cell name="gooeyes" x1="64" y1="0" x2="104" y2="40"/>
              <cell name="goopupils" x1="128" y1="0" x2="140" y2="12"/>
              <cell name="shadowcircle1" x1="192" y1="0" x2="256" y2="64"/>
              <cell name="goolid" x1="0" y1="0" x2="64" y2="64"/></imagemap>
            <imagemap name="eyeball" filename="eye" width="64" height="64" NEEDED><fullimagecell/></imagemap>
            <imagemap name="eyeballm1" filename="eye" width="64" height="64" NEEDED><fullimagecell/></imagemap>
            <imagemap name="eyeballm2" filename="eye" width="64" height="64" NEEDED><fullimagecell/></imagemap>
            <imagemap name="eyeballm3" filename="eye" width="64" height="64" NEEDED><fullimagecell/></imagemap>
            <imagemap name="pupil" filename="pupil" width="16" height="16" NEEDED><fullimagecell/></imagemap>
            <imagemap name="arrow" filename="arrow" width="32" height="8" NEEDED><fullimagecell/></imagemap>
            <imagemap name="reticle" filename="reticle" width="8" height="8" NEEDED><fullimagecell/></imagemap>
            </imagemaps>)";
        std::string list = maps;
        for (size_t at = list.find("NEEDED"); at != std::string::npos; at = list.find("NEEDED"))
            list.replace(at, 6, needed);
        writeText(folder + "imagemaps.xml", list);
        writeText(folder + "animationdefs.xml", R"(<animationdefs>
            <animationdef name="idle" imagemap="things"><frame cell="0"/></animationdef>
            <animationdef name="newgoo" imagemap="goobody" looping="true"><frame cell="0"/></animationdef>
            <animationdef name="eyelid" imagemap="goolook" time="0.2"><frame cell="4"/></animationdef>
            <animationdef name="eyeblink" imagemap="goolook" time="0.2"><frame cell="4"/></animationdef>
            </animationdefs>)");
    }

    // The goo eats what is smaller and bounces off the wall; the creatures are the
    // laboratory's kinds in small: drifting spores, bacteria that eat a smaller goo,
    // and an amoeba that eats anything smaller.
    static constexpr const char* kCreatures = R"(
        <entitydef name="greygoo" imagemap="greygoo" groweat="true" damagesound="ouch">
          <intersectionshapes><circle radius="0.5"/></intersectionshapes>
          <reaction entitydef="wall" condition="all" effect="bounce"/>
          <reaction entitydef="default" condition="smaller" effect="eat"/>
        </entitydef>
        <entitydef name="spore" animationdef="idle" eatensound="squeak" effectr="0.2" effectg="0.9" effectb="0.4">
          <intersectionshapes><circle radius="0.42"/></intersectionshapes></entitydef>
        <entitydef name="bacterium" animationdef="idle" effectr="0.6" effectg="0.8" effectb="0.2">
          <intersectionshapes><circle radius="0.4"/></intersectionshapes>
          <reaction entitydef="greygoo" condition="smaller" effect="eat"/></entitydef>
        <entitydef name="amoeba" animationdef="idle" groweat="true" effectr="0.8" effectg="0.3" effectb="0.9">
          <intersectionshapes><circle radius="0.5"/></intersectionshapes>
          <reaction entitydef="default" condition="smaller" effect="eat"/></entitydef>
        <entitydef name="wall" animationdef="idle">
          <intersectionshapes><circle radius="0.5"/></intersectionshapes></entitydef>)";

    // Made and placed as the play screen does, and made the player.
    GreyGoo* makeGoo(Vector2 position = {}, double area = kGooArea)
    {
        entities.push_back(std::make_unique<GreyGoo>(def("greygoo"), &game));
        auto* goo = static_cast<GreyGoo*>(entities.back().get());
        place(goo, position, area);
        game.player = goo;
        return goo;
    }

    static void place(Entity* entity, Vector2 position, double area)
    {
        entity->setArea(area);
        entity->setDrawArea(area);
        entity->setPosition(position);
        entity->updateShapes();
    }

    static ControllerGreyGoo& controllerOf(GreyGoo& goo)
    {
        return *static_cast<ControllerGreyGoo*>(goo.getController(0));
    }

    FakeInput input;
};

// The goo in a level's entity list, which owns the entities, with a camera on the
// origin at one world unit per screen pixel.
class GooListTest : public GooTest {
protected:
    void SetUp() override
    {
        GooTest::SetUp();
        game.camera = &camera;
        list = std::make_unique<EntityList>(&game);
        list->buildGrid(game.levelWidth, game.levelHeight);
        game.entityList = list.get();
    }

    void TearDown() override
    {
        game.entityList = nullptr;
        game.camera = nullptr;
        list.reset();
        GooTest::TearDown();
    }

    GreyGoo* addGoo(Vector2 position = {}, double area = kGooArea)
    {
        auto goo = std::make_unique<GreyGoo>(def("greygoo"), &game);
        place(goo.get(), position, area);
        game.player = goo.get();
        return static_cast<GreyGoo*>(list->addEntity(std::move(goo)));
    }

    Entity* add(const std::string& name, Vector2 position, double area)
    {
        std::unique_ptr<Entity> entity = def(name)->createEntity(&game);
        place(entity.get(), position, area);
        return list->addEntity(std::move(entity));
    }

    void frames(int count)
    {
        for (int i = 0; i < count; ++i)
            list->updateAll();
    }

    Camera camera;
    std::unique_ptr<EntityList> list;
};
