/*
 * Reads the variant by its active type and falls back to an empty value on a mismatch, so callers
 * can ask without checking type() first.
 */
#include "engine/animation/AnimationEventArg.h"

namespace nf {

float AnimationEventArg::floatValue() const {
    if (type() == Type::Float) return std::get<2>(m_Value);
    if (type() == Type::Int) return static_cast<float>(std::get<3>(m_Value));
    return 0;
}

const std::string& AnimationEventArg::stringValue() const {
    // Static, so the returned reference stays valid after the call.
    static const std::string empty;
    return type() == Type::String ? std::get<4>(m_Value) : empty;
}

const char* AnimationEventArg::TypeName(Type type) {
    switch (type) {
        case Type::None: return "none";
        case Type::Bool: return "bool";
        case Type::Float: return "float";
        case Type::Int: return "int";
        case Type::String: return "string";
        case Type::Object: return "object";
    }
    return "none";
}

}  // namespace nf
