#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace nf::WireframeMesh {

// A set that keeps its items in insertion order and gives each its index, with open addressing over
// storage it keeps between uses: Clear() frees nothing, so refilling it with as many items as before
// allocates nothing.
template <class T, class Hash, class Equal>
class OrderedHashSet {
public:
    // The index of `item`: an equal one's when present, else `item` is appended.
    int Insert(const T& item) {
        if ((m_Items.size() + 1) * 2 > m_Slots.size()) Grow();
        const std::size_t mask = m_Slots.size() - 1;
        for (std::size_t slot = Hash{}(item) & mask;; slot = (slot + 1) & mask) {
            const int32_t index = m_Slots[slot];
            if (index < 0) {
                m_Slots[slot] = static_cast<int32_t>(m_Items.size());
                m_Items.push_back(item);
                return m_Slots[slot];
            }
            if (Equal{}(m_Items[static_cast<std::size_t>(index)], item)) return index;
        }
    }
    void Clear() {
        m_Items.clear();
        std::fill(m_Slots.begin(), m_Slots.end(), -1);
    }
    std::size_t size() const { return m_Items.size(); }
    bool empty() const { return m_Items.empty(); }
    const std::vector<T>& items() const { return m_Items; }
    typename std::vector<T>::const_iterator begin() const { return m_Items.begin(); }
    typename std::vector<T>::const_iterator end() const { return m_Items.end(); }

private:
    void Grow() {
        const std::size_t capacity = m_Slots.empty() ? 16 : m_Slots.size() * 2;
        m_Slots.assign(capacity, -1);
        m_Items.reserve(capacity / 2);
        const std::size_t mask = capacity - 1;
        for (std::size_t i = 0; i < m_Items.size(); ++i) {
            std::size_t slot = Hash{}(m_Items[i]) & mask;
            while (m_Slots[slot] >= 0) slot = (slot + 1) & mask;
            m_Slots[slot] = static_cast<int32_t>(i);
        }
    }

    std::vector<T> m_Items;
    std::vector<int32_t> m_Slots;  // index into m_Items, -1 when free
};

}  // namespace nf::WireframeMesh
