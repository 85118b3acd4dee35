/*
 * Holds the shared call log, registers the probe components with their event methods, and parses
 * clips from inline JSON for the tests.
 */
#include "AnimationTestSupport.h"

#include <gtest/gtest.h>

#include "engine/animation/AnimationEvents.h"
#include "engine/core/ComponentRegistry.h"

namespace nf::test {

std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

NF_REGISTER_COMPONENT(EventProbe)
NF_REGISTER_COMPONENT(OtherProbe)
NF_REGISTER_COMPONENT(Silent)
NF_ANIMATION_EVENT(EventProbe, Ping)
NF_ANIMATION_EVENT(EventProbe, Count)
NF_ANIMATION_EVENT(EventProbe, Scale)
NF_ANIMATION_EVENT(EventProbe, Say)
NF_ANIMATION_EVENT(EventProbe, Target)
NF_ANIMATION_EVENT(OtherProbe, Ping)

std::shared_ptr<AnimationClip> ClipFrom(const std::string& json, const std::string& file) {
    std::string error;
    auto clip = AnimationClip::ParseText(json, file, error);
    // A parse failure is recorded without ending the test, so the caller may still receive a null
    // clip.
    EXPECT_TRUE(clip) << error;
    return clip;
}

}  // namespace nf::test
