#pragma once
#include <memory>
#include <string>

#include "collection/ShowCollectionController.h"
#include "data/CollectionProgress.h"
#include "data/SeriesType.h"
#include "platform/OfflineReviewPrompt.h"
#include "tests/ui/ShellFixture.h"

namespace nf::test {

// The shipped hub scene on the whole engine, with a small toy served in place of the collection models:
// `parts` cubes side by side, each a raw part with a 40 × 25 paint texture, a collider and a counter
// (or, with withArea false, a counter on an object without a mesh), a placeholder per part and a finished
// look. The screens the hub leads to are recording stand-ins.
class HubFixture : public ShellFixture {
public:
    static constexpr int kTextureWidth = 40;
    static constexpr int kTextureHeight = 25;

protected:

    void SetUp() override;
    void TearDown() override;

    // Serves the toy as the model of `id` in `series`.
    static void ServeToy(SeriesType series, int id, int parts, bool withArea = true);
    // Opens the hub on that collection's progress, as a won level or the start-up does.
    ShowCollectionController& OpenHub(SeriesType series, int id, bool isShowFlyAnim);
    // Opens the hub without a fly-in and waits until its bottom group has faded in, ready for taps.
    ShowCollectionController& OpenHubReady(SeriesType series, int id);
    ShowCollectionController& hub() { return *ShowCollectionController::instance.Get(); }
    // Obtains every part of the collection (painted or not).
    static std::shared_ptr<CollectionProgress> ObtainAll(SeriesType series, int id, bool painted);
    // Sets `count` of the part's paint texels transparent (cleared) and the rest opaque, and measures.
    void ClearTexels(int partIndex, int count);

    OfflineReviewPrompt* reviews = nullptr;
};

}  // namespace nf::test
