// What a frame of a crowded level costs the world: a whole EntityList::updateAll, and
// the search for touching pairs alone, made three ways over the same discs: the
// entity list's grid, a Box2D dynamic tree (every proxy moved by its displacement,
// then queried) and the test of every pair.
//
// The worlds are seeded: 500, 2000 and 10 000 discs whose areas spread log-uniformly
// over two decades, at one density (the level grows with the count), moving at up to
// 200 units a second in 16 ms steps. They react to nothing, so the world stays the
// same however long the benchmark runs; a disc leaving the level comes back on the
// other side between timed steps. Before timing, each world checks that the grid
// finds exactly the pairs the all-pairs test finds; a world where it does not is
// reported as an error.
#include "framework/core/frame_timer.h"
#include "framework/core/random.h"
#include "world/entities/entity.h"
#include "world/entities/entity_defs.h"
#include "world/entity_list/entity_list.h"
#include "world/host/world_host.h"

#include <benchmark/benchmark.h>

#ifdef GLOM_HAVE_BOX2D
#include <box2d/b2_dynamic_tree.h>
#endif

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr double kStep = 0.016;
constexpr double kMaxSpeed = 200.0;
constexpr double kSmallestArea = 50.0;
constexpr double kAreaSpread = 100.0; // two decades
// World area per disc; with a mean disc area near 1100 about a tenth is covered.
constexpr double kAreaPerDisc = 11000.0;
constexpr uint32_t kSeed = 20261227;

using Pair = std::pair<const Entity*, const Entity*>;

Pair ordered(const Entity* a, const Entity* b)
{
    return a < b ? Pair(a, b) : Pair(b, a);
}

// A disc that notes every contact the collision pass reports instead of reacting.
class CountingDisc : public Entity {
public:
    CountingDisc(EntityDef* def, std::vector<Pair>* contacts) : Entity(def, nullptr), contacts_(contacts) {}

    void react(Entity* other) override
    {
        if (this < other)
            contacts_->push_back(ordered(this, other));
    }

private:
    std::vector<Pair>* contacts_;
};

// The definitions live in a folder of their own, as the game's are read from disk.
EntityDefs& discDefinitions()
{
    static std::unique_ptr<EntityDefs> defs;
    if (!defs) {
        char pattern[] = "/tmp/glomworld-step-XXXXXX";
        const char* folder = mkdtemp(pattern);
        const std::string path = std::string(folder ? folder : "/tmp") + "/";
        std::ofstream(path + "entitydefs.xml")
            << "<entitydefs><entitydef name=\"disc\"><intersectionshapes><circle/></intersectionshapes>"
               "</entitydef></entitydefs>";
        EntityDefs::setSourceFolder(path);
        defs = std::make_unique<EntityDefs>();
    }
    return *defs;
}

struct World {
    explicit World(int count) : side(std::sqrt(count * kAreaPerDisc)), list(nullptr)
    {
        FrameTimer::instance()->setDelta(kStep);
        Random::srand(kSeed);
        list.buildGrid(side, side);
        EntityDef* def = discDefinitions().findDef("disc");
        for (int i = 0; i < count; ++i) {
            auto disc = std::make_unique<CountingDisc>(def, &contacts);
            const double area = kSmallestArea * std::pow(kAreaSpread, random01());
            disc->setArea(area);
            disc->setDrawArea(area);
            disc->setPosition(Vector2(randomRange(-side / 2, side / 2), randomRange(-side / 2, side / 2)));
            const double heading = randomRange(0.0, 2.0 * M_PI);
            const double speed = randomRange(0.0, kMaxSpeed);
            disc->setVelocity(Vector2(std::cos(heading) * speed, std::sin(heading) * speed));
            disc->updateShapes();
            discs.push_back(list.addEntity(std::move(disc)));
        }
    }

    // Moves every disc one step by hand, for the searches that do not update.
    void move()
    {
        for (Entity* disc : discs)
            disc->setPosition(disc->getPosition() + disc->getVelocity() * kStep);
        wrap();
    }

    // A disc that left the level re-enters on the far side.
    void wrap()
    {
        for (Entity* disc : discs) {
            Vector2 p = disc->getPosition();
            p.x = std::remainder(p.x, side);
            p.y = std::remainder(p.y, side);
            disc->setPosition(p);
            disc->updateShapes();
        }
    }

    std::set<Pair> gridPairs()
    {
        contacts.clear();
        list.collidePass();
        return std::set<Pair>(contacts.begin(), contacts.end());
    }

    std::set<Pair> allPairs() const
    {
        std::set<Pair> pairs;
        for (size_t i = 0; i < discs.size(); ++i)
            for (size_t j = i + 1; j < discs.size(); ++j)
                if (discs[i]->collidesWith(discs[j]))
                    pairs.insert(ordered(discs[i], discs[j]));
        return pairs;
    }

    double side;
    std::vector<Pair> contacts;
    EntityList list;
    std::vector<Entity*> discs;
};

// The grid must find what the all-pairs test finds, each pair once.
bool gridIsExact(World& world, benchmark::State& state)
{
    const std::set<Pair> expected = world.allPairs();
    const std::set<Pair> found = world.gridPairs();
    state.counters["pairs"] = static_cast<double>(expected.size());
    if (found != expected || world.contacts.size() != found.size()) {
        state.SkipWithError("the grid's pairs differ from the all-pairs test's");
        return false;
    }
    return true;
}

void updateAll(benchmark::State& state)
{
    World world(static_cast<int>(state.range(0)));
    if (!gridIsExact(world, state))
        return;
    for (auto _ : state) {
        world.list.updateAll();
        state.PauseTiming();
        world.wrap();
        state.ResumeTiming();
    }
}

void gridPairs(benchmark::State& state)
{
    World world(static_cast<int>(state.range(0)));
    if (!gridIsExact(world, state))
        return;
    for (auto _ : state) {
        state.PauseTiming();
        world.move();
        world.contacts.clear();
        state.ResumeTiming();
        world.list.collidePass();
        benchmark::DoNotOptimize(world.contacts.size());
    }
}

void everyPair(benchmark::State& state)
{
    World world(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        world.move();
        state.ResumeTiming();
        benchmark::DoNotOptimize(world.allPairs().size());
    }
}

#ifdef GLOM_HAVE_BOX2D
b2AABB boxOf(const Entity* disc)
{
    const double r = disc->getRadius();
    const Vector2 p = disc->getPosition();
    b2AABB box;
    box.lowerBound.Set(static_cast<float>(p.x - r), static_cast<float>(p.y - r));
    box.upperBound.Set(static_cast<float>(p.x + r), static_cast<float>(p.y + r));
    return box;
}

// Box2D's tree queried for every disc's box, with the same contact test as the grid.
class TreeSearch {
public:
    explicit TreeSearch(const std::vector<Entity*>& discs) : discs_(discs)
    {
        for (size_t i = 0; i < discs.size(); ++i) {
            proxies_.push_back(tree_.CreateProxy(boxOf(discs[i]), reinterpret_cast<void*>(i)));
            previous_.push_back(discs[i]->getPosition());
        }
    }

    size_t step()
    {
        for (size_t i = 0; i < discs_.size(); ++i) {
            const Vector2 now = discs_[i]->getPosition();
            const Vector2 moved = now - previous_[i];
            tree_.MoveProxy(proxies_[i], boxOf(discs_[i]),
                            b2Vec2(static_cast<float>(moved.x), static_cast<float>(moved.y)));
            previous_[i] = now;
        }
        pairs_ = 0;
        for (current_ = 0; current_ < discs_.size(); ++current_)
            tree_.Query(this, boxOf(discs_[current_]));
        return pairs_;
    }

    // Called back by the tree for every proxy whose fattened box meets the query's.
    bool QueryCallback(int32 proxy)
    {
        const size_t other = reinterpret_cast<size_t>(tree_.GetUserData(proxy));
        if (other > current_ && discs_[current_]->collidesWith(discs_[other]))
            ++pairs_;
        return true;
    }

private:
    const std::vector<Entity*>& discs_;
    b2DynamicTree tree_;
    std::vector<int32> proxies_;
    std::vector<Vector2> previous_;
    size_t current_ = 0;
    size_t pairs_ = 0;
};

void treePairs(benchmark::State& state)
{
    World world(static_cast<int>(state.range(0)));
    TreeSearch tree(world.discs);
    const size_t expected = world.allPairs().size();
    if (tree.step() != expected) {
        state.SkipWithError("the tree's pairs differ from the all-pairs test's");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        world.move();
        state.ResumeTiming();
        benchmark::DoNotOptimize(tree.step());
    }
}
BENCHMARK(treePairs)->Arg(500)->Arg(2000)->Arg(10000)->Unit(benchmark::kMillisecond);
#endif

} // namespace

BENCHMARK(updateAll)->Arg(500)->Arg(2000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(gridPairs)->Arg(500)->Arg(2000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(everyPair)->Arg(500)->Arg(2000)->Arg(10000)->Unit(benchmark::kMillisecond);
