#pragma once
#include "engine/core/Component.h"

namespace nf {

// The key object of a stage (tagged "Key", with a trigger collider). A key collected in an earlier play
// of the same stage removes itself at its first frame.
class Key final : public Component {
    NF_COMPONENT(Key)
public:
    static constexpr const char* kTag = "Key";

    void Start() override;
};

}  // namespace nf
