#pragma once
#include "data/Characters.h"
#include "data/OrderedDictionary.h"
#include "engine/core/Behaviour.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"

namespace nf {

class CircularItem;
class ToggleGroup;

// A ring of character cards: the k-th of n characters sits at k × 360 / n degrees about the ring's
// forward axis, its toggle in the ring's toggle group.
class CircularUI final : public Behaviour {
    NF_COMPONENT(CircularUI)
public:
    void Fields(FieldVisitor& v) override;

    void Setup(const CharacterDictionary& characters);

    int m_SpawnNumber = 0;
    Ref<ToggleGroup> m_ToggleGroup;
    AssetPath m_CircularItemPrefab;
    OrderedDictionary<int, Ref<CircularItem>> m_CircularItems;
};

}  // namespace nf
