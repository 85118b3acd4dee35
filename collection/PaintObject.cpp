/*
 * Carries a finger's way to paint: LateUpdate hands each finger to Paint, which spaces points
 * along the drag, and PaintStroke turns them into rays, controller feedback and one list of hits
 * for the handlers. The entries in links keep a finger's last point from frame to frame, while
 * m_Points and m_Hits are only reused storage. PaintAt enters at PaintStroke and leaves links
 * alone.
 */
#include "collection/PaintObject.h"

#include <cmath>

#include "collection/ShowCollectionController.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/paint/IHitHandler.h"
#include "engine/paint/PaintInput.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/render/Camera.h"

namespace nf {

NF_REGISTER_COMPONENT(PaintObject)

void PaintObject::Fields(FieldVisitor& v) {
    v.Field("m_Controller", m_Controller);
    v.Field("fingerPadding", fingerPadding);
    v.Field("layers", layers);
    v.Field("dragStep", dragStep);
}

void PaintObject::LateUpdate() {
    const std::vector<PaintFinger>& fingers = PaintInput::GetFingers(world());
    // A finger with index -2 or lower paints nothing, yet it keeps the list non-empty, so the idle
    // work below waits for it too.
    for (auto it = fingers.rbegin(); it != fingers.rend(); ++it)
        if (it->index > -2) Paint(*it);
    if (!fingers.empty()) return;
    // Runs in every frame without fingers, not just once at release.
    if (m_Controller) m_Controller->OnPaintEnd();
    BuildSurfacesAhead();
}

void PaintObject::BuildSurfacesAhead() {
    // The budget is unsigned, so the subtraction relies on BuildSurfaceAhead returning no more
    // than it was offered.
    std::size_t budget = kSurfaceTilesPerIdleFrame;
    for (PaintableTexture* texture : PaintableTexture::Instances(world()))
        if (budget > 0 && (layers & LayerBit(texture->gameObject().layer))) budget -= texture->BuildSurfaceAhead(budget);
}

void PaintObject::Paint(const PaintFinger& finger) {
    Link& link = GetLink(finger);
    m_Points.clear();
    // Room for a fast drag's points from the first stroke on, so the list does not grow mid-phase.
    m_Points.reserve(kReservedStrokePoints);
    if (dragStep > 0) {
        if (finger.wentDownThisFrame) {
            link.LastPoint = finger.screenPosition;
            m_Points.push_back(finger.screenPosition);
        }
        // With dragStep 5, a drag from (0, 0) to (0, 23) gives floor(4.6) = 4 steps, at 5.75,
        // 11.5, 17.25 and 23, so the last point lands on the finger. A move under 5 pixels gives 0
        // and leaves LastPoint alone, so slow moves add up until they fill a step.
        const int steps = CalculateSteps(finger.screenPosition - link.LastPoint);
        if (steps > 0) {
            const Vector2 from = link.LastPoint;
            for (int i = 1; i <= steps; ++i)
                m_Points.push_back(from + (finger.screenPosition - from) * (static_cast<float>(i) / static_cast<float>(steps)));
            link.LastPoint = finger.screenPosition;
        }
    } else if (finger.wentDownThisFrame) {
        m_Points.push_back(finger.screenPosition);
    }
    PaintStroke(m_Points, false, finger.pressure);
}

void PaintObject::PaintAt(const Vector2& screenPosition, bool preview, float pressure) {
    PaintStroke({&screenPosition, 1}, preview, pressure);
}

void PaintObject::PaintStroke(std::span<const Vector2> screenPositions, bool preview, float pressure) {
    Camera* camera = PaintInput::GetCamera(world());
    if (!camera) return;
    // The feedback follows every point; the paint, which nothing here reads back, waits for the last.
    std::vector<SurfaceHit> hits = std::move(m_Hits);
    // The hits are collected in a local list, so a callback that calls PaintAt does not disturb
    // them; the storage returns to m_Hits at the end.
    hits.clear();
    for (const Vector2& screenPosition : screenPositions) {
        const Vector2 p = screenPosition + fingerPadding;
        const Ray ray = camera->ScreenPointToRay(p);
        if (const std::optional<RaycastHit> hit = Physics::Of(world()).Raycast(ray, Physics::kInfinity, layers)) {
            if (m_Controller) m_Controller->OnPaintBegin();
            hits.push_back({hit->point, -ray.direction});
            if (m_Controller) m_Controller->OnPaint({p.x, p.y, 0}, hit->point);
        }
        // Called for a miss as well, so the feedback can follow a finger that is off the model.
        if (m_Controller) m_Controller->OnFinger(p);
    }
    if (!hits.empty()) {
        GatherHitHandlers();
        // By index, each handler checked as it comes: a handler may destroy another.
        for (std::size_t i = 0; i < m_HitHandlers.size(); ++i)
            if (const HitHandlerLink& link = m_HitHandlers[i]; link.component) link.handler->HandleStroke(hits, preview, pressure);
    }
    m_Hits = std::move(hits);
}

void PaintObject::GatherHitHandlers() {
    const uint64_t version = world().hierarchyVersion();
    // The flag covers the first call, when a world version of 0 would match the initial value.
    if (m_HitHandlersGathered && m_HitHandlersVersion == version) return;
    m_HitHandlers.clear();
    for (IHitHandler* handler : gameObject().GetComponentsInChildren<IHitHandler>())
        m_HitHandlers.push_back({Ref<Component>(dynamic_cast<Component*>(handler)), handler});
    m_HitHandlersVersion = version;
    m_HitHandlersGathered = true;
}

int PaintObject::CalculateSteps(const Vector2& delta) const {
    if (dragStep <= 0) return 0;
    return static_cast<int>(std::floor(glm::length(delta) / dragStep));
}

PaintObject::Link& PaintObject::GetLink(const PaintFinger& finger) {
    for (auto it = links.rbegin(); it != links.rend(); ++it)
        if (it->Finger == finger.index) return *it;
    // A new link starts at the finger's own position, so its first delta is 0. The returned
    // reference holds only until links grows again.
    links.push_back({finger.index, finger.screenPosition});
    return links.back();
}

}  // namespace nf
