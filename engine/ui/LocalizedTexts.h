#pragma once
#include <cstdint>

#include "engine/core/World.h"

namespace nf {

// Redraws a world's catalogue texts when the language changes: before the frame's late update it
// resolves every Text with a text id again, active or not, so a switch shows everywhere at once.
class LocalizedTexts final : public WorldSystem {
public:
    // The world's system, added on first use (a Text with an id asks for it when it is placed).
    static LocalizedTexts& Of(World& world);

    void Step(FramePhase phase) override;
    // Resolves every catalogue text of the world again now, if the language changed since the last time.
    void Refresh();

private:
    uint64_t m_Version = 0;
};

}  // namespace nf
