#pragma once
#include <memory>

#include "data/CollectionProgress.h"
#include "data/SceneNames.h"

namespace nf {

// The data object of the collection hub screen ("ShowCollection"): whether to fly the newest part in
// (and, when the collection has all its parts, start the paint phase), and the collection to show.
// Built with both values, or in the empty form (Empty()); a hub loaded with no data object behaves as
// with the empty form.
struct ShowCollectionSceneData {
    static constexpr const char* SHOWCOlLECTION_SCENE_NAME = SceneNames::ShowCollection;

    bool isShowFlyAnim = false;
    std::shared_ptr<CollectionProgress> collectionProgress;

    // No fly-in; the playing series' collection SessionManager::PlayingCollection.
    static ShowCollectionSceneData Empty();
};

}  // namespace nf
