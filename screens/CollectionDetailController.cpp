/*
 * Shows the collection row handed over on activation: the model gets the toy, the labels get its
 * name and progress. Awake wires the buttons and the driver's state section, and OnActive fills
 * the screen, leaving out whichever references are not set.
 */
#include "screens/CollectionDetailController.h"

#include <memory>

#include "collection/ShowCollectionModel.h"
#include "data/CollectionData.h"
#include "data/CollectionProgress.h"
#include "data/SeriesProgress.h"
#include "data/User.h"
#include "data/UserData.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/navigation/ScreenNavigator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/BrowserStateSection.h"
#include "screens/CollectionController.h"

namespace nf {

NF_REGISTER_COMPONENT(CollectionDetailController)

void CollectionDetailController::Fields(FieldVisitor& v) {
    v.Field("showCollectionModel", showCollectionModel);
    v.Field("textCollectionName", textCollectionName);
    v.Field("textCollectionProgress", textCollectionProgress);
    v.Field("backButton", backButton);
    v.Field("replayButton", replayButton);
}

void CollectionDetailController::Awake() {
    BrowserStateSection::Register(world());
    if (backButton) backButton->onClick.AddListener(*this, [this] { OnKeyBack(); });
    if (replayButton)
        replayButton->onClick.AddListener(*this, [this] {
            // The model is checked at each tap, not when the listener is added, so a tap without a
            // model does nothing.
            if (showCollectionModel) showCollectionModel->PlayAnim();
        });
}

void CollectionDetailController::OnActive(std::any data) {
    Controller::OnActive(data);
    // any_cast matches the exact type: a shared_ptr to non-const CollectionData would not be
    // accepted. A wrong type and a null row both end in the error below, with the screen left
    // unfilled.
    const auto* given = std::any_cast<std::shared_ptr<const CollectionData>>(&data);
    if (!given || !*given) {
        Log::Error("CollectionDetail: opened without a collection to show");
        return;
    }
    const std::shared_ptr<const CollectionData>& row = *given;
    if (showCollectionModel) showCollectionModel->SetupVipPart(row, false, true, false);
    if (textCollectionName) textCollectionName->SetTextId(row->NameText());
    if (textCollectionProgress)
        textCollectionProgress->SetTextId(User::data().GetViewingSeries().GetCollection(row->id)->ProgressText());
}

void CollectionDetailController::OnKeyBack() {
    // No series is passed along, so the browser falls back to SessionManager::ViewingSeries.
    ScreenNavigator::Of(world()).Load(CollectionController::COLLECTION_SCENE_NAME);
}

}  // namespace nf
