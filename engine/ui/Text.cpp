/*
 * Supplies a label's string and lays it out for drawing. The string is either set directly or
 * looked up by textId and stamped with the catalogue version, so a later refresh can tell whether
 * it is stale. Layout compares all its inputs with those of the cached result, so public fields
 * can change without any notification.
 */
#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/locale/Localization.h"
#include "engine/ui/LocalizedTexts.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"

namespace nf {

NF_REGISTER_COMPONENT(Text)

Text::Text() { color = Color(0.196f, 0.196f, 0.196f, 1); }

void Text::Fields(FieldVisitor& v) {
    Graphic::Fields(v);
    v.Field("text", text);
    v.Field("textId", textId);
    v.Field("textArgs", textArgs);
    v.Field("font", font, "font");
    v.Field("fontSize", fontSize);
    v.Field("alignment", alignment);
    v.Field("richText", richText);
    v.Field("horizontalOverflow", horizontalOverflow);
    v.Field("verticalOverflow", verticalOverflow);
    v.Field("lineSpacing", lineSpacing);
    v.Field("resizeTextForBestFit", resizeTextForBestFit);
    v.Field("resizeTextMinSize", resizeTextMinSize);
    v.Field("resizeTextMaxSize", resizeTextMaxSize);
}

void Text::OnLoaded() {
    if (textId.empty()) return;
    LocalizedTexts::Of(world());
    m_ResolvedVersion = 0;
    Refresh();
}

void Text::SetTextId(std::string id, std::vector<std::string> args) {
    const bool first = textId.empty() && !id.empty();
    textId = std::move(id);
    textArgs = std::move(args);
    if (textId.empty()) {
        // Refresh returns early for an empty id, so the old words have to be cleared here.
        text.clear();
        return;
    }
    if (first) LocalizedTexts::Of(world());
    // Forces the lookup, since the id or arguments can be new while the version is unchanged.
    m_ResolvedVersion = 0;
    Refresh();
}

void Text::Refresh() {
    if (textId.empty()) return;
    const uint64_t version = Localization::version();
    // Version 0 never counts as up to date; a label resolved then is looked up again on the next
    // call.
    if (m_ResolvedVersion == version && version != 0) return;
    text = Localization::Text(textId, textArgs);
    m_ResolvedVersion = Localization::version();
}

int Text::ShrinkMinSize() const {
    if (resizeTextForBestFit) return resizeTextMinSize;
    if (textId.empty()) return fontSize;
    // Rounds to the nearest size: 14 gives 8.4, so 8. The floor of 1 covers a font size of 0.
    return std::max(1, static_cast<int>(fontSize * kShrinkLimit + 0.5f));
}

TextSettings Text::Settings() const {
    TextSettings s;
    s.font = font.path;
    s.fontSize = fontSize;
    s.lineSpacing = lineSpacing;
    s.alignment = alignment;
    s.horizontalOverflow = horizontalOverflow;
    s.verticalOverflow = verticalOverflow;
    s.richText = richText;
    s.color = drawColor();
    return s;
}

Rect Text::OwnRect() const {
    const RectTransform* rt = rectTransform();
    return rt ? rt->rect() : Rect();
}

const TextLayout& Text::Layout() const {
    LayoutKey key{text, Settings(), OwnRect(), resizeTextForBestFit, resizeTextMinSize, resizeTextMaxSize,
                  !textId.empty()};
    if (m_LayoutValid && key == m_LayoutKey) return m_Layout;
    // Fitting changes this copy only; a fitted size stored in the key would make the next
    // comparison fail.
    TextSettings used = key.settings;
    // Best fit wins over the catalogue shrink, whose upper bound is the set size: 14 searches 8 to
    // 14.
    if (key.bestFit)
        used.fontSize = TextGenerator::BestFitSize(text, used, key.rect, key.minSize, key.maxSize);
    else if (key.shrink)
        used.fontSize = TextGenerator::BestFitSize(text, used, key.rect, ShrinkMinSize(), used.fontSize);
    m_Layout = TextGenerator::Generate(text, used, key.rect);
    m_LayoutKey = std::move(key);
    m_LayoutValid = true;
    return m_Layout;
}

float Text::preferredWidth() const {
    // Measured at the set fontSize, not the fitted one Layout may use.
    TextSettings s = Settings();
    s.horizontalOverflow = HorizontalWrapMode::Overflow;
    return TextGenerator::Generate(text, s, OwnRect()).width;
}

float Text::preferredHeight() const {
    TextSettings s = Settings();
    s.verticalOverflow = VerticalWrapMode::Overflow;
    return TextGenerator::Generate(text, s, OwnRect()).height;
}

std::string Text::PlainText() const { return richText ? RichText::StripTags(text) : text; }

}  // namespace nf
