#pragma once

namespace nf {

class CollectionProgress;
class DecalPainter;
class Stage;

// The colours of a placed stage, from its collection's saw material set: the edge paint in the saw
// colour, and the block, the board (its paint layer's texture too) and the cut object in the raw material.
class StageMaterials {
public:
    // Nothing changes when the collection or its material set is missing; the stage's parts only
    // without a raw material or a stage.
    static void Apply(const CollectionProgress& progress, Stage* stage, DecalPainter* edgePaint);
};

}  // namespace nf
