#pragma once
#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

namespace nf {

// A dictionary that enumerates its entries in insertion order (content tables keep file order,
// progress entries keep creation order). Keys are unique; entries are never removed one by one.
template <class K, class V>
class OrderedDictionary {
public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<K, V>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    // False (and nothing changes) when the key is already present.
    bool Add(const K& key, V value) {
        if (m_Index.contains(key)) return false;
        m_Index.emplace(key, m_Entries.size());
        m_Entries.emplace_back(key, std::move(value));
        return true;
    }
    bool ContainsKey(const K& key) const { return m_Index.contains(key); }
    iterator find(const K& key) {
        auto it = m_Index.find(key);
        return it == m_Index.end() ? m_Entries.end() : m_Entries.begin() + static_cast<std::ptrdiff_t>(it->second);
    }
    const_iterator find(const K& key) const {
        auto it = m_Index.find(key);
        return it == m_Index.end() ? m_Entries.end() : m_Entries.begin() + static_cast<std::ptrdiff_t>(it->second);
    }
    // The value under `key`; the key must be present.
    const V& at(const K& key) const { return m_Entries[m_Index.at(key)].second; }
    V& at(const K& key) { return m_Entries[m_Index.at(key)].second; }

    std::size_t size() const { return m_Entries.size(); }
    int Count() const { return static_cast<int>(m_Entries.size()); }
    bool empty() const { return m_Entries.empty(); }
    void Clear() {
        m_Entries.clear();
        m_Index.clear();
    }

    iterator begin() { return m_Entries.begin(); }
    iterator end() { return m_Entries.end(); }
    const_iterator begin() const { return m_Entries.begin(); }
    const_iterator end() const { return m_Entries.end(); }

private:
    std::vector<value_type> m_Entries;
    std::unordered_map<K, std::size_t> m_Index;
};

}  // namespace nf
