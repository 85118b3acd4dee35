#pragma once
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextGenerator.h"

namespace nf {

// A label: text with <color=…> tags (RichText), laid out in its rect by TextGenerator. `font` is a font
// file resource path for the renderer (empty: its default font). With best fit the font size shrinks
// (down to resizeTextMinSize) or grows (up to resizeTextMaxSize) to the largest that fits the rect.
class Text final : public Graphic {
    NF_COMPONENT(Text)
public:
    Text();
    void Fields(FieldVisitor& v) override;

    std::string text;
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
        bool operator==(const LayoutKey&) const = default;
    };
    TextSettings Settings() const;
    Rect OwnRect() const;

    mutable TextLayout m_Layout;
    mutable LayoutKey m_LayoutKey;
    mutable bool m_LayoutValid = false;
};

}  // namespace nf
