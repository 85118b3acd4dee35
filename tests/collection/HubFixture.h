#pragma once
#include <memory>
#include <string>

#include "collection/ShowCollectionController.h"
#include "data/CollectionProgress.h"
#include "data/SeriesType.h"
#include "data/SessionManager.h"
#include "data/User.h"
#include "data/UserData.h"
#include "platform/OfflineReviewPrompt.h"
#include "tests/ui/ShellFixture.h"

namespace nf::test {

// The shipped hub scene on the whole engine, with a small toy served in place of the collection models:
// `parts` balls side by side, each a raw part with a paint texture (the fade material's texture once painting starts), a collider and a counter
// (or, with withArea false, a counter on an object without a mesh), a placeholder per part and a finished
// look. The screens the hub leads to are recording stand-ins.
class HubFixture : public ShellFixture {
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
    // Sets the first `fraction` of the part's paint texels transparent (cleared) and the rest opaque, and
    // measures.
    void ClearTexels(int partIndex, double fraction);

    OfflineReviewPrompt* reviews = nullptr;
};

}  // namespace nf::test
