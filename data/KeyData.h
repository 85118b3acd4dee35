#pragma once

namespace nf {

// One row of "Data/Key.json", keyed by stage.
struct KeyData {
    int stage_id = 0;
    int keys = 0;

    static constexpr int MAX_STAGE_ID = 999999;
    static constexpr int MAX_KEYS = 1000;
    template <class B>
    void Bounds(B& b) const {
        b("stage_id", stage_id, 1, MAX_STAGE_ID);
        b("keys", keys, 0, MAX_KEYS);
    }

    template <class V>
    void Fields(V& v) {
        v("stage_id", stage_id);
        v("keys", keys);
    }
};

}  // namespace nf
