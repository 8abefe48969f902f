#pragma once
// Spawns just outside a randomly chosen edge of the level, touching it from outside and
// heading inward. Each enabled edge has a range along it: of y for the left and right
// edges, of x for the top and bottom ones. What it spawns too near the goo is taken
// away at once, so nothing appears on top of the player.
#include "world/emitters/entity_emitter.h"

class EmitterSide : public EntityEmitter {
public:
    // Spawns closer than this to the goo (between their edges) are removed.
    static constexpr double kLeastGapToPlayer = 100.0;

    enum Edge { kLeft, kRight, kTop, kBottom, kEdgeCount };

    EmitterSide(WorldHost* game, EntityList* list, EntityDefs* defs, const ControllerTypeParser* parser);

    void emit() override;
    void readEmitterXml(bool timed, const XmlElement& element) override;
    // Also needs an edge to spawn at.
    bool canSpawn() const override;

    bool isEdgeEnabled(Edge edge) const { return edges_[edge].enabled; }
    double getEdgeMin(Edge edge) const { return edges_[edge].min; }
    double getEdgeMax(Edge edge) const { return edges_[edge].max; }

protected:
    bool isOwnChild(const std::string& tag) const override;

private:
    struct EdgeRange {
        bool enabled = false;
        double min = 0.0;
        double max = 0.0;
    };

    void readEdge(const XmlElement& element, Edge edge);
    int enabledEdgeCount() const;
    // The index-th enabled edge, in the order left, right, top, bottom.
    Edge enabledEdge(int index) const;
    void placeAtEdge(Entity* entity, Edge edge) const;
    void aimControllers(Entity* entity, double inwardAngle) const;
    void removeIfNearPlayer(Entity* entity) const;

    EdgeRange edges_[kEdgeCount];
};
