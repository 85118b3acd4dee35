#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/locale/LocalText.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextGenerator.h"

namespace nf {

// A label: text with <color=…> tags (RichText), laid out in its rect by TextGenerator. `font` is a font
// file resource path for the renderer (empty: its default font). With best fit the font size shrinks
// (down to resizeTextMinSize) or grows (up to resizeTextMaxSize) to the largest that fits the rect.
//
// A label with a `textId` shows that catalogue text (Localization) in the current language, with
// `textArgs` put in, and follows every change of language. Without best fit such a label shrinks to fit
// its rect, down to kShrinkLimit of its font size.
class Text final : public Graphic {
    NF_COMPONENT(Text)
public:
    static constexpr float kShrinkLimit = 0.6f;

    Text();
    void Fields(FieldVisitor& v) override;
    void OnLoaded() override;

    // Shows the catalogue text `id`; an empty id empties the label.
    void SetTextId(std::string id, std::vector<std::string> args = {});
    void SetTextId(const LocalText& local) { SetTextId(local.id, local.args); }
    // Resolves `textId` again when the language changed since it last did.
    void Refresh();
    // The smallest size the label may shrink to (its font size when it does not shrink).
    int ShrinkMinSize() const;

    std::string text;
    std::string textId;
    std::vector<std::string> textArgs;
    AssetPath font;
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool richText = true;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    float lineSpacing = 1;
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;

    // The lines in this element's local space, with the drawn colour (before canvas-group alpha).
    const TextLayout& Layout() const;
    // The size the text needs: unwrapped width; height when wrapped to the current width.
    float preferredWidth() const;
    float preferredHeight() const;
    // `text` without its colour tags (when richText is on).
    std::string PlainText() const;

private:
    // Everything the layout depends on; the last layout is kept while it stays the same.
    struct LayoutKey {
        std::string text;
        TextSettings settings;
        Rect rect;
        bool bestFit = false;
        int minSize = 0;
        int maxSize = 0;
        bool shrink = false;
        bool operator==(const LayoutKey&) const = default;
    };
    TextSettings Settings() const;
    Rect OwnRect() const;

    uint64_t m_ResolvedVersion = 0;
    mutable TextLayout m_Layout;
    mutable LayoutKey m_LayoutKey;
    mutable bool m_LayoutValid = false;
};

}  // namespace nf
