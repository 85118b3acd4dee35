#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/template/FieldCodec.h"
#include "tools/content/generator/NodeBuilder.h"

namespace nf::content {

// The finale a toy plays when its "isAnim" trigger is set: a clip made for the toy's kind (a rocket lifts
// off, a car drives a loop, a boat rocks on the waves...), with its moving parts animated by their role
// (propellers and rotors spin, wheels roll, flags wave, tails wag), its effects and sounds, and the
// animator controller whose finale state carries the events in an SMB_ForceAnimationEvent: effects,
// sounds and a camera shake at their points of the clip, and OnAnimationEnd when the state is left.
class ToyFinale {
public:
    enum class Kind { Liftoff, Fly, Float, Drive, Sail, Spin, Hop, Rock, Music, Shine };

    // The assembled toy as the finale sees it: front view in final units, base at y = 0, centred on x = 0.
    struct Toy {
        std::string name;
        float width = 1;
        float height = 1;
        int facing = 1;  // +1: the toy's front (nose, bow, cab) is at +x; −1 at −x
        struct Part {
            std::string name;
            Vector3 position{0, 0, 0};  // rest position in the toy
            Vector3 restScale{1, 1, 1};
            Vector2 halfSize{0.5f, 0.5f};  // of its front outline
        };
        std::vector<Part> parts;  // the finished-look parts, animated under "SolidParts/<name>"
    };

    struct Assets {
        Kind kind = Kind::Shine;
        TemplateJson clip;
        TemplateJson controller;
        NodeBuilder effects{"Fx"};                          // child of the toy's root: its effects, in index order
        TemplateJson effectRefs = TemplateJson::array();  // references to the effects, for Collection.effects
        std::vector<std::string> audioClips;                // clip paths, for Collection.audioClips
    };

    static constexpr const char* kFinaleState = "Finale";
    static constexpr const char* kIdleState = "Idle";

    // By the toy's name (its family: vehicles, boats, flyers, animals, instruments, treasures...), else
    // by its shape.
    static Kind KindOf(const std::string& toyName, float width, float height);
    static const char* KindName(Kind kind);
    static int FacingOf(const std::string& toyName);

    static Assets Build(const Toy& toy, const std::string& clipPath);
};

}  // namespace nf::content
