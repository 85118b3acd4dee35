#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace nf::test {

// Every animation event and state callback of a test, in order, as text.
std::vector<std::string>& Calls();

// Receives animation events; also has plain fields that field curves drive.
class EventProbe : public Component {
    NF_COMPONENT(EventProbe)
public:
    void Fields(FieldVisitor& v) override {
        v.Field("level", level);
        v.Field("tint", tint);
        v.Field("count", count);
    }
    float level = 0;
    Color tint = Color::White();
    int count = 0;

    void Ping() { Calls().push_back("Ping@" + gameObject().name); }
    void Count(int n) { Calls().push_back("Count " + std::to_string(n)); }
    void Scale(float f) { Calls().push_back("Scale " + std::to_string(f)); }
    void Say(const std::string& s) { Calls().push_back("Say " + s); }
    void Target(GameObject* go) { Calls().push_back(std::string("Target ") + (go ? go->name : "none")); }
};

// A second type with one of the same operations.
class OtherProbe : public Component {
    NF_COMPONENT(OtherProbe)
public:
    void Ping() { Calls().push_back("OtherPing"); }
};

// A component without any operation.
class Silent : public Component {
    NF_COMPONENT(Silent)
};

std::shared_ptr<AnimationClip> ClipFrom(const std::string& json, const std::string& file = "Animations/Test.json");

// A world at 1/64 s per frame (exact in binary).
inline std::unique_ptr<World> MakeWorld() {
    return std::make_unique<World>(std::make_unique<FixedStepClock>(1.0f / 64.0f));
}

}  // namespace nf::test
