#pragma once
#include <any>
#include <string>

#include "data/SceneNames.h"
#include "engine/core/Ref.h"
#include "engine/navigation/Controller.h"

namespace nf {

class Button;
class ShowCollectionModel;
class Text;

// The collection detail screen "CollectionDetail": one completed collection alone, its finished toy
// playing its finale at once; a tap on the toy replays it. Back returns to the browser of the series
// it came from.
class CollectionDetailController final : public Controller {
    NF_COMPONENT(CollectionDetailController)
public:
    static constexpr const char* COLLECTIONDETAIL_SCENE_NAME = SceneNames::CollectionDetail;

    void Fields(FieldVisitor& v) override;
    void Awake() override;
    std::string SceneName() const override { return COLLECTIONDETAIL_SCENE_NAME; }
    // `data`: the collection's row (std::shared_ptr<const CollectionData>).
    void OnActive(std::any data) override;
    void OnKeyBack() override;

    Ref<ShowCollectionModel> showCollectionModel;
    Ref<Text> textCollectionName;
    Ref<Text> textCollectionProgress;
    Ref<Button> backButton;
    Ref<Button> replayButton;
};

}  // namespace nf
