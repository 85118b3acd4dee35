#include "gameplay/clipping/Triangle.h"

namespace nf::WireframeMesh {

Triangle::Triangle(const Vector3& p0, const Vector3& p1, const Vector3& p2)
    : E0(p0, p1), E1(p1, p2), E2(p2, p0), P0(p0), P1(p1), P2(p2) {}

void Triangle::Clip(const Plane& aPlane, EdgeSet& aEdges, bool aOnlyClipLine) const {
    const int mask = (aPlane.GetSide(P0) ? 1 : 0) | (aPlane.GetSide(P1) ? 2 : 0) | (aPlane.GetSide(P2) ? 4 : 0);
    if (mask == 7) return;
    if (mask == 0) {
        if (aOnlyClipLine) return;
        aEdges.Insert(E0);
        aEdges.Insert(E1);
        aEdges.Insert(E2);
        return;
    }
    // The two sides that touch the lone corner cross the plane; the third lies wholly on one side and
    // is kept when that side is the non-positive one.
    const Edge* first = nullptr;
    const Edge* second = nullptr;
    const Edge* whole = nullptr;
    switch (mask) {
        case 1: first = &E0, second = &E2, whole = &E1; break;
        case 6: first = &E0, second = &E2; break;
        case 2: first = &E0, second = &E1, whole = &E2; break;
        case 5: first = &E0, second = &E1; break;
        case 3: first = &E1, second = &E2; break;
        default: first = &E1, second = &E2, whole = &E0; break;  // 4
    }
    Vector3 m1, m2;
    const Edge clippedFirst = first->Clip(aPlane, m1);
    const Edge clippedSecond = second->Clip(aPlane, m2);
    if (!aOnlyClipLine) {
        // The sides go in in E0, E1, E2 order, as the set's enumeration order follows insertion.
        const Edge* sides[3] = {&E0, &E1, &E2};
        for (const Edge* side : sides) {
            if (side == first) aEdges.Insert(clippedFirst);
            else if (side == second) aEdges.Insert(clippedSecond);
            else if (side == whole) aEdges.Insert(*whole);
        }
    }
    aEdges.Insert(Edge(m1, m2));
}

}  // namespace nf::WireframeMesh
