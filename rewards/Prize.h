#pragma once
#include "engine/core/Behaviour.h"

namespace nf {

// A chest's prize display: created hidden inside the chest, shown when the chest reveals it, paid by
// GetPrize. GetPrizeAtOnce pays without any animation: a chest left before its prize was paid.
class Prize : public Behaviour {
public:
    virtual void SetupPrize(int data) { m_Data = data; }
    virtual void GetPrize() {}
    virtual void GetPrizeAtOnce() { GetPrize(); }

    int data() const { return m_Data; }

protected:
    int m_Data = 0;
};

}  // namespace nf
