/*
 * Holds a world's running tweens in one vector and moves them once per frame. Add appends a tween,
 * Step passes the frame's times to Advance, and Advance steps the tweens, then drops those that
 * ended or joined a sequence. Kill and OnObjectRemoved only end tweens and leave their removal to
 * the next Advance, while KillAll empties the vector itself.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <utility>

namespace nf {

TweenManager::~TweenManager() { KillAll(); }

TweenManager& TweenManager::Of(World& world) {
    if (auto* manager = world.GetSystem<TweenManager>()) return *manager;
    return world.AddSystem<TweenManager>();
}

void TweenManager::Step(FramePhase phase) {
    if (phase != FramePhase::Tweens) return;
    const World* world = ownerWorld();
    if (!world) return;
    const Time& time = world->time();
    Advance(time.deltaTime, time.unscaledDeltaTime, time.frameCount);
}

// The frame stamp holds the tween back: one added in frame 10 is skipped by an Advance for frame
// 10 and first moves in frame 11.
void TweenManager::Add(std::shared_ptr<TweenCore> tween, int frame) {
    if (!tween) return;
    tween->createdFrame = frame;
    m_Tweens.push_back(std::move(tween));
}

void TweenManager::Advance(float deltaTime, float unscaledDeltaTime, int frame) {
    // Callbacks may create tweens (appended, first advanced next frame) and kill any tween.
    const std::size_t count = m_Tweens.size();
    // Indexing survives the reallocation that an Add from a callback can cause; iterators would be
    // invalidated.
    for (std::size_t i = 0; i < count; ++i) {
        const std::shared_ptr<TweenCore> tween = m_Tweens[i];
        if (tween->createdFrame == frame || tween->IsNested()) continue;
        tween->Advance(tween->ignoreTimeScale ? unscaledDeltaTime : deltaTime);
    }
    // Erasing waits until the loop is over so that no index shifts during it.
    std::erase_if(m_Tweens, [](const std::shared_ptr<TweenCore>& t) { return !t->IsActive() || t->IsNested(); });
}

std::vector<std::shared_ptr<TweenCore>> TweenManager::TweensOf(const Object* target) const {
    std::vector<std::shared_ptr<TweenCore>> found;
    if (!target) return found;
    for (const auto& t : m_Tweens)
        if (t->IsActive() && !t->IsNested() && t->target() == target) found.push_back(t);
    return found;
}

// Loops over the list TweensOf returns, not m_Tweens, because a completion callback may add tweens
// meanwhile. The result is the number found beforehand.
int TweenManager::Kill(const Object* target, bool complete) {
    const auto found = TweensOf(target);
    for (const auto& t : found) {
        if (complete)
            t->Complete();
        else
            t->Kill();
    }
    return static_cast<int>(found.size());
}

int TweenManager::Complete(const Object* target) { return Kill(target, true); }

void TweenManager::KillAll() {
    const auto all = m_Tweens;
    for (const auto& t : all) t->Kill();
    m_Tweens.clear();
}

// Nested tweens are not skipped here, unlike in TweensOf: one that just joined a sequence stays in
// m_Tweens until the next Advance.
void TweenManager::OnObjectRemoved(Object& object) {
    // The target is going away now: its tweens must never touch it again.
    for (const auto& t : m_Tweens)
        if (t->IsActive() && t->target() == &object) t->Kill();
}

std::size_t TweenManager::ActiveCount() const {
    return static_cast<std::size_t>(std::count_if(m_Tweens.begin(), m_Tweens.end(), [](const auto& t) {
        return t->IsActive() && !t->IsNested();
    }));
}

}  // namespace nf
