#pragma once
#include <algorithm>
#include <vector>

namespace nf {

// The enabled components of one kind, in the order they were enabled. Components add themselves in
// OnEnable and remove themselves in OnDisable (which the world also runs before destroying them), so
// the list never holds a destroyed component.
template <class T>
class ComponentList {
public:
    void Add(T* c) {
        if (std::find(m_Items.begin(), m_Items.end(), c) == m_Items.end()) m_Items.push_back(c);
    }
    void Remove(const T* c) { std::erase(m_Items, c); }
    const std::vector<T*>& items() const { return m_Items; }
    std::size_t size() const { return m_Items.size(); }
    bool empty() const { return m_Items.empty(); }
    auto begin() const { return m_Items.begin(); }
    auto end() const { return m_Items.end(); }

private:
    std::vector<T*> m_Items;
};

}  // namespace nf
