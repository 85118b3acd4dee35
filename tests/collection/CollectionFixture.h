#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/host/EngineHost.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace nf {
class GameObject;
class ShowCollectionModel;
struct CollectionData;
}  // namespace nf

namespace nf::test {

// A headless engine on the shipped content with the persistent managers placed (audio, content lookup
// with the saw materials), and toys built in code: a toy of n parts is served as main collection 90.
class CollectionTest : public ::testing::Test {
public:
    static constexpr int kToyId = 90;
    static constexpr const char* kToyPath = "Collection/Collection 90";
    static constexpr const char* kTemplateMaterial = "Materials/Stage/Waypoint";

protected:

    void SetUp() override;
    void TearDown() override;

    World& world() { return m_Host->world(); }
    EngineHost& host() { return *m_Host; }
    void Frames(int count = 1);
    void Seconds(float seconds);

    // Serves a toy of `parts` parts with `rawChildren` raw-part children (default: one per part), a
    // finale state that ends with OnAnimationEnd after 1 s, one effect and one clip; returns its row.
    std::shared_ptr<const CollectionData> ServeToy(int parts, int rawChildren = -1, bool solidActive = true);
    // Marks parts 1 .. count of collection 90 obtained.
    void Obtain(int count);
    // A model host with a turntable anchor (AutoRotate speed 2), hidden effect objects and replay hint.
    ShowCollectionModel* MakeHost();

    // Sound effects started since the last call, as "name@volume".
    std::vector<std::string> Sounds();
    std::vector<std::string> Logged(LogLevel level) const;

private:
    std::unique_ptr<EngineHost> m_Host;
    uint64_t m_LogMark = 0;
};

}  // namespace nf::test
