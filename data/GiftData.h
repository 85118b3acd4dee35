/*
 * Describes a stage's gift row to visitors: Fields names the members to fill, Bounds passes each
 * value with its allowed range.
 */
#pragma once

namespace nf {

// One row of "Data/Gift.json", keyed by stage.
struct GiftData {
    int stage_id = 0;
    int stage_reward = 0;
    int misterous_gift = 0;

    static constexpr int MAX_STAGE_ID = 999999;
    static constexpr int MAX_REWARD = 1000000;
    template <class B>
    void Bounds(B& b) const {
        // The default 0 lies below the minimum of 1, so a row that lacks its stage_id falls
        // outside the range.
        b("stage_id", stage_id, 1, MAX_STAGE_ID);
        b("stage_reward", stage_reward, 0, MAX_REWARD);
        b("misterous_gift", misterous_gift, 0, MAX_REWARD);
    }

    template <class V>
    void Fields(V& v) {
        v("stage_id", stage_id);
        v("stage_reward", stage_reward);
        v("misterous_gift", misterous_gift);
    }
};

}  // namespace nf
