#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/animation/AnimationEventArg.h"
#include "engine/animation/WrapMode.h"
#include "engine/template/FieldCodec.h"

namespace nf {

// What a curve drives on its target object.
enum class CurveProperty {
    Position,  // Transform local position
    Rotation,  // Transform local rotation, keyed as Euler degrees (interpolated per angle, so 0 → 720 spins twice)
    Scale,     // Transform local scale
    Field,     // a float field of a component, by the name it declares in Fields()
};

struct AnimationCurveBinding {
    std::string path;  // of the target object below the animated object ("" = the animated object)
    CurveProperty property = CurveProperty::Position;
    std::string component;  // Field: the component's type name
    std::string field;      // Field: the field name, with ".x/.y/.z/.w" or ".r/.g/.b/.a" for a vector or colour field
    AnimationCurve curve;
};

// A timed call of a named operation on the components of the animated object (see AnimationEvents).
struct AnimationEvent {
    float time = 0;
    std::string functionName;
    AnimationEventArg arg;                  // bool, float, int or string argument
    std::optional<std::string> objectPath;  // object argument: an object below the animated object, by path
};

// A keyframed animation asset, loaded with Resources::Load<AnimationClip>("Animations/ChestOpen"):
//
//   { "length": 1.0,                      optional: the last key or event time
//     "wrapMode": "Once",                 Default | Once | Loop | PingPong | ClampForever
//     "curves": [
//       { "path": "Lid", "property": "rotation", "interpolation": "Linear",  (or "Constant")
//         "keys": [ { "time": 0, "value": [0, 0, 0] }, { "time": 0.5, "value": [-110, 0, 0] } ] },
//       { "path": "", "component": "CanvasGroup", "field": "alpha",
//         "keys": [ { "time": 0, "value": 0 }, { "time": 0.3, "value": 1 } ] } ],
//     "events": [ { "time": 0.4, "function": "OnPrizeReveal" },
//                 { "time": 0.2, "function": "PlayEffect", "int": 1 } ] }   (or "bool", "float", "string", "object")
//
// Transform curves hold three values per key; field curves one. A field curve writes the component's
// declared field directly (as template loading does), so it suits plain values such as a canvas group's
// alpha, a graphic's "color.a" or a light's intensity; UI elements move with the transform curves.
// Malformed assets fail to load with "<file>: <JSON path>: <reason>".
class AnimationClip {
public:
    static std::shared_ptr<AnimationClip> Parse(const TemplateJson& document, const std::string& file,
                                                std::string& error);
    static std::shared_ptr<AnimationClip> ParseText(const std::string& text, const std::string& file,
                                                    std::string& error);
    // Registers the loader with Resources (idempotent; also done at start-up).
    static void RegisterLoader();

    const std::string& name() const { return m_Name; }
    float length() const { return m_Length; }
    WrapMode wrapMode() const { return m_WrapMode; }
    const std::vector<AnimationCurveBinding>& curves() const { return m_Curves; }
    // In time order (asset order among equal times).
    const std::vector<AnimationEvent>& events() const { return m_Events; }

private:
    friend class AnimationClipParser;
    std::string m_Name;
    float m_Length = 0;
    WrapMode m_WrapMode = WrapMode::Default;
    std::vector<AnimationCurveBinding> m_Curves;
    std::vector<AnimationEvent> m_Events;
};

}  // namespace nf
