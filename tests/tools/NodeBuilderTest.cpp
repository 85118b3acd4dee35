#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/ui/TextAnchor.h"
#include "tools/content/generator/NodeBuilder.h"

namespace nf::content {
namespace {

TEST(NodeBuilderTest, ReferencesBecomePathsFromTheRootWhereverTheTargetEndsUp) {
    NodeBuilder value("Value");
    NodeBuilder badge("Badge");
    badge.Child(value);
    NodeBuilder bar("Progress");
    bar.Child(NodeBuilder("Track")).Child(badge);
    NodeBuilder root("Game");
    root.Component("Hud", {{"text", value.Ref()}, {"bars", {bar.Ref(), root.Ref()}}}).Child(bar);

    const TemplateJson document = root.json();
    const TemplateJson& fields = document["components"][0]["fields"];
    EXPECT_EQ(fields["text"], "Progress/Badge/Value");
    EXPECT_EQ(fields["bars"], TemplateJson::array({"Progress", ""}));
    // Nothing of the bookkeeping is left in the document.
    EXPECT_EQ(document.dump().find('$'), std::string::npos) << document.dump();
}

TEST(NodeBuilderTest, AReferenceNoPathCanReachIsRefused) {
    NodeBuilder stray("Stray");
    NodeBuilder root("Game");
    root.Component("Hud", {{"text", stray.Ref()}});
    EXPECT_THROW(root.json(), std::logic_error);

    // A second sibling of the same name: its path would find the first one.
    NodeBuilder first("Key");
    NodeBuilder second("Key");
    NodeBuilder keys("Keys");
    keys.Component("Slots", {{"last", second.Ref()}}).Child(first).Child(second);
    EXPECT_THROW(keys.json(), std::logic_error);

    // One builder added under two parents: each copy has its own path, the reference neither.
    NodeBuilder shared("Icon");
    NodeBuilder left("Left"), right("Right");
    left.Child(shared);
    right.Child(shared);
    NodeBuilder panel("Panel");
    panel.Component("Hud", {{"icon", shared.Ref()}}).Child(left).Child(right);
    EXPECT_THROW(panel.json(), std::logic_error);
    // Without a reference to it, placing it twice is fine.
    NodeBuilder plain("Panel");
    plain.Child(left).Child(right);
    EXPECT_NO_THROW(plain.json());
}

TEST(NodeBuilderTest, EnumerationsAreWrittenByName) {
    EXPECT_EQ(NodeBuilder::Enum(TextAnchor::MiddleRight), "MiddleRight");
    EXPECT_EQ(NodeBuilder::Enum(TextAnchor::UpperLeft), "UpperLeft");
}

}  // namespace
}  // namespace nf::content
