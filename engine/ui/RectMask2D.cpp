#include "engine/ui/RectMask2D.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/UiStructure.h"

namespace nf {

NF_REGISTER_COMPONENT(RectMask2D)

RectMask2D::RectMask2D() { UiStructure::Changed(); }
RectMask2D::~RectMask2D() { UiStructure::Changed(); }

}  // namespace nf
