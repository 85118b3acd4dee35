#include "engine/ui/LayoutElement.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/UiStructure.h"

namespace nf {

NF_REGISTER_COMPONENT(LayoutElement)

LayoutElement::LayoutElement() { UiStructure::Changed(); }
LayoutElement::~LayoutElement() { UiStructure::Changed(); }

void LayoutElement::Fields(FieldVisitor& v) {
    v.Field("ignoreLayout", ignoreLayout);
    v.Field("preferredWidth", preferredWidth);
    v.Field("preferredHeight", preferredHeight);
}

}  // namespace nf
