#pragma once
#include <functional>
#include <string>
#include <vector>

namespace nf {
class Collection;
struct CollectionData;
}  // namespace nf

namespace nf::content {

// The content rules of a placed collection model (a toy): its three part groups are set and hold one
// child per part of its collection row; each raw part carries a coverage counter with a paint area above
// 0, a paint layer whose unpainted texels all have alpha 128 or more, and a collider on a layer the paint
// ray sees that a ray from the front meets; placeholder i sits where raw part i does; the done ratio lies in (0, 1]; the animator's "isAnim"
// trigger leads to a finale state that is left when its clip ends and calls OnAnimationEnd (as a clip
// event or an SMB_ForceAnimationEvent); every effect and sound index its events use exists.
class ToyRules {
public:
    // Every broken rule, worded with the parts it concerns; empty when the toy is sound.
    static std::vector<std::string> Check(Collection& toy, const CollectionData& row);
    // Plays the finale headless (`frame` runs one frame): empty when it ends within `maxFrames`.
    static std::vector<std::string> PlayFinale(Collection& toy, int maxFrames, const std::function<void()>& frame);
};

}  // namespace nf::content
