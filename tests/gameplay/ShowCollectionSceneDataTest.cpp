/*
 * Checks that the empty form of the scene data takes its collection from the session statics and
 * turns the fly-in off.
 */
#include <gtest/gtest.h>

#include "GameplayFixture.h"
#include "data/SessionManager.h"
#include "data/ShowCollectionSceneData.h"
#include "data/User.h"
#include "data/UserData.h"

namespace nf::test {
namespace {

using ShowCollectionSceneDataTest = GameplayTest;

TEST_F(ShowCollectionSceneDataTest, TheEmptyFormShowsThePlayingCollectionWithoutAFlyIn) {
    // Both statics must be set before Empty() is called, because it reads the selection from them.
    SessionManager::PlayingSeries = SeriesType::Daily;
    SessionManager::PlayingCollection = 3;
    const ShowCollectionSceneData data = ShowCollectionSceneData::Empty();
    EXPECT_FALSE(data.isShowFlyAnim);
    // The entry inside the progress record itself, created on demand.
    EXPECT_EQ(data.collectionProgress, User::data().daily_series_progress.GetCollection(3));
    EXPECT_EQ(data.collectionProgress->series_type, SeriesType::Daily);
}

}  // namespace
}  // namespace nf::test
