#pragma once
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "data/SceneNames.h"
#include "data/SeriesType.h"
#include "data/StoredKeys.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/navigation/Controller.h"

namespace nf {

class Button;
class CollectionThumbnailDisplay;
class ScrollRect;
class Text;
class Transform;
struct CollectionData;

// The collection browser "Collection": every collection of one series as a scrolling grid of cards
// (CollectionThumbnailDisplay), built once per activation. Tapping an open card continues, paints or
// shows that collection. The vertical scroll position of each series is restored when the screen
// starts and stored (and the preferences flushed) when it goes, by whatever route.
class CollectionController final : public Controller {
    NF_COMPONENT(CollectionController)
public:
    static constexpr const char* COLLECTION_SCENE_NAME = SceneNames::Collection;
    static constexpr const char* kMainTitle = "collection.title";
    static constexpr const char* kDailyTitle = "collection.dailyTitle";
    static constexpr const char* kCardNamePrefix = "Card";

    // The preferences key of a series' scroll position; null for Unset.
    static const FloatKey* ScrollKey(SeriesType series);

    void Fields(FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    std::string SceneName() const override { return COLLECTION_SCENE_NAME; }
    // `data`: a SeriesType, or nothing for the viewing series.
    void OnActive(std::any data) override;
    void OnKeyBack() override;

    // A card was tapped: the detail screen of a completed collection, else that collection is played
    // (its paint phase when it has every part).
    void OnItemClick(const std::shared_ptr<const CollectionData>& row);

    const std::vector<Ref<CollectionThumbnailDisplay>>& cards() const { return m_Cards; }

    AssetPath modelCollectionPrefab;
    // The daily series' six cards: their own template, cell size and columns of the card grid.
    AssetPath dailyCollectionPrefab;
    Vector2 dailyCellSize{0, 0};
    int dailyColumnCount = 0;
    Ref<Transform> modelCollectionGroup;
    Ref<Text> titleText;
    Ref<ScrollRect> scrollRect;
    SeriesType seriesType = SeriesType::Unset;
    // The parent of the cards' studios, away from everything the screen shows.
    Ref<Transform> thumbnailStudios;
    // "3/38 COMPLETED" under the title.
    Ref<Text> completedText;
    Ref<Button> backButton;

private:
    void BuildCards();

    std::vector<Ref<CollectionThumbnailDisplay>> m_Cards;
};

}  // namespace nf
