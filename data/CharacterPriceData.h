#pragma once

namespace nf {

// One price step of "Data/CharacterPrice.json".
struct CharacterPriceData {
    int id = 0;     // normal characters already owned when buying the next one
    int price = 0;  // gems charged for that purchase

    static constexpr int MAX_ID = 9999;
    static constexpr int MAX_PRICE = 1000000;
    template <class B>
    void Bounds(B& b) const {
        b("id", id, 0, MAX_ID);
        b("price", price, 0, MAX_PRICE);
    }

    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("price", price);
    }
};

}  // namespace nf
