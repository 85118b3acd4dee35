#pragma once
#include <string>

namespace nf {

// One laser character of "Data/Character.json".
struct CharacterData {
    int id = 0;            // from 1; indexes the sprite and colour lists (id - 1) and names the model
    std::string name;      // loaded, not shown
    std::string category;  // "normal" (bought by the roulette) or "special" (won as a prize)

    static constexpr int MAX_ID = 9999;
    template <class B>
    void Bounds(B& b) const {
        b("id", id, 1, MAX_ID);
    }

    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("name", name);
        v("category", category);
    }
};

}  // namespace nf
