#pragma once
#include <algorithm>
#include <concepts>
#include <cstddef>
#include <ranges>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "data/OrderedDictionary.h"
#include "data/PseudoRandom.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"

namespace nf {

class GameObject;

template <class T>
inline constexpr bool IsOrderedDictionary = false;
template <class K, class V>
inline constexpr bool IsOrderedDictionary<OrderedDictionary<K, V>> = true;

// Indexable sequences the helpers accept: lists, fixed arrays (std::array or built-in).
template <class L>
concept IndexableList =
    std::ranges::random_access_range<L> && std::ranges::sized_range<L> && !IsOrderedDictionary<std::remove_cvref_t<L>>;

// Generators the list shuffle can draw from: Next(minInclusive, maxExclusive).
template <class G>
concept ShuffleGenerator = requires(G& g, int a, int b) {
    { g.Next(a, b) } -> std::convertible_to<int>;
};

// Stateless helpers: clamped access that logs instead of failing, shuffles, small colour and vector
// rewrites, a text highlighter and keeping an object across screen changes.
class FunctionHelper {
public:
    // The element at `index` when in range (never logs). Otherwise logs "Error: array out of bound,
    // index {index}" when showError, then returns p_Default for an empty list, the first element for a
    // negative index and the last one for an index at or past the end.
    template <IndexableList List>
    static std::ranges::range_value_t<List> GetIndexOrHighest(const List& list, int index, bool showError,
                                                              std::ranges::range_value_t<List> p_Default) {
        const auto count = static_cast<long long>(std::ranges::size(list));
        if (index >= 0 && index < count) return std::ranges::begin(list)[index];
        if (showError) Log::Error("Error: array out of bound, index {}", index);
        if (count == 0) return p_Default;
        return std::ranges::begin(list)[index < 0 ? 0 : count - 1];
    }

    // One-based access: GetIndexOrHighest(list, id - 1, true, default value).
    template <IndexableList List>
    static std::ranges::range_value_t<List> GetArrayStartAtOne(const List& list, int id) {
        return GetIndexOrHighest(list, id - 1, true, std::ranges::range_value_t<List>{});
    }

    // The value under `index`, or the type's default value (logging "Error: dictionary does not
    // contain index {key}" when showError).
    template <class Dict>
    static typename Dict::mapped_type GetDict(const Dict& dict, const typename Dict::key_type& index, bool showError) {
        auto it = dict.find(index);
        if (it != dict.end()) return it->second;
        if (showError) Log::Error("Error: dictionary does not contain index {}", ToText(index));
        return typename Dict::mapped_type{};
    }

    // A uniformly drawn element from the engine's random source. Callers pass a non-empty list; an
    // empty one logs like an out-of-range index and gives the type's default value instead of failing.
    template <IndexableList List>
    static std::ranges::range_value_t<List> GetRandom(const List& list) {
        const int count = static_cast<int>(std::ranges::size(list));
        return GetIndexOrHighest(list, Random::Range(0, count), true, std::ranges::range_value_t<List>{});
    }

    // Forward Fisher–Yates in place: for i = 0 .. count - 2, swap i with a position drawn from [i, count).
    template <IndexableList List, ShuffleGenerator Generator>
    static void Shuffle(List& list, Generator& rnd) {
        const int count = static_cast<int>(std::ranges::size(list));
        for (int i = 0; i < count - 1; ++i) Swap(list, i, rnd.Next(i, count));
    }
    // As above with a generator seeded from the engine's random source, so two calls in one frame
    // still give different orders.
    template <IndexableList List>
    static void Shuffle(List& list) {
        PseudoRandom rnd(static_cast<int>(Random::value() * 1000000.0f));
        Shuffle(list, rnd);
    }
    template <IndexableList List>
    static void Swap(List& list, int i, int j) {
        using std::swap;
        auto first = std::ranges::begin(list);
        swap(first[i], first[j]);
    }
    // A new dictionary with the same pairs in a random insertion order (generator seeded from the
    // clock); the argument is unchanged.
    template <class K, class V>
    static OrderedDictionary<K, V> Shuffle(const OrderedDictionary<K, V>& dictionary) {
        PseudoRandom rnd(ClockSeed());
        std::vector<std::pair<int, const std::pair<K, V>*>> order;
        order.reserve(dictionary.size());
        for (const auto& entry : dictionary) order.emplace_back(rnd.Next(), &entry);
        std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        OrderedDictionary<K, V> shuffled;
        for (const auto& [draw, entry] : order) shuffled.Add(entry->first, entry->second);
        return shuffled;
    }

    static Color SetAlpha(Color col, float alpha);
    // Red, green and blue of newCol with the alpha of col.
    static Color SetColorKeepAlpha(Color col, Color newCol);
    static Vector3 SetX(Vector3 vector, float x);
    static Vector3 SetY(Vector3 vector, float y);
    static Vector3 SetZ(Vector3 vector, float z);
    // (x, 0, y): the 2D y goes into z.
    static Vector3 YToZ(Vector2 vect);
    // The unsigned angle from `from` to `to` in degrees, as 360 minus it when `to` points more than
    // 90 degrees away from the x axis.
    static float GetAngle360(Vector3 from, Vector3 to);

    // Every "[" becomes "<color={color}>", then every "]" becomes "</color>".
    static std::string HighlightText(std::string_view str, std::string_view color);
    static std::string LC(std::string_view str);
    // Detaches the object from its parent and keeps it across every later screen change.
    static void SetRootThenDontDestroy(GameObject& gO);

    // "Begin List", then one line per element.
    template <std::ranges::input_range List>
    static void DebugLog(const List& list) {
        Log::Info("Begin List");
        for (const auto& element : list) Log::Info("{}", ToText(element));
    }

private:
    template <class T>
    static std::string ToText(const T& value) {
        if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            return std::string(std::string_view(value));
        } else if constexpr (std::is_integral_v<T>) {
            return std::to_string(value);
        } else {
            std::ostringstream out;
            out << value;
            return out.str();
        }
    }
    static int ClockSeed();
};

}  // namespace nf
