#pragma once
// The entity list over the headless world: entities that log what the list does to
// them (updates, reactions, draws, moves), a controller that may target anything, and
// the kinds the list's tests share.
#include "tests/world/world_fixture.h"
#include "world/entity_list/entity_list.h"
#include "world/entity_list/spatial_grid.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

// What the list did, in order, to every TallyEntity sharing it.
struct Tally {
    std::vector<std::pair<const Entity*, const Entity*>> reactions;
    std::vector<const Entity*> draws;

    void clear()
    {
        reactions.clear();
        draws.clear();
    }
    int countReactions(const Entity* self, const Entity* other) const
    {
        int n = 0;
        for (const auto& reaction : reactions)
            n += reaction.first == self && reaction.second == other ? 1 : 0;
        return n;
    }
};

class TallyEntity : public Entity {
public:
    TallyEntity(EntityDef* def, WorldHost* game, Tally& tally) : Entity(def, game), tally_(tally) {}
    // As the goo does, the player tells the play screen it is gone.
    ~TallyEntity() override
    {
        if (getGame()->getPlayer() == this)
            getGame()->setPlayer(nullptr);
    }

    void react(Entity* other) override
    {
        tally_.reactions.push_back({this, other});
        Entity::react(other);
    }
    void draw(const ViewTransform* view) override
    {
        tally_.draws.push_back(this);
        Entity::draw(view);
    }
    void update() override
    {
        ++updates;
        Entity::update();
    }
    void setPosition(Vector2 position) override
    {
        ++moves;
        Entity::setPosition(position);
    }
    const std::vector<EntityReference>& heldReferences() const { return references_; }

    int updates = 0;
    int moves = 0;

private:
    Tally& tally_;
};

// Finds whatever its filters let it; with none given, everything.
class SeekerController : public EntityController {
public:
    SeekerController(WorldHost* game, EntityList* list) : EntityController(game, list)
    {
        auto any = std::make_unique<EntityFilter>();
        any->all = true;
        addAffect(std::move(any));
    }
    void ignore(const EntityDef* def)
    {
        auto filter = std::make_unique<EntityFilter>();
        filter->def = def;
        addDontAffect(std::move(filter));
    }
};

class EntityListTest : public WorldTest {
protected:
    // "ball" touches and does nothing; "eater" eats anything smaller; "shy" is tested
    // only against the player; the goo cannot eat "rock".
    static constexpr const char* kDefs = R"(
        <entitydef name="ball"><intersectionshapes><circle/></intersectionshapes></entitydef>
        <entitydef name="eater" groweat="true"><intersectionshapes><circle/></intersectionshapes>
          <reaction entitydef="default" condition="smaller" effect="eat"/></entitydef>
        <entitydef name="shy" gooreactiononly="true"><intersectionshapes><circle/></intersectionshapes></entitydef>
        <entitydef name="rock"><intersectionshapes><circle/></intersectionshapes></entitydef>
        <entitydef name="greygoo"><intersectionshapes><circle/></intersectionshapes>
          <reaction entitydef="rock" condition="all" effect="bounce"/>
          <reaction entitydef="default" condition="smaller" effect="eat"/></entitydef>)";

    void SetUp() override
    {
        WorldTest::SetUp();
        list = std::make_unique<EntityList>(&game);
        game.entityList = list.get();
        useDefs(kDefs);
    }

    // The entities go while their definitions are still there.
    void TearDown() override
    {
        list.reset();
        game.entityList = nullptr;
        game.player = nullptr;
        WorldTest::TearDown();
    }

    // In the list at position, not yet filed: that takes an updateAll.
    TallyEntity* add(const std::string& name, Vector2 position, double area)
    {
        EntityDef* definition = def(name);
        EXPECT_NE(definition, nullptr) << "no definition " << name;
        auto entity = std::make_unique<TallyEntity>(definition, &game, tally);
        entity->setArea(area);
        entity->setDrawArea(area);
        entity->setPosition(position);
        entity->updateShapes();
        entity->moves = 0;
        return static_cast<TallyEntity*>(list->addEntity(std::move(entity)));
    }

    SeekerController* seeker(Entity* entity)
    {
        auto controller = std::make_unique<SeekerController>(&game, list.get());
        SeekerController* attached = controller.get();
        entity->addController(std::move(controller));
        return attached;
    }

    // The grid level holding e, kOversize for the list of entities too large for any,
    // kNowhere when it is filed nowhere.
    static constexpr int kOversize = 100;
    static constexpr int kNowhere = -1;
    int filedIn(const Entity* e) const
    {
        for (int i = 0; i < list->getLevelCount(); ++i) {
            if (list->getLevel(i)->holds(e))
                return i;
        }
        for (const Entity* big : list->getOversize()) {
            if (big == e)
                return kOversize;
        }
        return kNowhere;
    }

    std::unique_ptr<EntityList> list;
    Tally tally;
};
