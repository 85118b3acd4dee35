#pragma once

namespace nf {

// One row of "Data/Gift.json", keyed by stage.
struct GiftData {
    int stage_id = 0;
    int stage_reward = 0;
    int misterous_gift = 0;

    template <class V>
    void Fields(V& v) {
        v("stage_id", stage_id);
        v("stage_reward", stage_reward);
        v("misterous_gift", misterous_gift);
    }
};

}  // namespace nf
