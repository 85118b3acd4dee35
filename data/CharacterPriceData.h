#pragma once

namespace nf {

// One price step of "Data/CharacterPrice.json".
struct CharacterPriceData {
    int id = 0;     // normal characters already owned when buying the next one
    int price = 0;  // gems charged for that purchase

    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("price", price);
    }
};

}  // namespace nf
