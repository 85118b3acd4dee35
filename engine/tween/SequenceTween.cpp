/*
 * Turns one timeline position into calls on child tweens and callbacks. Entries are kept sorted by
 * start time and can be added only before the sequence starts. Render maps loop time through
 * direction and ease to a position, handles a change of loop, and PlayTo then visits the entries
 * touched by the move from the old position to the new one. User callbacks can end the sequence at
 * nearly any step, so the loops keep checking IsActive.
 */
#include "engine/tween/SequenceTween.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/core/Log.h"

namespace nf {

namespace {
// Lower than every entry time, so a callback placed at 0 still passes the from < e.at test in a
// fresh loop.
constexpr float kBeforeStart = -std::numeric_limits<float>::infinity();
}

SequenceTween::SequenceTween() { ease = Ease::Linear; }

// Worked out on each call, because a child's delay, loops or length may change after it was added.
// A child at 2 with delay 0.5 and two loops of 1 s ends at 4.5.
float SequenceTween::Duration() const {
    double end = m_End;
    for (const Entry& e : m_Entries)
        end = std::max(end, static_cast<double>(e.at) + (e.tween ? e.tween->TotalDuration() : 0.0));
    return static_cast<float>(end);
}

bool SequenceTween::Refuse(const char* reason) const {
    Log::Warning("TweenSequence: not added, {}", reason);
    return false;
}

bool SequenceTween::Insert(float at, const std::shared_ptr<TweenCore>& tween) {
    if (!tween) return Refuse("the tween is empty");
    if (!IsActive()) return Refuse("the sequence has ended");
    if (IsStarted()) return Refuse("the sequence is already playing");
    // Walking up the parents also catches a sequence that already contains this one, which would
    // make Duration recurse forever.
    for (const TweenCore* s = this; s; s = s->parent())
        if (s == tween.get()) return Refuse("a sequence cannot contain itself");
    if (tween->IsNested()) return Refuse("the tween is already in a sequence");
    if (!tween->IsActive()) return Refuse("the tween has ended");
    if (tween->IsStarted()) return Refuse("the tween is already playing");
    if (tween->IsEndless()) {
        Log::Warning("TweenSequence: an endless {} plays one loop in a sequence", tween->KindName());
        tween->loops = 1;
    }
    at = std::max(at, 0.0f);
    tween->SetParent(this);
    // upper_bound places an entry after those with the same time, so ties play in the order they
    // were added.
    const auto place = std::upper_bound(m_Entries.begin(), m_Entries.end(), at,
                                        [](float time, const Entry& e) { return time < e.at; });
    m_Entries.insert(place, Entry{at, tween, nullptr});
    m_LastInsertTime = at;
    return true;
}

bool SequenceTween::InsertCallback(float at, std::function<void()> callback) {
    if (!IsActive()) return Refuse("the sequence has ended");
    if (IsStarted()) return Refuse("the sequence is already playing");
    at = std::max(at, 0.0f);
    const auto place = std::upper_bound(m_Entries.begin(), m_Entries.end(), at,
                                        [](float time, const Entry& e) { return time < e.at; });
    m_Entries.insert(place, Entry{at, nullptr, std::move(callback)});
    // A callback has no length, so the timeline is stretched to reach it. m_LastInsertTime stays
    // with the last tween.
    m_End = std::max(m_End, at);
    return true;
}

void SequenceTween::ExtendTo(float seconds) { m_End = std::max(m_End, seconds); }

void SequenceTween::Render(int loopIndex, float seconds) {
    const float duration = Duration();
    float t = duration > 0 ? seconds / duration : 1.0f;
    if (PlaysBackwards(loopIndex)) t = 1.0f - t;
    const float position = EaseValue(ease, t) * duration;

    if (loopIndex != m_ShownLoop) {
        if (m_ShownLoop >= 0) {
            PlayTo(PlaysBackwards(m_ShownLoop) ? 0.0f : duration);  // finish the loop that was playing
            if (!IsActive()) return;
        }
        m_ShownLoop = loopIndex;
        if (PlaysBackwards(loopIndex)) {
            m_Position = duration;
        } else {
            // Last one first, so that where several tweens drive the same value, the earliest one
            // writes its start last and wins. Tweens that never started write nothing.
            for (auto it = m_Entries.rbegin(); it != m_Entries.rend() && IsActive(); ++it)
                if (it->tween) it->tween->GoTo(-std::numeric_limits<double>::infinity());
            m_Position = kBeforeStart;
        }
    }
    PlayTo(position);
}

// Moving from 1 to 3 fires a callback at 3 but not one at 1, which the previous move already
// reached. Backward moves visit entries in reverse and fire no sequence callbacks.
void SequenceTween::PlayTo(float position) {
    const float from = m_Position;
    m_Position = position;
    const bool forward = position >= from;
    const float low = forward ? from : position;
    const float high = forward ? position : from;
    // Callbacks may end this sequence (which empties m_Entries): every step re-checks.
    const std::size_t count = m_Entries.size();
    for (std::size_t n = 0; n < count && IsActive(); ++n) {
        const Entry& e = m_Entries[forward ? n : count - 1 - n];
        const double end = e.at + (e.tween ? e.tween->TotalDuration() : 0.0);
        if (e.at > high || end < low) continue;  // wholly outside the stretch played
        if (e.tween) {
            // The copy keeps the tween alive if one of its callbacks ends this sequence and
            // empties m_Entries, which leaves e dangling.
            const std::shared_ptr<TweenCore> tween = e.tween;
            tween->GoTo(static_cast<double>(position) - e.at);
        } else if (forward && from < e.at && e.callback) {
            const std::function<void()> call = e.callback;
            call();
        }
    }
}

void SequenceTween::OnEnded(bool killed) {
    // Taken out of the member first, so the list is already empty while the children end.
    const std::vector<Entry> entries = std::move(m_Entries);
    m_Entries.clear();
    for (const Entry& e : entries)
        if (e.tween) e.tween->EndWithParent(killed);
}

}  // namespace nf
