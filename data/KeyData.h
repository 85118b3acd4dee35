#pragma once

namespace nf {

// One row of "Data/Key.json", keyed by stage.
struct KeyData {
    int stage_id = 0;
    int keys = 0;

    template <class V>
    void Fields(V& v) {
        v("stage_id", stage_id);
        v("keys", keys);
    }
};

}  // namespace nf
