/*
 * Owns a level's tile layers and the definitions their tiles point at, and passes drawing,
 * preloading and animation on to each layer. While loading, a layer comes back here through
 * findTileDef to turn tile names into definitions.
 */
#include "world/tiles/tile_layers.h"

#include "backend/kptk.h"
#include "framework/data/xml_element.h"
#include "world/tiles/tile_layer.h"

TileLayers::TileLayers() = default;

// The layers go first: their tiles point at the definitions.
TileLayers::~TileLayers()
{
    layers_.clear();
}

void TileLayers::setBounds(int left, int top, int right, int bottom)
{
    left_ = left;
    top_ = top;
    right_ = right;
    bottom_ = bottom;
}

void TileLayers::load(const XmlElement& element)
{
    layers_.clear();
    XmlElement children = element;
    children.resetChildIteration();
    // The layer is added before it is loaded, so one whose size is refused still takes up an
    // index, as an empty layer.
    for (XmlElement child = children.nextChild("tilelayer"); child.isValid(); child = children.nextChild("tilelayer"))
        addLayer().load(child);
}

// The layer keeps a reference to this set. The returned reference survives further additions,
// since the vector holds pointers, but not the next load.
TileLayer& TileLayers::addLayer()
{
    layers_.push_back(std::make_unique<TileLayer>(*this));
    return *layers_.back();
}

void TileLayers::drawLayers(const ViewTransform& view, bool onTop) const
{
    for (const std::unique_ptr<TileLayer>& layer : layers_)
        if (layer->isOnTop() == onTop)
            layer->draw(view);
}

void TileLayers::drawBack(const ViewTransform& view) const
{
    drawLayers(view, false);
}

void TileLayers::drawFront(const ViewTransform& view) const
{
    drawLayers(view, true);
}

void TileLayers::preloadGraphics() const
{
    for (const std::unique_ptr<TileLayer>& layer : layers_)
        layer->preload();
}

void TileLayers::updateAnimations() const
{
    for (const std::unique_ptr<TileLayer>& layer : layers_)
        layer->updateAnimations();
}

const TileDef* TileLayers::findTileDef(const std::string& name)
{
    const TileDef* def = defs_.find(name);
    // The insert succeeds just once per name, so a missing tile used in a thousand cells gives one
    // log line over the life of this set.
    if (!def && reportedNames_.insert(name).second)
        KPTK::logText("Tiles: the level places the tile \"%s\", which is not defined; its cells stay empty",
                      name.c_str());
    return def;
}

TileLayer* TileLayers::getLayer(int index) const
{
    // The range is checked on the signed index, before the cast would turn a negative one into a
    // huge number.
    if (index < 0 || index >= getLayerCount())
        return nullptr;
    return layers_[static_cast<size_t>(index)].get();
}
