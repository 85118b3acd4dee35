#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace nf {

// A timeline of tweens and callbacks placed at given times. The sequence owns the time of its tweens:
// each one starts (reads its start value) when the sequence's play position reaches it, so a tween
// placed after another starts from where the other left the value. Its own ease applies to the whole
// timeline and is linear unless set. When a loop of the sequence starts again, its tweens are shown at
// their start, last one first. Callbacks fire when the play position passes their time going forward.
class SequenceTween final : public TweenCore {
public:
    SequenceTween();

    float Duration() const override;
    const char* KindName() const override { return "TweenSequence"; }

    // False (with a warning naming the reason) when the tween cannot join: already playing, already
    // in a sequence, ended, this sequence itself or one that contains it, or this sequence has started.
    // An endless tween plays one loop in a sequence.
    bool Insert(float at, const std::shared_ptr<TweenCore>& tween);
    bool InsertCallback(float at, std::function<void()> callback);
    // Ends the timeline at `seconds` at least (an interval after the last item).
    void ExtendTo(float seconds);
    // Where the last tween added was placed (Join puts the next one there too).
    float lastInsertTime() const { return m_LastInsertTime; }

protected:
    void Startup() override {}
    void Render(int loopIndex, float seconds) override;
    void OnEnded(bool killed) override;

private:
    struct Entry {
        float at;
        std::shared_ptr<TweenCore> tween;  // null for a callback
        std::function<void()> callback;
    };
    // Moves the play position of the current loop to `position`, in timeline seconds.
    void PlayTo(float position);
    bool Refuse(const char* reason) const;

    std::vector<Entry> m_Entries;  // in the order they were added
    float m_End = 0;
    float m_LastInsertTime = 0;
    int m_ShownLoop = -1;
    float m_Position = 0;  // the play position shown, within m_ShownLoop
};

}  // namespace nf
