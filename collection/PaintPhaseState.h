#pragma once
#include <memory>

namespace nf {

class Object;

// The collection hub's paint-phase flags that the model host watches to start the finale after painting.
// The hub's controller derives from it and makes itself current at creation; the model host reads the
// current one each frame and clears IsOnWin when it starts the finale.
class PaintPhaseState {
public:
    virtual ~PaintPhaseState() = default;

    bool isPaint = false;  // the paint phase is running
    bool IsOnWin = false;  // painting just completed; cleared by the model host when its finale starts

    // The hub made current last, while its owner lives; null otherwise.
    static PaintPhaseState* Current();
    // Makes `state`, which lives as long as `owner` (the hub's component), the current one.
    static void MakeCurrent(PaintPhaseState& state, const Object& owner);
    static void ForgetCurrent();

private:
    static inline PaintPhaseState* s_Current = nullptr;
    static inline std::weak_ptr<void> s_Alive;
};

}  // namespace nf
