#include "engine/locale/PluralRules.h"

#include <cstdlib>

namespace nf {

namespace {

std::string_view Primary(std::string_view tag) {
    const std::size_t cut = tag.find_first_of("-_");
    return cut == std::string_view::npos ? tag : tag.substr(0, cut);
}

// Russian and Polish: one / few / many by the last one or two digits.
std::string_view SlavicCategory(long long n, bool polish) {
    const long long last = n % 10, lastTwo = n % 100;
    const bool teen = lastTwo >= 12 && lastTwo <= 14;
    if (polish ? n == 1 : (last == 1 && lastTwo != 11)) return "one";
    if (last >= 2 && last <= 4 && !teen) return "few";
    return "many";
}

}  // namespace

std::string_view PluralRules::Category(std::string_view language, long long n) {
    const long long count = std::llabs(n);
    const std::string_view primary = Primary(language);
    if (primary == "id" || primary == "in") return "other";
    if (primary == "ru") return SlavicCategory(count, false);
    if (primary == "pl") return SlavicCategory(count, true);
    // French and Portuguese count zero with one.
    if (primary == "fr" || primary == "pt") return count <= 1 ? "one" : "other";
    return count == 1 ? "one" : "other";
}

}  // namespace nf
