#pragma once
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/ui/Rect.h"

namespace nf {

class Collection;
class World;
class ShowCollectionController;
class ShowCollectionModel;

// The "collection" section of the automation driver's state answer while a collection model host is on
// screen: the collection shown, its texts and parts, the fly-in and finale state, and on the hub the
// bottom group, the badges and, from the paint phase's start, its progress with the toy's screen rectangle
// ([x, y, width, height] in pixels, origin bottom-left, through the main camera).
class CollectionStateSection {
public:
    static constexpr const char* kName = "collection";

    // Adds the section to the world's once; it is left out of answers while no model host exists.
    static void Register(World& world);
    // The section as `world` shows it (the screen is its navigator's).
    static nlohmann::json Describe(const World& world, const ShowCollectionModel* model,
                                   const ShowCollectionController* hub);
    // The screen rectangle (pixels, origin bottom-left) around the toy's visible renderers through the main
    // camera; nothing without a camera or a renderer in front of it.
    static std::optional<Rect> ToyScreenRect(const Collection& collection);
    // The toy's screen rectangle while the hub's paint phase runs; nothing otherwise.
    static std::optional<Rect> PaintedToyScreenRect(const ShowCollectionController& hub);
};

}  // namespace nf
