/*
 * Tests build on the WorldTest fixture, whose SetUp writes the art lists, points the framework's
 * global sources at them and installs the fixture's fakes as the global services. A test then
 * calls useDefs, spawn and step in that order: spawn looks its definition up in the set that
 * useDefs loaded, and step updates the spawned entities before deleting the dead ones. Tests steer
 * the fakes and read what happened through public fields. TearDown has to undo every install,
 * because the services point at members of a fixture that is about to be destroyed.
 */
#pragma once
// The game world run headless. Each test gets a fake play screen, settings and cheats
// it can set, and a sound bank that records every play (name, volume, pan), all
// installed for the test; its own art lists and entity definitions from small XML
// texts; a seeded random generator and a fixed frame time; and the end of an update
// pass, which deletes what left the world, as the entity list will.
#include "framework/core/frame_timer.h"
#include "framework/core/random.h"
#include "framework/data/string_table.h"
#include "framework/gfx/animation_defs.h"
#include "framework/gfx/image_maps.h"
#include "framework/ui/window.h"
#include "tests/support/test_folder.h"
#include "world/controllers/entity_controller.h"
#include "world/entities/dead_entities.h"
#include "world/entities/entity.h"
#include "world/entities/entity_defs.h"
#include "world/host/world_cheats.h"
#include "world/host/world_host.h"
#include "world/host/world_settings.h"
#include "world/host/world_sounds.h"
#include "world/particles/particle_pool.h"
#include "world/sound_user.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

// One entry of the log that plain and loop sounds share. Entries stand in call order, and only the
// name tells the two kinds apart.
struct PlayedSound {
    std::string name;
    float volume = 0.0f;
    float pan = 0.0f;
};

// Stays playing from the first play until stopAllSamples or until the test clears the flag; no
// time passes for it. The log is held by reference and must outlive the sound.
class RecordingSound : public WorldSound {
public:
    RecordingSound(std::string name, std::vector<PlayedSound>& log) : name_(std::move(name)), log_(log) {}

    void play(float volume, float pan) override
    {
        log_.push_back({name_, volume, pan});
        playing = true;
    }
    bool isPlaying() override { return playing; }
    void stopAllSamples() override { playing = false; }

    bool playing = false;

private:
    std::string name_;
    std::vector<PlayedSound>& log_;
};

// Slots as the game's loop sounds keep them: a request too quiet gives its slot up (and
// tells its user), the user's own slot is kept, otherwise the first free one is taken.
class RecordingLoopSound : public WorldLoopSound {
public:
    // Compared with the volume after the pan has been taken into account, not with the raw volume.
    static constexpr float kLeastLoudness = 0.1f;

    RecordingLoopSound(std::string name, std::vector<PlayedSound>& log, int slots)
        : name_(std::move(name)), log_(log), users_(static_cast<size_t>(slots), nullptr)
    {
    }

    int play(float volume, float pan, int slot, LoopSoundUser* user) override
    {
        // Logged before the loudness test, so a refused request is counted as a play too.
        log_.push_back({name_, volume, pan});
        // The further the pan is from the centre, the quieter the request counts. Volume 0.15 at
        // pan 0 gives 0.15 and passes; at pan 1 it gives (2 - 1) * 0.5 * 0.15 = 0.075 and is
        // refused.
        if ((2.0f - std::fabs(pan)) * 0.5f * volume < kLeastLoudness) {
            stop(slot);
            return kNoSlot;
        }
        // The holder is compared as well as the number, since the slot may have gone to another
        // user in the meantime. In that case the request goes on to look for a free slot.
        if (isSlot(slot) && users_[static_cast<size_t>(slot)] == user)
            return slot;
        for (size_t i = 0; i < users_.size(); ++i) {
            if (!users_[i]) {
                users_[i] = user;
                return static_cast<int>(i);
            }
        }
        // With every slot taken the request fails; no holder is pushed out.
        return kNoSlot;
    }

    void stop(int slot) override
    {
        // Out-of-range and free slots are ignored, so play can pass on whatever slot number its
        // caller had.
        if (!isSlot(slot) || !users_[static_cast<size_t>(slot)])
            return;
        LoopSoundUser* user = users_[static_cast<size_t>(slot)];
        // Freed before the user is told, so a callback that calls stop again finds nothing to do,
        // and one that calls play can have the slot back.
        users_[static_cast<size_t>(slot)] = nullptr;
        user->onLoopSoundReleased(slot);
    }

    void stopAll()
    {
        for (size_t i = 0; i < users_.size(); ++i)
            stop(static_cast<int>(i));
    }

    // Null for a free slot.
    LoopSoundUser* holder(int slot) const { return isSlot(slot) ? users_[static_cast<size_t>(slot)] : nullptr; }
    // More than 1 means the user took a second slot without giving up its first. Null counts the
    // free slots.
    int heldBy(const LoopSoundUser* user) const
    {
        int count = 0;
        for (const LoopSoundUser* held : users_)
            count += held == user ? 1 : 0;
        return count;
    }

private:
    // Has to come before the casts to size_t, which would turn a negative slot into a huge index.
    bool isSlot(int slot) const { return slot >= 0 && slot < static_cast<int>(users_.size()); }

    std::string name_;
    std::vector<PlayedSound>& log_;
    std::vector<LoopSoundUser*> users_;
};

// Owns the sounds and the log they write to. Sounds exist only once a test adds them; looking up
// another name gives null.
class SoundRecorder : public WorldSounds {
public:
    static constexpr int kLoopSlots = 4;

    RecordingSound* addSound(const std::string& name)
    {
        auto& slot = sounds_[name];
        // Adding a name again destroys the earlier sound, so the pointer returned for it must no
        // longer be used.
        slot = std::make_unique<RecordingSound>(name, plays);
        return slot.get();
    }
    RecordingLoopSound* addLoop(const std::string& name, int slots = kLoopSlots)
    {
        auto& slot = loops_[name];
        slot = std::make_unique<RecordingLoopSound>(name, plays, slots);
        return slot.get();
    }

    WorldSound* findSound(const std::string& name) override
    {
        const auto found = sounds_.find(name);
        return found == sounds_.end() ? nullptr : found->second.get();
    }
    WorldLoopSound* findLoopSound(const std::string& name) override
    {
        const auto found = loops_.find(name);
        return found == loops_.end() ? nullptr : found->second.get();
    }
    // For tests that know the loop was added: an unknown name throws here, where findLoopSound
    // returns null.
    RecordingLoopSound* loop(const std::string& name) { return loops_.at(name).get(); }

    // Counts plain plays and loop requests alike, including loop requests that got no slot.
    int count(const std::string& name) const
    {
        int n = 0;
        for (const PlayedSound& played : plays)
            n += played.name == name ? 1 : 0;
        return n;
    }

    // Declared before the maps so that it is destroyed after the sounds, which hold references to
    // it.
    std::vector<PlayedSound> plays;

private:
    std::map<std::string, std::unique_ptr<RecordingSound>> sounds_;
    std::map<std::string, std::unique_ptr<RecordingLoopSound>> loops_;
};

// The getters read the fields at each call, so a test can change a setting halfway through and the
// next query sees it.
class FakeSettings : public WorldSettings {
public:
    bool isUsingNewGraphics() override { return newGraphics; }
    int getControlMethod() override { return controlMethod; }
    double getMouseSensitivity() override { return mouseSensitivity; }
    bool isJoystickOn() override { return joystickOn; }
    int getScreenWidth() override { return screenWidth; }
    int getScreenHeight() override { return screenHeight; }

    bool newGraphics = true;
    int controlMethod = kMouseKeyboard;
    double mouseSensitivity = 0.5;
    bool joystickOn = true;
    int screenWidth = 1024;
    int screenHeight = 768;
};

// Every cheat starts off and every cheat sound null. The sounds are not owned; whatever a test
// sets here has to outlive its use.
class FakeCheats : public WorldCheats {
public:
    bool isInvincible() override { return invincible; }
    bool isPersonify() override { return personify; }
    bool isFelinify() override { return felinify; }
    bool isGravityWell() override { return gravityWell; }
    bool isSuperFast() override { return superFast; }
    bool isBigEyes() override { return bigEyes; }
    bool isSmallEyes() override { return smallEyes; }
    bool isWideEyes() override { return wideEyes; }
    bool isCyclops() override { return cyclops; }
    bool isGoThroughWalls() override { return goThroughWalls; }
    bool isRainbowGoo() override { return rainbowGoo; }
    WorldSound* getScreamSound() override { return scream; }
    WorldSound* getWomanScreamSound() override { return womanScream; }
    WorldSound* getCatSound() override { return cat; }

    bool invincible = false;
    bool personify = false;
    bool felinify = false;
    bool gravityWell = false;
    bool superFast = false;
    bool goThroughWalls = false;
    bool bigEyes = false;
    bool smallEyes = false;
    bool wideEyes = false;
    bool cyclops = false;
    bool rainbowGoo = false;
    WorldSound* scream = nullptr;
    WorldSound* womanScream = nullptr;
    WorldSound* cat = nullptr;
};

// A level of 1000 x 600 centred on the origin, with a particle pool of its own.
class FakePlayScreen : public WorldHost {
public:
    static constexpr int kParticles = 300;

    Entity* getPlayer() override { return player; }
    void setPlayer(Entity* entity) override { player = entity; }
    Vector2 getPlayerPosition() override { return playerPosition; }
    void setPlayerPosition(Vector2 position) override { playerPosition = position; }
    double getGrowthRate() override { return growthRate; }
    // Null until the test calls makeParticles.
    ParticlePool* getParticles() override { return particles.get(); }
    EntityList* getEntityList() override { return entityList; }
    Camera* getCamera() override { return camera; }
    // The bounds follow the size fields: a width of 1000 gives -500 to 500, and changing
    // levelWidth moves both edges.
    double getWorldMinX() override { return -levelWidth / 2; }
    double getWorldMaxX() override { return levelWidth / 2; }
    double getWorldMinY() override { return -levelHeight / 2; }
    double getWorldMaxY() override { return levelHeight / 2; }
    double getLevelWidth() override { return levelWidth; }
    double getLevelHeight() override { return levelHeight; }
    // Only the address is kept. The victim may be deleted at the end of the pass, so compare these
    // pointers and don't follow them later.
    void onEntityEaten(Entity* victim) override { eaten.push_back(victim); }
    void triggerShotEmitters(int shotNumber, Vector2 origin, double angle) override
    {
        // Recorded only; no emitter is set off.
        shots.push_back({shotNumber, origin, angle});
    }
    OGUI::Window* getWindow() override { return window.get(); }

    // Not owned, and independent of playerPosition: setting one leaves the other as it was, so a
    // test that needs both sets both.
    Entity* player = nullptr;
    Vector2 playerPosition;
    double growthRate = 1.0;
    std::unique_ptr<ParticlePool> particles;
    double levelWidth = 1000.0;
    double levelHeight = 600.0;
    std::vector<Entity*> eaten;
    std::unique_ptr<OGUI::Window> window;
    // Not owned; the test that makes a list sets it.
    EntityList* entityList = nullptr;
    // Not owned; null unless the test gives the level a camera.
    Camera* camera = nullptr;
    struct Shot {
        int number;
        Vector2 origin;
        double angle;
    };
    std::vector<Shot> shots;
};

// A behaviour whose priority the test sets (the same in and after the first phase
// unless set apart), which counts its thinks and can hold a target the way the hunting
// controllers do.
class ProbeController : public EntityController {
public:
    explicit ProbeController(double priority = 0.5, bool first = false) : EntityController(nullptr, nullptr)
    {
        // Both priorities get the same value here; a test that wants them apart calls the setters
        // after construction.
        setPriority(priority);
        setFirstPriority(priority);
        setFirst(first);
    }

    void think() override { ++thinks; }
    double getPriority() override { return getCurrentPriority(); }
    void act() override
    {
        // Counted first, then the base class still does its own work, so the probe behaves like a
        // normal controller.
        ++acts;
        EntityController::act();
    }
    void onTargetRemoved(Entity* removed) override
    {
        ++targetsRemoved;
        // Forgets the target before it goes, so a later release does not hand a dead pointer to
        // removeReference.
        if (removed == target)
            target = nullptr;
        if (retargetRemoved)
            getEntity()->addReference(removed);
    }

    // The controller must already be attached, because the reference is taken through its entity.
    // Release an earlier target first: this overwrites the pointer without dropping the old
    // reference.
    void hold(Entity* newTarget)
    {
        target = newTarget;
        getEntity()->addReference(newTarget);
    }
    void release()
    {
        // Without an entity there is nothing to remove the reference from, but the target is still
        // cleared.
        if (target && getEntity())
            getEntity()->removeReference(target);
        target = nullptr;
    }

    int thinks = 0;
    int acts = 0;
    int targetsRemoved = 0;
    Entity* target = nullptr;
    // Tries to take a reference on the entity that is leaving, which must be refused.
    bool retargetRemoved = false;
};

// Owns the fakes, the definitions and the entities of one test. GoogleTest makes a new fixture for
// each test, so fields a test changed do not carry over; the global state does, and TearDown
// clears it.
class WorldTest : public testing::Test {
protected:
    static constexpr double kStep = 0.05;
    // Seeded again for each test, so the random numbers don't depend on which tests ran before.
    static constexpr uint32_t kSeed = 12345;

    void SetUp() override
    {
        const std::string folder = testFolder();
        // The files must be there before the string table loads its own a few lines down.
        writeArtLists(folder);
        ImageMaps::setSource(folder + "imagemaps.xml", folder);
        AnimationDefs::setSource(folder + "animationdefs.xml");
        StringTable::instance()->load(folder + "strings.xml");
        EntityDefs::setSourceFolder(folder);
        WorldHost::install(&game);
        WorldSettings::install(&settings);
        WorldCheats::install(&cheats);
        WorldSounds::install(&sounds);
        FrameTimer::instance()->setDelta(kStep);
        Random::srand(kSeed);
    }

    // The maps "particles", "things" (cell 0 is 50 wide, cell 1 100) and "policelight";
    // the animations "idle", "slow", "fast" and "attack" (which ends); one text, "blob".
    static void writeArtLists(const std::string& folder)
    {
        writeText(folder + "imagemaps.xml", R"(<imagemaps>
            <imagemap name="particles" filename="parts" width="64" height="32">
              <cellgrid width="8" height="8"/></imagemap>
            <imagemap name="things" filename="things" width="512" height="64">
              <cell x1="0" y1="0" x2="50" y2="50"/><cell x1="50" y1="0" x2="150" y2="64"/></imagemap>
            <imagemap name="policelight" filename="light" width="16" height="16"><fullimagecell/></imagemap>
            </imagemaps>)");
        writeText(folder + "animationdefs.xml", R"(<animationdefs>
            <animationdef name="idle" imagemap="things"><frame cell="0"/></animationdef>
            <animationdef name="slow" imagemap="things"><frame cell="1"/></animationdef>
            <animationdef name="fast" imagemap="things"><frame cell="0"/></animationdef>
            <animationdef name="attack" imagemap="things" time="0.2"><frame cell="1"/></animationdef>
            </animationdefs>)");
        writeText(folder + "strings.xml",
                  "<Workbook><Worksheet><Table><Row><Cell><Data>blob</Data></Cell>"
                  "<Cell><Data>Blob of jelly</Data></Cell></Row></Table></Worksheet></Workbook>");
    }

    void TearDown() override
    {
        // Entities go first, while their definitions and the installed services still exist; the
        // definitions and particles follow, and only then are the services taken away.
        entities.clear();
        defs.reset();
        game.particles.reset();
        WorldSounds::install(nullptr);
        WorldCheats::install(nullptr);
        WorldSettings::install(nullptr);
        WorldHost::install(nullptr);
        EntityDefs::setSourceFolder("");
        StringTable::destroyInstance();
        // Destroys what was loaded as well as clearing the source, so the next test starts with no
        // definitions from this one.
        AnimationDefs::destroy();
        AnimationDefs::setSource("");
        ImageMaps::destroy();
        ImageMaps::setSource("", "");
        FrameTimer::destroyInstance();
    }

    // The definitions of body, a list of entitydef elements, read as the game reads them.
    EntityDefs& useDefs(const std::string& body)
    {
        // Each call rewrites the file and replaces the whole set, so call it before spawning and
        // look definitions up again afterwards. The body goes in unescaped and must be well-formed
        // XML.
        writeText(testFolder() + "entitydefs.xml", "<entitydefs>" + body + "</entitydefs>");
        defs = std::make_unique<EntityDefs>();
        return *defs;
    }

    // Null for an unknown name, and also before useDefs has been called.
    EntityDef* def(const std::string& name) const { return defs ? defs->findDef(name) : nullptr; }

    // A new entity of that definition in the world, sized and placed as an emitter does.
    Entity* spawn(const std::string& name, Vector2 position, double area)
    {
        EntityDef* definition = def(name);
        // EXPECT lets the function run on, hence the null return below; the ASSERT macros can't be
        // used in a function that returns a value.
        EXPECT_NE(definition, nullptr) << "no definition " << name;
        if (!definition)
            return nullptr;
        // The fixture owns the entity. The returned pointer holds until endPass deletes it as dead
        // or the test ends.
        entities.push_back(definition->createEntity(&game));
        Entity* entity = entities.back().get();
        entity->setArea(area);
        entity->setDrawArea(area);
        entity->setPosition(position);
        // Comes last so that the shapes are worked out from the final size and place.
        entity->updateShapes();
        return entity;
    }

    // Tests without a pool can skip this; activeParticles then reports 0.
    void makeParticles() { game.particles = std::make_unique<ParticlePool>(nullptr, FakePlayScreen::kParticles); }
    int activeParticles() const { return game.particles ? game.particles->getActiveCount() : 0; }

    // One frame: every entity updates in list order, then the dead are deleted.
    void step(int frames = 1)
    {
        for (int i = 0; i < frames; ++i) {
            // Goes by index and reads the size each time round, so the loop stays valid if an
            // update adds an entity to the list; the newcomer is then updated in the same frame.
            for (size_t e = 0; e < entities.size(); ++e)
                entities[e]->update();
            // Deleting waits until all have updated, so an entity that dies early in the frame can
            // still be reached by those after it.
            endPass();
        }
    }

    // Both partners react, first then second, as the collision pass lets touching pairs.
    static void touch(Entity* first, Entity* second)
    {
        // Nothing is deleted here, so the second partner reacts even if the first died from the
        // touch. Call endPass or step to remove the dead.
        first->react(second);
        second->react(first);
    }

    void endPass() { deleteDeadEntities(entities); }

    static ProbeController* attach(Entity* entity, double priority = 0.5, bool first = false)
    {
        auto controller = std::make_unique<ProbeController>(priority, first);
        // Taken before the move, which hands the controller over to the entity. The pointer is
        // good only as long as the entity keeps the controller.
        ProbeController* attached = controller.get();
        entity->addController(std::move(controller));
        return attached;
    }

    // Compares addresses without following them, so a pointer to a deleted entity may be passed.
    // Ask before spawning again, as a new entity could get the same address.
    bool alive(const Entity* entity) const
    {
        for (const auto& held : entities) {
            if (held.get() == entity)
                return true;
        }
        return false;
    }

    FakePlayScreen game;
    FakeSettings settings;
    FakeCheats cheats;
    SoundRecorder sounds;
    std::unique_ptr<EntityDefs> defs;
    // Declared after defs, so even without TearDown the entities would be destroyed before their
    // definitions.
    std::vector<std::unique_ptr<Entity>> entities;
};
