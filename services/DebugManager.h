#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace nf {

// The debug-mode switch: its object is active exactly in a development build (the CMake option
// NF_DEVELOPMENT_BUILD, on for Debug builds). Must exist before any DebugSwitchActive is created. One
// instance lives at the root across screen changes; later copies destroy themselves.
class DebugManager : public Behaviour {
    NF_COMPONENT(DebugManager)
public:
    static inline Ref<DebugManager> instance;

    void Awake() override;

    static bool IsDebugMode();
    // This build's flavour; tests switch it to cover both.
    static bool IsDevelopmentBuild() { return s_DevelopmentBuild; }
    static void SetDevelopmentBuildForTests(bool development) { s_DevelopmentBuild = development; }

    static void ResetForTests();

private:
    static bool s_DevelopmentBuild;
};

}  // namespace nf
