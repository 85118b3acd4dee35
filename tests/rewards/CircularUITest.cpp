/*
 * Builds a ring of character cards from an in-memory prefab and checks it against the user's owned
 * and current characters. Ring() registers the prefab and wires the component, then Setup creates
 * one item per character, and the tests read the items back from m_CircularItems. One test covers
 * placement and selection; the other drives a single card through its flash and its unlock flip.
 */
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "rewards/CircularItem.h"
#include "rewards/CircularUI.h"
#include "tests/rewards/RewardsFixture.h"

namespace nf::test {
namespace {

// The slash-separated field values are child paths starting below the item's root, so renaming or
// moving a child means changing them too. The flash image starts with alpha 0, invisible until a
// flash lights it.
constexpr const char* kItemTemplate = R"({
  "name": "Item",
  "components": [
    { "type": "RectTransform" },
    { "type": "Image", "fields": { "color": [1, 1, 1, 0] } },
    { "type": "Toggle", "fields": { "isOn": false } },
    { "type": "CircularItem", "fields": { "m_Icon": "Card/Graphic/Icon", "m_CardGraphic": "Card/Graphic", "m_Card": "Card",
                                          "m_Toggle": "", "m_FlashRouletteBackground": "Card/Graphic/Flash" } }
  ],
  "children": [
    { "name": "Card", "components": [ { "type": "RectTransform" } ], "children": [
      { "name": "Graphic", "components": [ { "type": "RectTransform" } ], "children": [
        { "name": "Icon", "components": [ { "type": "RectTransform" }, { "type": "Image" } ] },
        { "name": "Flash", "components": [ { "type": "RectTransform" }, { "type": "Image", "fields": { "color": [1, 0.8, 0.2, 0] } } ] }
      ] }
    ] }
  ]
})";

class CircularUITest : public RewardsFixture {
protected:
    // Returns a ring that is wired but still empty. Its prefab path must equal the name the
    // template is registered under, and user data has to be set before the caller runs Setup if
    // the cards are to reflect it.
    CircularUI& Ring() {
        auto parsed = Template::ParseText(kItemTemplate, "Prefabs/Test/CircularItem.json");
        EXPECT_TRUE(parsed.ok());
        Resources::Put<Template>("Prefabs/Test/CircularItem", parsed.value());
        GameObject* go = world().CreateGameObject("Ring");
        go->AddComponent<RectTransform>();
        auto* group = go->AddComponent<ToggleGroup>();
        auto* ring = go->AddComponent<CircularUI>();
        ring->m_ToggleGroup.Reset(group);
        ring->m_CircularItemPrefab.path = "Prefabs/Test/CircularItem";
        return *ring;
    }
};

// Cards sit at k × 360 / n about the ring's forward axis and stand upright; the owned ones show their
// icons and the current one is selected.
TEST_F(CircularUITest, TheRingPlacesUprightCardsAndSelectsTheCurrentCharacter) {
    User::data().unlocked_characters = {1, 3};
    User::data().current_character_id = 3;
    CircularUI& ring = Ring();
    ring.Setup(Characters::all());
    Frames(1);
    const std::size_t n = Characters::all().size();
    ASSERT_EQ(ring.m_CircularItems.size(), n);
    int k = 0;
    for (const auto& [id, item] : ring.m_CircularItems) {
        // The angle may be read back as negative, so 360 is added before the remainder is taken.
        // With four cards the last is expected at 270, and a reading of -90 becomes 270 as well.
        const float angle = EulerFromQuaternion(item->transform().localRotation()).z;
        // k counts in the map's iteration order, so this also requires the cards to be placed in
        // that order.
        const float expected = 360.0f * static_cast<float>(k++) / static_cast<float>(n);
        EXPECT_NEAR(std::fmod(angle + 360.0f, 360.0f), std::fmod(expected, 360.0f), 0.01f) << id;
        const Quaternion upright = item->m_Card->rotation();
        // A rotation with w of 1 or -1 is no rotation at all, as a quaternion and its negative
        // turn alike; hence the absolute value. It is the card's world rotation, so the card has
        // to cancel the turn of its item.
        EXPECT_NEAR(std::abs(upright.w), 1.0f, 1e-4f) << "the card stays upright";
        EXPECT_EQ(item->isUnlocked, id == 1 || id == 3);
        EXPECT_EQ(item->m_Toggle->isOn(), id == 3);
    }
}

// A ring card flashes without sound, fades in about 0.6 s, and its flip sets the icon but leaves the
// toggle as it was.
TEST_F(CircularUITest, ARingCardFadesItsFlashAndFlipsWithoutSelecting) {
    CircularUI& ring = Ring();
    ring.Setup(Characters::all());
    Frames(1);
    CircularItem& item = *ring.m_CircularItems.find(2)->second;
    item.OnRouletteFlash();
    EXPECT_FLOAT_EQ(item.m_FlashRouletteBackground->color.a, 1);
    Seconds(0.5f);
    EXPECT_GT(item.rouletteFlashAlpha, 0);
    // Brings the time since the flash to 0.65 s, just past the fade, after the check at 0.5 s
    // found it still visible.
    Seconds(0.15f);
    EXPECT_LE(item.rouletteFlashAlpha, 0);
    EXPECT_FLOAT_EQ(item.m_FlashRouletteBackground->color.a, 0);
    bool finished = false;
    // The callback writes to a local by reference, so the flip has to finish within this test; the
    // 2.1 s below give it time.
    item.OnUnlock(Characters::all().find(2)->second, [&finished] { finished = true; });
    Seconds(2.1f);
    EXPECT_TRUE(finished);
    EXPECT_TRUE(item.isUnlocked);
    EXPECT_TRUE(item.m_Icon->sprite());
    EXPECT_FALSE(item.m_Toggle->isOn());
    // The graphic must be back at full width once the flip is over.
    EXPECT_FLOAT_EQ(item.m_CardGraphic->localScale().x, 1);
}

}  // namespace
}  // namespace nf::test
