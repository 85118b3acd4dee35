/*
 * Follows placements, root by root, to the node that holds content.
 */
#include "engine/template/TemplateNode.h"

#include "engine/template/Template.h"

namespace nf {

const TemplateNode& TemplateNode::Content() const { return placed ? placed->root().Content() : *this; }

}  // namespace nf
