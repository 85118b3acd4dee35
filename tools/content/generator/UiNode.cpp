/*
 * Builds the JSON fields and nodes of UI objects for the templates. A Rect from At or Fill goes
 * through Make, which turns it into a RectTransform, and the field helpers supply the image or
 * text component added on top. The larger pieces, such as the progress bar and the round button,
 * are put together from these same helpers. No state is kept between calls; each one returns a
 * fresh value that the caller can extend.
 */
#include "tools/content/generator/UiNode.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "tools/content/generator/ContentPaths.h"
#include "tools/content/generator/JsonNumbers.h"

namespace nf::content {

// With both anchors on one point, the size is the node's real size and does not depend on the
// parent. As the pivot is that point too, anchor (1, 1) with position (-20, -20) puts the node's
// top right corner 20 units in from the parent's.
UiNode::Rect UiNode::At(const Vector2& anchor, const Vector2& position, const Vector2& size) {
    return {anchor, anchor, anchor, position, size};
}

// Here the anchors span the parent, so the size is a difference from the parent's size. An inset
// of 10 gives -20 on each axis: in a 300 × 100 parent the node is 280 × 80, centred by the middle
// pivot. A negative inset makes it stick out.
UiNode::Rect UiNode::Fill(float inset) { return {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-2 * inset, -2 * inset}}; }

NodeBuilder UiNode::Make(const std::string& name, const Rect& rect) {
    NodeBuilder node(name);
    node.Component("RectTransform", {{"anchorMin", JsonNumbers::Vec(rect.anchorMin)},
                                     {"anchorMax", JsonNumbers::Vec(rect.anchorMax)},
                                     {"pivot", JsonNumbers::Vec(rect.pivot)},
                                     {"anchoredPosition", JsonNumbers::Vec(rect.position)},
                                     {"sizeDelta", JsonNumbers::Vec(rect.size)}});
    return node;
}

TemplateJson UiNode::ImageFields(const std::string& sprite, const Color& colour, bool raycast, bool sliced) {
    TemplateJson fields = {{"color", JsonNumbers::Rgba(colour)}, {"raycastTarget", raycast}};
    // The key is left out rather than written empty, so an image without a sprite shows its plain
    // colour.
    if (!sprite.empty()) fields["sprite"] = sprite;
    if (sliced) fields["type"] = NodeBuilder::Enum(ImageType::Sliced);
    return fields;
}

// Texts do not take raycasts, so a label on top of a button does not catch the press meant for it.
TemplateJson UiNode::TextFields(const std::string& text, int size, const Color& colour, TextAnchor alignment) {
    return {{"color", JsonNumbers::Rgba(colour)}, {"raycastTarget", false}, {"text", text},
            {"font", ContentPaths::kFont},          {"fontSize", size},        {"alignment", NodeBuilder::Enum(alignment)}};
}

TemplateJson UiNode::TextFields(const TextId& text, int size, const Color& colour, TextAnchor alignment) {
    // The explicit std::string selects the plain-text overload, which fills in everything but the
    // catalogue keys. With an empty id the fields stay that way, and the arguments are dropped
    // too.
    TemplateJson fields = TextFields(std::string(), size, colour, alignment);
    if (text.id.empty()) return fields;
    fields["textId"] = text.id;
    if (!text.args.empty()) fields["textArgs"] = text.args;
    return fields;
}

namespace {

// The nominal size doubles as the upper limit, so a text with size 48 and minSize 24 may shrink to
// 24 but does not grow past 48 in a roomy rect.
TemplateJson BestFit(TemplateJson fields, int size, int minSize) {
    fields["resizeTextForBestFit"] = true;
    fields["resizeTextMinSize"] = minSize;
    fields["resizeTextMaxSize"] = size;
    return fields;
}

}  // namespace

TemplateJson UiNode::FittedTextFields(const std::string& text, int size, int minSize, const Color& colour,
                                      TextAnchor alignment) {
    return BestFit(TextFields(text, size, colour, alignment), size, minSize);
}

TemplateJson UiNode::FittedTextFields(const TextId& text, int size, int minSize, const Color& colour,
                                      TextAnchor alignment) {
    return BestFit(TextFields(text, size, colour, alignment), size, minSize);
}

NodeBuilder UiNode::Image(const std::string& name, const Rect& rect, const std::string& sprite, const Color& colour,
                          bool sliced, bool raycast) {
    // Mind the order: this method takes sliced before raycast, while ImageFields takes raycast
    // before sliced. Both are bool, so the compiler would not notice a swap.
    return Make(name, rect).Component("Image", ImageFields(sprite, colour, raycast, sliced));
}

NodeBuilder UiNode::Label(const std::string& name, const Rect& rect, const std::string& text, int size, const Color& colour,
                          TextAnchor alignment) {
    return Make(name, rect).Component("Text", TextFields(text, size, colour, alignment));
}

NodeBuilder UiNode::Label(const std::string& name, const Rect& rect, const TextId& text, int size, const Color& colour,
                          TextAnchor alignment) {
    return Make(name, rect).Component("Text", TextFields(text, size, colour, alignment));
}

NodeBuilder UiNode::ProgressBar(const std::string& name, const Rect& rect, float fillInset, const Color& fill,
                                const Color& track) {
    // Starts with zero width at the left edge and the full height of its parent. The Slider moves
    // the right anchor with its value, so at 0.4 the fill covers 40 % of the Fill Area.
    NodeBuilder filling = Make("Fill", {{0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {0, 0}});
    filling.Component("Image", ImageFields(ContentPaths::kPillSprite, fill, false, true));
    NodeBuilder bar = Make(name, rect);
    // The fill is made before the bar because the Slider needs its reference, and that same node
    // must then go under Fill Area. Track comes first among the children so that the fill is drawn
    // over it. The inset sits on Fill Area, not on the fill, so a full bar still keeps its margin
    // to the track.
    bar.Component("Slider", {{"interactable", false},
                             {"transition", NodeBuilder::Enum(SelectableTransition::None)},
                             {"fillRect", filling.Ref()},
                             {"minValue", 0},
                             {"maxValue", 1},
                             {"value", 0}})
        .Child(Make("Track", Fill()).Component("Image", ImageFields(ContentPaths::kPillSprite, track, false, true)))
        .Child(Make("Fill Area", Fill(fillInset)).Child(filling));
    return bar;
}

TemplateJson UiNode::ScalerFields() {
    return {{"uiScaleMode", NodeBuilder::Enum(UiScaleMode::ScaleWithScreenSize)},
            {"referenceResolution", {1080, 1920}},
            {"screenMatchMode", static_cast<int>(ScreenMatchMode::Expand)}};
}

NodeBuilder UiNode::ScreenCanvas(int layer) {
    NodeBuilder canvas("Canvas");
    if (layer != 0) canvas.Layer(layer);
    canvas.Component("RectTransform")
        .Component("Canvas", {{"renderMode", NodeBuilder::Enum(RenderMode::ScreenSpaceOverlay)}})
        .Component("CanvasScaler", ScalerFields());
    return canvas;
}

NodeBuilder UiNode::RoundIconButton(const std::string& name, const Rect& rect, const std::string& icon, float iconSize,
                                    const Color& ink) {
    NodeBuilder button = Make(name, rect);
    // The circle is the raycast target and the button's target graphic, so the whole disc takes
    // presses and shows the button's state. The icon lets raycasts through to it and keeps its own
    // ink colour.
    button.Component("Image", ImageFields(ContentPaths::kCircleSprite, Color::White(), true, false))
        .Component("Button", {{"targetGraphic", button.Ref()}})
        .Component("ButtonAudio")
        .Child(Make("Icon", At({0.5f, 0.5f}, {0, 0}, {iconSize, iconSize})).Component("Image", ImageFields(icon, ink, false, false)));
    return button;
}

}  // namespace nf::content
