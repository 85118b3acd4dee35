/*
 * Describes the collection on screen as JSON for the automation driver. Register adds one provider
 * to the world's DriverState; at each request it looks up the current model and hub and passes
 * them to Describe, which collects texts, flags, parts and the toy's screen rectangle. Which keys
 * appear depends on which of these objects exist, so a reader has to treat them as optional.
 * Nothing is cached between requests.
 */
#include "collection/CollectionStateSection.h"

#include <algorithm>
#include <limits>

#include "collection/Collection.h"
#include "collection/ShowCollectionController.h"
#include "collection/ShowCollectionModel.h"
#include "data/CollectionData.h"
#include "engine/host/DriverState.h"
#include "engine/core/GameObject.h"
#include "engine/navigation/ScreenNavigator.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace nf {

namespace {

// False for a null object, and also for an active object below an inactive parent.
bool Shown(const GameObject* object) { return object && object->activeInHierarchy(); }

// Pairs the two groups by child index, so both must list their parts in the same order. The longer
// group sets the length: 5 raw parts and 3 placeholders give 5 entries, the last two with
// "placeholder" false. A missing group counts as 0 children.
nlohmann::json Parts(const Collection& collection) {
    nlohmann::json parts = nlohmann::json::array();
    const GameObject* raw = collection.SidaParts.Get();
    const GameObject* placeholders = collection.TransparentParts.Get();
    const int count = std::max(raw ? raw->transform().childCount() : 0,
                               placeholders ? placeholders->transform().childCount() : 0);
    for (int i = 0; i < count; ++i) {
        const auto child = [i](const GameObject* group) -> const GameObject* {
            if (!group || i >= group->transform().childCount()) return nullptr;
            return &group->transform().GetChild(i)->gameObject();
        };
        parts.push_back({{"raw", Shown(child(raw))}, {"placeholder", Shown(child(placeholders))}});
    }
    return parts;
}

}  // namespace

// Projects the eight corners of each renderer's bounds and keeps the extremes. The result encloses
// the bounding boxes, so it can be larger than the visible shape, and it is not clipped to the
// screen.
std::optional<Rect> CollectionStateSection::ToyScreenRect(const Collection& collection) {
    const Camera* camera = Camera::main(collection.world());
    if (!camera) return std::nullopt;
    // The limits start inverted so that the first accepted corner sets all four; without one they
    // would be meaningless, which is what `any` guards.
    float minX = std::numeric_limits<float>::max(), minY = minX;
    float maxX = std::numeric_limits<float>::lowest(), maxY = maxX;
    bool any = false;
    for (const Renderer* renderer : collection.gameObject().GetComponentsInChildren<Renderer>()) {
        const Bounds b = renderer->bounds();
        for (int corner = 0; corner < 8; ++corner) {
            // Each bit of `corner` picks max or min on one axis: corner 5 is binary 101, which
            // gives max x, min y and max z.
            const Vector3 p{corner & 1 ? b.max().x : b.min().x, corner & 2 ? b.max().y : b.min().y,
                            corner & 4 ? b.max().z : b.min().z};
            const Vector3 s = camera->WorldToScreenPoint(p);
            // A point on or behind the camera plane has no usable projection and would distort the
            // rectangle. The renderer's other corners still count.
            if (s.z <= 0) continue;
            minX = std::min(minX, s.x), maxX = std::max(maxX, s.x);
            minY = std::min(minY, s.y), maxY = std::max(maxY, s.y);
            any = true;
        }
    }
    if (!any) return std::nullopt;
    return Rect{minX, minY, maxX - minX, maxY - minY};
}

std::optional<Rect> CollectionStateSection::PaintedToyScreenRect(const ShowCollectionController& hub) {
    const ShowCollectionModel* model = ShowCollectionModel::instance.Get();
    const Collection* toy = model ? model->collectionObj.Get() : nullptr;
    return toy && hub.isPaint ? ToyScreenRect(*toy) : std::nullopt;
}

void CollectionStateSection::Register(World& world) {
    DriverState& sections = DriverState::Of(world);
    if (sections.HasProvider(kName)) return;
    // The provider holds the world by reference, so it must not be called after the world is gone.
    // The instances are looked up at each request, not captured, since they can change between
    // requests.
    sections.RegisterProvider(kName, [&world]() -> std::optional<nlohmann::json> {
        const ShowCollectionModel* model = ShowCollectionModel::instance.Get();
        if (!model) return std::nullopt;
        return Describe(world, model, ShowCollectionController::instance.Get());
    });
}

nlohmann::json CollectionStateSection::Describe(const World& world, const ShowCollectionModel* model,
                                                const ShowCollectionController* hub) {
    nlohmann::json state = nlohmann::json::object();
    // Without a navigator the key is absent; with an empty stack it is null.
    if (const auto* navigator = world.GetSystem<ScreenNavigator>()) {
        const std::vector<std::string> stack = navigator->stack();
        state["screen"] = stack.empty() ? nlohmann::json(nullptr) : nlohmann::json(stack.front());
    }
    const CollectionData* data = model ? model->collectionData.get() : nullptr;
    // The hub's data wins over the model's when both are set.
    if (hub && hub->collectionData()) data = hub->collectionData().get();
    if (data) {
        state["collectionId"] = data->id;
        state["series"] = std::string(SeriesTypeName(data->series_type));
    }
    if (hub) {
        state["name"] = hub->textCollectionName ? nlohmann::json(hub->textCollectionName->text) : nlohmann::json(nullptr);
        state["progressText"] =
            hub->textCollectionProgress ? nlohmann::json(hub->textCollectionProgress->text) : nlohmann::json(nullptr);
    }
    if (model) {
        const Collection* collection = model->collectionObj.Get();
        state["parts"] = collection ? Parts(*collection) : nlohmann::json::array();
        state["newPartId"] = model->newPartId;
        state["isCompleteCollection"] = model->isCompleteCollection;
        state["canAnim"] = model->canAnim;
        // Without a collection this is false, while "rect" below is left out, as it also is when
        // no corner can be projected.
        state["isAnimating"] = collection && collection->isAnimating;
        if (const std::optional<Rect> rect = collection ? ToyScreenRect(*collection) : std::nullopt)
            state["rect"] = {DriverState::Number(rect->x), DriverState::Number(rect->y), DriverState::Number(rect->width),
                             DriverState::Number(rect->height)};
    }
    // The keys below need the hub, so a model shown without one ends here.
    if (!hub) return state;
    state["bottomGroupShown"] = hub->bottomGroupShown();
    state["badges"] = {{"character", Shown(hub->notifyNewCharacterBadge.Get())},
                       {"daily", Shown(hub->notifyNewDailyCollection.Get())}};
    state["isPaint"] = hub->isPaint;
    state["IsOnWin"] = hub->IsOnWin;
    // From the paint phase's set-up on (m_Collection is taken there), so its outcome stays readable.
    if (hub->isPaint || hub->IsOnWin || hub->m_Collection) {
        // A missing slider or text gives null rather than dropping the key, so the paint keys
        // appear together.
        state["process"] = hub->process ? DriverState::Number(hub->process->value()) : nlohmann::json(nullptr);
        state["textProcess"] = hub->textProcess ? nlohmann::json(hub->textProcess->text) : nlohmann::json(nullptr);
        state["clearedRatio"] = DriverState::Number(hub->clearedRatio);
    }
    return state;
}

}  // namespace nf
