/*
 * Supplies a JSON snapshot of whichever collection screen the world holds. Register installs a
 * provider that looks the screen up anew on each call and hands it to the matching Describe
 * overload. Both overloads work from the live components and turn missing references into null,
 * zero or false, so a half-wired screen still gives an answer.
 */
#include "screens/BrowserStateSection.h"

#include <string>

#include "collection/Collection.h"
#include "collection/ShowCollectionModel.h"
#include "data/CollectionData.h"
#include "data/CollectionProgress.h"
#include "data/SessionManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/host/DriverState.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "screens/CollectionController.h"
#include "screens/CollectionDetailController.h"
#include "screens/CollectionThumbnailDisplay.h"

namespace nf {

namespace {

// A missing label gives JSON null, which a reader can tell apart from a label showing an empty
// text.
nlohmann::json TextOf(const Ref<Text>& text) { return text ? nlohmann::json(text->text) : nlohmann::json(nullptr); }
// The catalogue id of what a label shows, the same in every language.
nlohmann::json TextIdOf(const Ref<Text>& text) { return text ? nlohmann::json(text->textId) : nlohmann::json(nullptr); }

std::string SeriesName(SeriesType series) { return std::string(SeriesTypeName(series)); }

}  // namespace

void BrowserStateSection::Register(World& world) {
    DriverState& sections = DriverState::Of(world);
    // Both controllers call Register from Awake, so a later screen in the same world finds the
    // provider already there and leaves it alone.
    if (sections.HasProvider(kName)) return;
    // The lambda holds the world by reference, so it must not be called after that world is gone.
    sections.RegisterProvider(kName, [&world]() -> std::optional<nlohmann::json> {
        // The browser is looked up first, so it is the one described should both screens exist at
        // the same moment.
        if (const auto* browser = world.FindObjectOfType<CollectionController>()) return Describe(*browser);
        if (const auto* detail = world.FindObjectOfType<CollectionDetailController>()) return Describe(*detail);
        return std::nullopt;
    });
}

nlohmann::json BrowserStateSection::Describe(const CollectionController& browser) {
    nlohmann::json state = {{"screen", CollectionController::COLLECTION_SCENE_NAME},
                            {"series", SeriesName(browser.seriesType)},
                            {"title", TextOf(browser.titleText)},
                            {"titleId", TextIdOf(browser.titleText)},
                            {"completed", TextOf(browser.completedText)}};
    const ScrollRect* scroll = browser.scrollRect.Get();
    state["scroll"] = scroll ? DriverState::Number(scroll->verticalNormalizedPosition()) : nlohmann::json(nullptr);
    // Without a scroll view or its view rectangle, viewRect stays a default value that is not
    // used: the test of view below makes inView false for each card.
    const RectTransform* view = scroll ? scroll->viewRect() : nullptr;
    const Rect viewRect = view ? view->screenRect() : Rect{};
    nlohmann::json cards = nlohmann::json::array();
    for (const Ref<CollectionThumbnailDisplay>& ref : browser.cards()) {
        const CollectionThumbnailDisplay* card = ref.Get();
        // A reference whose card is gone is skipped, so the array can be shorter than the list the
        // browser keeps.
        if (!card) continue;
        const RectTransform* rect = card->GetComponent<RectTransform>();
        // A card that was given no progress reports collection id 0. The button is the card
        // object's name, which the browser sets from its position, such as Card3 for the third
        // card.
        nlohmann::json entry = {
            {"collectionId", card->progress() ? card->progress()->collection_id : 0},
            {"locked", card->locked()},
            {"name", TextOf(card->textName)},
            {"progressText", TextOf(card->textProgress)},
            {"progressTextId", TextIdOf(card->textProgress)},
            {"button", card->gameObject().name},
            {"inView", view && rect && rect->screenRect().Overlaps(viewRect)},
        };
        cards.push_back(std::move(entry));
    }
    state["cards"] = std::move(cards);
    return state;
}

nlohmann::json BrowserStateSection::Describe(const CollectionDetailController& detail) {
    const ShowCollectionModel* model = detail.showCollectionModel.Get();
    // The toy and the row are reached through the model, so without a model both are null and the
    // answer falls back to the viewing series, a null id and false flags.
    const Collection* toy = model ? model->collectionObj.Get() : nullptr;
    const CollectionData* row = model ? model->collectionData.get() : nullptr;
    // No toy counts as not animating, so canReplay then rests on the model's canAnim alone. While
    // a toy animates, isAnimating is true and canReplay is false even when canAnim is set.
    const bool animating = toy && toy->isAnimating;
    return {{"screen", CollectionDetailController::COLLECTIONDETAIL_SCENE_NAME},
            {"series", SeriesName(row ? row->series_type : SessionManager::ViewingSeries)},
            {"collectionId", row ? nlohmann::json(row->id) : nlohmann::json(nullptr)},
            {"name", TextOf(detail.textCollectionName)},
            {"progressText", TextOf(detail.textCollectionProgress)},
            {"progressTextId", TextIdOf(detail.textCollectionProgress)},
            {"isAnimating", animating},
            {"canReplay", model && model->canAnim && !animating}};
}

}  // namespace nf
