#pragma once
#include <string>
#include <utility>
#include <variant>

namespace nf {

// Why a template could not be loaded, written or placed: "<file>: <JSON path>: <reason>".
struct TemplateError {
    std::string message;
};

// A value or the error that prevented it.
template <class T>
class TemplateResult {
public:
    TemplateResult(T value) : m_State(std::move(value)) {}
    TemplateResult(TemplateError error) : m_State(std::move(error)) {}

    bool ok() const { return m_State.index() == 0; }
    explicit operator bool() const { return ok(); }
    T& value() { return std::get<0>(m_State); }
    const T& value() const { return std::get<0>(m_State); }
    const TemplateError& error() const { return std::get<1>(m_State); }

private:
    std::variant<T, TemplateError> m_State;
};

}  // namespace nf
