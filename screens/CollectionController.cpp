/*
 * Fills the browser with a card for each collection of a series and routes a tapped card to the
 * next screen. OnActive settles the series and title, then BuildCards places the cards in list
 * order and counts the completed ones. Start and OnDestroy read and write the scroll position
 * under that series' key, so the series has to be settled before Start runs. Cards call back into
 * OnItemClick, which looks the progress up again and picks the destination from it.
 */
#include "screens/CollectionController.h"

#include "data/CollectionData.h"
#include "data/CollectionProgress.h"
#include "data/Collections.h"
#include "data/GamePreferences.h"
#include "data/SeriesProgress.h"
#include "data/SessionManager.h"
#include "data/ShowCollectionSceneData.h"
#include "data/User.h"
#include "data/UserData.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/navigation/ScreenNavigator.h"
#include "engine/template/Instantiate.h"
#include "engine/template/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "gameplay/GameController.h"
#include "screens/BrowserStateSection.h"
#include "screens/CollectionDetailController.h"
#include "screens/CollectionThumbnailDisplay.h"
#include "screens/MainController.h"

namespace nf {

NF_REGISTER_COMPONENT(CollectionController)

const FloatKey* CollectionController::ScrollKey(SeriesType series) {
    switch (series) {
        case SeriesType::Main: return &StoredKeys::MainBrowserScroll;
        case SeriesType::Daily: return &StoredKeys::DailyBrowserScroll;
        case SeriesType::Unset: return nullptr;
    }
    // Reached only by a value outside the enumerators. Callers treat the null like that of Unset
    // and neither restore nor store a position.
    return nullptr;
}

void CollectionController::Fields(FieldVisitor& v) {
    v.Field("modelCollectionPrefab", modelCollectionPrefab, "Template");
    v.Field("dailyCollectionPrefab", dailyCollectionPrefab, "Template");
    v.Field("dailyCellSize", dailyCellSize);
    v.Field("dailyColumnCount", dailyColumnCount);
    v.Field("modelCollectionGroup", modelCollectionGroup);
    v.Field("titleText", titleText);
    v.Field("scrollRect", scrollRect);
    v.Field("seriesType", seriesType);
    v.Field("thumbnailStudios", thumbnailStudios);
    v.Field("completedText", completedText);
    v.Field("backButton", backButton);
}

void CollectionController::Awake() {
    BrowserStateSection::Register(world());
    if (backButton) backButton->onClick.AddListener(*this, [this] { OnKeyBack(); });
}

void CollectionController::OnActive(std::any data) {
    Controller::OnActive(data);
    // The pointer form of any_cast gives null for empty data or another type instead of throwing,
    // which leads to the fallback on the session's series.
    if (const auto* series = std::any_cast<SeriesType>(&data))
        seriesType = *series;
    else
        seriesType = SessionManager::ViewingSeries;
    if (titleText && seriesType == SeriesType::Main) titleText->SetTextId(kMainTitle);
    if (titleText && seriesType == SeriesType::Daily) titleText->SetTextId(kDailyTitle);
    BuildCards();
}

void CollectionController::BuildCards() {
    // A daily series without its own template falls back to the main one, and the grid then keeps
    // its authored layout too, as the overrides below depend on the same flag.
    const bool daily = seriesType == SeriesType::Daily && !dailyCollectionPrefab.empty();
    const AssetPath& cardPath = daily ? dailyCollectionPrefab : modelCollectionPrefab;
    const std::shared_ptr<Template> card = cardPath.empty() ? nullptr : Resources::Load<Template>(cardPath.path);
    if (!card || !modelCollectionGroup) {
        Log::Error("CollectionController: no card template \"{}\" or no card group", cardPath.path);
        return;
    }
    GridLayoutGroup* grid = modelCollectionGroup->gameObject().GetComponent<GridLayoutGroup>();
    if (daily && grid) {
        // Width and height must both be positive to replace the authored cell size: 300 by 0
        // changes nothing. The column count is checked on its own, and 0 leaves the grid's value.
        if (dailyCellSize.x > 0 && dailyCellSize.y > 0) grid->cellSize = dailyCellSize;
        if (dailyColumnCount > 0) grid->constraintCount = dailyColumnCount;
    }
    SeriesProgress& viewing = User::data().GetViewingSeries();
    // Counts from 1 and feeds the card's name, its studio's place and its day number. After the
    // loop it stands one past the last card, so position - 1 is the total: 38 collections end at
    // 39 and the counter shows 38.
    int position = 1;
    int completed = 0;
    for (const auto& [id, row] : Collections::GetCollections(seriesType)) {
        GameObject* placed = Instantiate(*card, modelCollectionGroup.Get(), world());
        CollectionThumbnailDisplay* display = placed ? placed->GetComponent<CollectionThumbnailDisplay>() : nullptr;
        // Every card comes from the same template, so the first one without the component ends the
        // build. The counter text is then not updated.
        if (!display) {
            Log::Error("CollectionController: the card template {} has no CollectionThumbnailDisplay", cardPath.path);
            return;
        }
        placed->name = kCardNamePrefix + std::to_string(position);
        // The studio has to be moved before Setup, so that it stands in its own place before the
        // card stages a toy in it.
        if (thumbnailStudios) display->PlaceStudio(*thumbnailStudios, position);
        const std::shared_ptr<CollectionProgress> progress = viewing.GetCollection(id);
        display->Setup(progress, position);
        completed += progress->HasCompleted() ? 1 : 0;
        m_Cards.emplace_back(display);
        ++position;
    }
    if (completedText)
        completedText->SetTextId("collection.completed", {std::to_string(completed), std::to_string(position - 1)});
}

void CollectionController::Start() {
    const FloatKey* key = ScrollKey(seriesType);
    // With no key or no scroll view, the scroll position is left as it is.
    if (key && scrollRect) scrollRect->SetVerticalNormalizedPosition(GamePreferences::Get(*key));
}

void CollectionController::OnDestroy() {
    const FloatKey* key = ScrollKey(seriesType);
    // If the scroll view is already gone there is no position to read, and the value stored
    // earlier stays.
    if (!scrollRect || !key) return;
    GamePreferences::Set(*key, scrollRect->verticalNormalizedPosition());
    GamePreferences::Save();
}

void CollectionController::OnItemClick(const std::shared_ptr<const CollectionData>& row) {
    if (!row) return;
    ScreenNavigator& navigator = ScreenNavigator::Of(world());
    const std::shared_ptr<CollectionProgress> progress = User::data().GetViewingSeries().GetCollection(row->id);
    // Completed collections only get looked at, so this branch returns before the session's
    // playing fields are touched. The detail screen receives the row, while the paint and game
    // screens receive the progress.
    if (progress->HasCompleted()) {
        navigator.Load(CollectionDetailController::COLLECTIONDETAIL_SCENE_NAME, row);
        return;
    }
    // The session is pointed at the tapped collection before either load below is requested, so
    // both routes start with the same playing series and id.
    SessionManager::PlayingSeries = SessionManager::ViewingSeries;
    SessionManager::PlayingCollection = row->id;
    if (progress->HasCompletedNotPainted())
        MainController::LoadPaintScene(navigator, progress);
    else
        navigator.Load(GameController::GAME_SCENE_NAME, progress);
}

void CollectionController::OnKeyBack() {
    ScreenNavigator::Of(world()).Load(ShowCollectionSceneData::SHOWCOlLECTION_SCENE_NAME,
                                    ShowCollectionSceneData::Empty());
}

}  // namespace nf
