/*
 * Registers the component and exposes its layout opt-out and preferred sizes as named fields.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/core/ComponentRegistry.h"

namespace nf {

NF_REGISTER_COMPONENT(LayoutElement)

void LayoutElement::Fields(FieldVisitor& v) {
    v.Field("ignoreLayout", ignoreLayout);
    v.Field("preferredWidth", preferredWidth);
    v.Field("preferredHeight", preferredHeight);
}

}  // namespace nf
