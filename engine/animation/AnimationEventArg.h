#pragma once
#include <string>
#include <variant>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace nf {

// The one optional argument of an animation event: nothing, a bool, a float, an int, a string or an
// engine object (held as a Ref: it reads empty once the object is destroyed).
class AnimationEventArg {
public:
    enum class Type { None = 0, Bool = 1, Float = 2, Int = 3, String = 4, Object = 5 };

    AnimationEventArg() = default;
    static AnimationEventArg OfBool(bool v) { return AnimationEventArg(Value(std::in_place_index<1>, v)); }
    static AnimationEventArg OfFloat(float v) { return AnimationEventArg(Value(std::in_place_index<2>, v)); }
    static AnimationEventArg OfInt(int v) { return AnimationEventArg(Value(std::in_place_index<3>, v)); }
    static AnimationEventArg OfString(std::string v) {
        return AnimationEventArg(Value(std::in_place_index<4>, std::move(v)));
    }
    static AnimationEventArg OfObject(Object* v) {
        return AnimationEventArg(Value(std::in_place_index<5>, Ref<Object>(v)));
    }

    Type type() const { return static_cast<Type>(m_Value.index()); }
    bool boolValue() const { return type() == Type::Bool && std::get<1>(m_Value); }
    float floatValue() const;  // an int argument reads as a float too
    int intValue() const { return type() == Type::Int ? std::get<3>(m_Value) : 0; }
    const std::string& stringValue() const;
    Object* objectValue() const { return type() == Type::Object ? std::get<5>(m_Value).Get() : nullptr; }

    static const char* TypeName(Type type);

private:
    using Value = std::variant<std::monostate, bool, float, int, std::string, Ref<Object>>;
    explicit AnimationEventArg(Value v) : m_Value(std::move(v)) {}
    Value m_Value;
};

}  // namespace nf
