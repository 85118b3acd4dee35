#pragma once
#include <optional>

#include <nlohmann/json.hpp>

namespace nf {

class CollectionController;
class CollectionDetailController;
class World;

// The "browser" section of the automation driver's state answer while the collection browser or the
// collection detail screen is on screen.
// Each text as shown comes with the catalogue id of what it shows (titleId, progressTextId), which is the
// same in every language.
//   browser: screen "Collection", series, title, completed (the counter text), scroll (the vertical
//            normalized position, 1 top, 0 bottom) and cards in order, each with collectionId, locked,
//            name and progressText as shown, button (the card's tap target) and inView (some of it
//            shows in the scroll view, so it can be tapped).
//   detail:  screen "CollectionDetail", series, collectionId, name, progressText, isAnimating (the
//            finale plays) and canReplay (a tap on the toy replays it).
class BrowserStateSection {
public:
    static constexpr const char* kName = "browser";

    // Adds the section to the world's once; it is left out while neither screen exists.
    static void Register(World& world);
    static nlohmann::json Describe(const CollectionController& browser);
    static nlohmann::json Describe(const CollectionDetailController& detail);
};

}  // namespace nf
