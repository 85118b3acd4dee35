#pragma once

namespace nf::content {

class ContentWriter;

// The collection browser (Scenes/Collection.json: a title bar with the back button over a scrolling
// three-column grid of cards), its cards (Prefabs/CollectionCard.json, three to a row, and the bigger
// Prefabs/DailyCollectionCard.json, two to a row: a rounded panel with the toy's
// picture, name, progress bar and text, the locked look with a padlock, the completed badge, and the
// studio that draws the toy's picture) and the collection detail screen (Scenes/CollectionDetail.json:
// the finished toy on a turntable, its name and progress, back and replay).
class CollectionSceneBuilder {
public:
    static constexpr const char* kCardPrefab = "Prefabs/CollectionCard";
    static constexpr const char* kDailyCardPrefab = "Prefabs/DailyCollectionCard";

    static void Write(ContentWriter& out);
};

}  // namespace nf::content
