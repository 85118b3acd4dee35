/*
 * Builds the node tree of a gem counter and writes the pulse clip it plays. The tree names the
 * clip only by path, so a content set that uses the counter needs WriteAssets run as well.
 */
#include "tools/content/generator/GemCounterBuilder.h"

#include "tools/content/generator/ContentPaths.h"
#include "tools/content/generator/ContentWriter.h"
#include "tools/content/generator/ThereAndBackClip.h"
#include "tools/content/generator/UiNode.h"

namespace nf::content {

void GemCounterBuilder::WriteAssets(ContentWriter& out) {
    out.Json(std::string(kPulseClip) + ".json", ThereAndBackClip::Pulse("Once", 1.18, 0.08, 0.2));
}

NodeBuilder GemCounterBuilder::Make(const std::string& name, const Scheme& scheme) {
    NodeBuilder board = UiNode::Make(name, UiNode::At({1, 1}, {-40, -46}, {300, 104}));
    // Made before the tree is assembled because GemBoard needs its handle. Child stores a copy, so
    // the Text component has to be on the node by the time it is added.
    NodeBuilder count = UiNode::Make("Value", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {40, 0}, {-110, 0}});
    board.Component("Image", UiNode::ImageFields(ContentPaths::kPillSprite, scheme.pill, false, true))
        .Component("GemBoard", {{"m_GemText", count.Ref()}, {"m_GemAnimation", board.Ref()}})
        .Component("Animation", {{"clip", kPulseClip}, {"playAutomatically", false}})
        .Child(UiNode::Make("Icon", {{0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {54, 0}, {92, 92}})
                   .Component("Image", UiNode::ImageFields(ContentPaths::kGemSprite, Color::White(), false, false)))
        .Child(count.Component("Text", UiNode::TextFields("0", 54, scheme.count, TextAnchor::MiddleRight)));
    return board;
}

}  // namespace nf::content
