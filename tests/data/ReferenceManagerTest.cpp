/*
 * Checks how ReferenceManager turns character ids, collections and saw materials into loaded
 * resources, and what comes back when one is missing. Tests that need resources register them
 * under their paths and then place a manager whose JSON or path rules lead to them. Failed lookups
 * log an index or id and give a substitute or nothing, so results and error lines are checked
 * together. The last test covers the rule that the first manager stays and later ones go.
 */
#include "ReferenceManagerTestSupport.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"

namespace nf::test {
namespace {

class ReferenceManagerTest : public ReferenceManagerFixture {
protected:
    std::shared_ptr<Sprite> PutSprite(const std::string& path) {
        auto sprite = Sprite::Create(std::make_shared<Texture2D>(2, 2), path);
        // The pointer returned is the one registered, so a test can check that the manager gives
        // back this very object and not an equal one.
        Resources::Put<Sprite>(path, sprite);
        return sprite;
    }
    std::shared_ptr<Material> PutMaterial(const std::string& path) {
        auto material = std::make_shared<Material>();
        material->name = path;
        Resources::Put<Material>(path, material);
        return material;
    }
    // A template with nothing but a name is enough, as the tests check just whether one was found.
    void PutTemplate(const std::string& path) { Resources::Put<Template>(path, Parse(R"({"name": "Model"})", path)); }
};

TEST_F(ReferenceManagerTest, CharacterSpritesAndColoursFallBackToTheFirstWithTheIndexLogged) {
    auto first = PutSprite("Sprites/Character 1");
    auto second = PutSprite("Sprites/Character 2");
    ReferenceManager& refs = PlaceManager(R"({"characterSprites": ["Sprites/Character 1", "Sprites/Character 2"],
                                              "characterColors": [[1, 0, 0, 1], [0, 0, 1, 1]]})");
    const Color red{1, 0, 0, 1}, blue{0, 0, 1, 1};
    struct Case {
        int id;
        std::shared_ptr<Sprite> sprite;
        Color color;
        const char* spriteError;
        const char* colorError;
    };
    // Ids start at 1 and the messages give the list index, id - 1: id 0 is logged as -1 and id 3
    // as 2. Both fall back to the first entry, not to the nearer end as GetIndexOrHighest does.
    const Case cases[] = {
        {1, first, red, nullptr, nullptr},
        {2, second, blue, nullptr, nullptr},
        {0, first, red, "Character sprite id not exist -1", "Character color id not exist -1"},
        {3, first, red, "Character sprite id not exist 2", "Character color id not exist 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        MarkLog();
        // The sprite is asked for before the colour, and the expected errors rely on that order.
        EXPECT_EQ(refs.GetCharacterSprite(c.id), c.sprite);
        EXPECT_EQ(refs.GetCharacterColor(c.id), c.color);
        std::vector<std::string> expected;
        // One check covers both messages, since a row has either both or none.
        if (c.spriteError) expected = {c.spriteError, c.colorError};
        EXPECT_EQ(Logged(LogLevel::Error), expected);
    }

    // The getters for the current character take the id from the user data, so changing it here is
    // enough.
    User::data().current_character_id = 2;
    EXPECT_EQ(refs.GetCurrentCharacterSprite(), second);
    EXPECT_EQ(refs.GetCurrentCharacterColor(), blue);
}

TEST_F(ReferenceManagerTest, EmptyListsLogAndGiveNothingInsteadOfFailing) {
    ReferenceManager& refs = PlaceManager("{}");
    // With empty lists there is no first entry to fall back on, so the sprite is null and the
    // colour a default Color. Id 1 is logged as index 0.
    EXPECT_EQ(refs.GetCharacterSprite(1), nullptr);
    EXPECT_EQ(refs.GetCharacterColor(1), Color{});
    EXPECT_EQ(Logged(LogLevel::Error),
              (std::vector<std::string>{"Character sprite id not exist 0", "Character color id not exist 0"}));
}

TEST_F(ReferenceManagerTest, ModelTemplatesLoadByIdAndSeriesAndMissingOnesAreLogged) {
    PutTemplate("Characters/Character 3");
    PutTemplate("Collection/Collection 4");
    PutTemplate("DailyCollection/Collection 2");
    ReferenceManager& refs = PlaceManager("{}");

    CollectionData main4(4), daily2(2), daily4(4), main2(2);
    // The series picks the folder. Id 4 is registered just as a main model and id 2 just as a
    // daily one, so the crossed pairs below must fail and not find the other series' template.
    main4.series_type = main2.series_type = SeriesType::Main;
    daily2.series_type = daily4.series_type = SeriesType::Daily;
    EXPECT_NE(refs.GetCharacterModel(3), nullptr);
    EXPECT_NE(ReferenceManager::GetCollectionModel(main4), nullptr);
    EXPECT_NE(ReferenceManager::GetCollectionModel(daily2), nullptr);
    EXPECT_TRUE(Logged(LogLevel::Error).empty());

    EXPECT_EQ(refs.GetCharacterModel(9), nullptr);
    EXPECT_EQ(ReferenceManager::GetCollectionModel(daily4), nullptr);
    EXPECT_EQ(ReferenceManager::GetCollectionModel(main2), nullptr);
    // Looks for each message within the log instead of comparing the whole, so other error lines
    // may stand beside them.
    const auto errors = Logged(LogLevel::Error);
    for (const char* expected : {"Character model not exist 9", "collection not exist 4", "collection not exist 2"})
        EXPECT_NE(std::find(errors.begin(), errors.end(), expected), errors.end()) << expected;
}

TEST_F(ReferenceManagerTest, ACollectionsSawMaterialIsClampedIntoTheListWithTheIndexLogged) {
    auto woodRaw = PutMaterial("Materials/Saw/WoodRaw");
    auto metalRaw = PutMaterial("Materials/Saw/MetalRaw");
    auto metalFade = PutMaterial("Materials/Saw/MetalFade");
    ReferenceManager& refs = PlaceManager(R"({"sawMaterialData": [
        {"sawColor": [0.6, 0.4, 0.2, 1], "rawMaterial": "Materials/Saw/WoodRaw"},
        {"sawColor": [0.7, 0.7, 0.8, 1], "rawMaterial": "Materials/Saw/MetalRaw", "fadeMaterial": "Materials/Saw/MetalFade"}]})");

    CollectionData wood(1), gold(2);
    wood.material_id = SawMaterialType::wood;
    // Gold stands for index 2 in a list that ends at index 1, which is what makes the lookup below
    // clamp and log.
    gold.material_id = SawMaterialType::gold;
    auto woodSet = wood.GetSawMaterialData();
    ASSERT_NE(woodSet, nullptr);
    EXPECT_EQ(woodSet->rawMaterial, woodRaw);
    EXPECT_EQ(woodSet->sawColor, (Color{0.6f, 0.4f, 0.2f, 1}));
    EXPECT_TRUE(Logged(LogLevel::Error).empty());

    auto goldSet = gold.GetSawMaterialData();  // only two sets: the last one
    ASSERT_NE(goldSet, nullptr);
    EXPECT_EQ(goldSet->rawMaterial, metalRaw);
    EXPECT_EQ(goldSet->fadeMaterial, metalFade);
    EXPECT_EQ(Logged(LogLevel::Error), (std::vector<std::string>{"Error: array out of bound, index 2"}));

    // Asked directly, the manager does not clamp: metal finds the set at index 1, the same one
    // gold was given above, while gold finds none.
    EXPECT_EQ(refs.GetSawMaterial(SawMaterialType::metal), goldSet);
    EXPECT_EQ(refs.GetSawMaterial(SawMaterialType::gold), nullptr);
}

TEST_F(ReferenceManagerTest, WithoutSawMaterialSetsThereIsNoMaterial) {
    CollectionData wood(1);
    EXPECT_EQ(wood.GetSawMaterialData(), nullptr);  // no reference manager
    PlaceManager("{}");
    // Leaves out whatever was logged before, so the error below belongs to the call with an empty
    // list.
    MarkLog();
    EXPECT_EQ(wood.GetSawMaterialData(), nullptr);
    EXPECT_EQ(Logged(LogLevel::Error), (std::vector<std::string>{"Error: array out of bound, index 0"}));
}

TEST_F(ReferenceManagerTest, ALaterCopyDestroysItself) {
    ReferenceManager& first = PlaceManager("{}");
    ReferenceManager& copy = PlaceManager("{}");
    // Taken while the copy still exists, since the reference itself must not be used once the
    // object is gone.
    Ref<GameObject> copyObject(&copy.gameObject());
    world.Frame();
    // The first manager has to outlive the removal of the screen objects, and the static instance
    // must still point to it and not to the copy.
    world.DestroyScreenObjects();
    EXPECT_EQ(ReferenceManager::instance.Get(), &first);
    EXPECT_TRUE(first.IsAlive());
    EXPECT_FALSE(copyObject);  // destroyed
}

}  // namespace
}  // namespace nf::test
