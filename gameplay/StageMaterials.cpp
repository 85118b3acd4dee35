/*
 * Finds the saw material set of the collection in progress, then passes its colour to the edge
 * painter and its raw material to the stage's parts. The painter comes first, so it is coloured
 * even when the stage or the raw material is absent.
 */
#include "gameplay/StageMaterials.h"

#include "data/CollectionData.h"
#include "data/CollectionProgress.h"
#include "data/Collections.h"
#include "data/SawMaterialData.h"
#include "engine/core/GameObject.h"
#include "engine/paint/DecalPainter.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/render/Renderer.h"
#include "gameplay/Stage.h"

namespace nf {

void StageMaterials::Apply(const CollectionProgress& progress, Stage* stage, DecalPainter* edgePaint) {
    const auto collection = Collections::GetData(progress.collection_id, progress.series_type);
    // An unknown collection and one without a material set both end as null here, so one test
    // covers them.
    const auto saw = collection ? collection->GetSawMaterialData() : nullptr;
    if (!saw) return;
    if (edgePaint) edgePaint->color = saw->sawColor;

    const std::shared_ptr<Material>& raw = saw->rawMaterial;
    if (!stage || !raw) return;
    if (stage->cube)
        if (auto* renderer = stage->cube->GetComponent<Renderer>()) renderer->SetSharedMaterial(raw);
    if (stage->Ground) {
        // The paint layer and the renderer are looked up separately, so a board with just one of
        // them still gets that half.
        if (auto* board = stage->Ground->GetComponent<PaintableTexture>()) board->SetTexture(raw->mainTexture);
        if (auto* renderer = stage->Ground->GetComponent<Renderer>()) renderer->SetSharedMaterial(raw);
    }
    if (stage->CutObject)
        for (Renderer* renderer : stage->CutObject->GetComponentsInChildren<Renderer>()) renderer->SetSharedMaterial(raw);
}

}  // namespace nf
