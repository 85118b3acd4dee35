#include <gtest/gtest.h>

#include <string>

#include "CollectionFixture.h"
#include "collection/Collection.h"
#include "collection/CounterA.h"
#include "collection/ShowCollectionModel.h"
#include "data/CollectionData.h"
#include "data/CollectionProgress.h"
#include "data/Collections.h"
#include "data/SeriesProgress.h"
#include "data/User.h"
#include "data/UserData.h"
#include "engine/core/GameObject.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/paint/SpherePainter.h"
#include "engine/render/Bounds.h"

namespace nf::test {
namespace {

// Shipped toys in the model host, sprayed with a sphere brush over a grid of points: the area-weighted
// cleared share over the toy's done ratio is the paint phase's progress bar.
class ToyPaintCoverageTest : public CollectionTest {
protected:
    Collection& Place(int id) {
        const auto data = Collections::GetData(id, SeriesType::Main);
        const auto progress = User::data().GetSeries(SeriesType::Main).GetCollection(id);
        for (const int part : data->parts_id) progress->AddCollectionPart(part);
        ShowCollectionModel* model = MakeHost();
        model->Setup(data, false);
        Seconds(0.4f);  // past the counters' first throttle window, so the first stroke binds their layers
        painter = world().CreateGameObject("Brush")->AddComponent<SpherePainter>();
        painter->radius = 0.3f;
        painter->blend = PaintBlend::LowerAlpha;
        return *model->collectionObj;
    }
    // Sprays every raw part where x is below `right`, front to back.
    void Spray(Collection& toy, float right) {
        for (CounterA* part : toy.SidaParts->GetComponentsInChildren<CounterA>()) {
            const Bounds b = part->GetComponent<PaintableTexture>()->bounds();
            for (float x = b.min().x; x <= std::min(b.max().x, right); x += 0.15f)
                for (float y = b.min().y; y <= b.max().y; y += 0.15f)
                    for (float z = b.min().z; z <= b.max().z + 0.01f; z += 0.25f) painter->HandleHit({x, y, z}, {0, 0, -1}, false, 1);
        }
    }
    static float Progress(Collection& toy) {
        float areaSum = 0, cleared = 0;
        for (CounterA* part : toy.SidaParts->GetComponentsInChildren<CounterA>()) {
            part->Calculate();
            areaSum += part->area();
            cleared += part->area() * part->clearedRatio();
        }
        return cleared / areaSum / toy.doneRatio();
    }
    SpherePainter* painter = nullptr;
};

TEST_F(ToyPaintCoverageTest, AToySprayedAllOverCompletesItsPaintPhase) {
    for (const int id : {1, 35}) {
        SCOPED_TRACE("main collection " + std::to_string(id));
        Collection& toy = Place(id);
        EXPECT_EQ(Progress(toy), 0) << "nothing is cleared before spraying";
        Spray(toy, 1e9f);
        EXPECT_GT(Progress(toy), 0.99f);
    }
}

TEST_F(ToyPaintCoverageTest, AToySprayedOnOneSideOnlyDoesNot) {
    Collection& toy = Place(35);
    Spray(toy, -0.6f);
    const float progress = Progress(toy);
    EXPECT_GT(progress, 0.1f);
    EXPECT_LT(progress, 0.99f);
}

}  // namespace
}  // namespace nf::test
