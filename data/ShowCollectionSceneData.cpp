/*
 * Builds the hub's default data from the session's playing collection, whose progress entry
 * GetCollection may create.
 */
#include "data/ShowCollectionSceneData.h"

#include "data/SessionManager.h"
#include "data/User.h"
#include "data/UserData.h"

namespace nf {

ShowCollectionSceneData ShowCollectionSceneData::Empty() {
    return {false, User::data().GetPlayingSeries().GetCollection(SessionManager::PlayingCollection)};
}

}  // namespace nf
