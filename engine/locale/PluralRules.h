#pragma once
#include <string_view>

namespace nf {

// The plural category of a whole number in a language (the common cardinal categories: "one", "few",
// "many", "other"), for picking the form of a text that shows a count. A language is named by its tag
// ("ru", "pt-BR"); only its primary subtag matters. Unknown languages follow the English rule.
class PluralRules {
public:
    static std::string_view Category(std::string_view language, long long n);
};

}  // namespace nf
