/*
 * Gives a test its own world and turns template text into objects in it. Text goes through Parse,
 * then Instantiate, and a ReferenceManager can be placed from its fields alone. Text that does not
 * parse is recorded as a test failure and yields null, so the test function itself keeps running.
 */
#pragma once
#include <memory>
#include <string>

#include "DataTest.h"
#include "data/ReferenceManager.h"
#include "engine/core/World.h"
#include "engine/template/Instantiate.h"
#include "engine/template/Template.h"

namespace nf::test {

// DataTest with a world and helpers to place templates written in the test.
class ReferenceManagerFixture : public DataTest {
protected:
    static std::shared_ptr<Template> Parse(const std::string& text, const std::string& file = "Test.json") {
        auto parsed = Template::ParseText(text, file);
        if (!parsed.ok()) {
            ADD_FAILURE() << parsed.error().message;
            return nullptr;
        }
        return parsed.value();
    }
    GameObject* Place(const std::string& text, Transform* parent = nullptr) {
        auto tmpl = Parse(text);
        return tmpl ? Instantiate(*tmpl, parent, world) : nullptr;
    }
    // Takes a whole JSON object as text, braces included, because it is spliced in as the value of
    // "fields".
    ReferenceManager& PlaceManager(const std::string& fields) {
        GameObject* root = Place(R"({"name": "References", "components": [{"type": "ReferenceManager", "fields": )" +
                                 fields + "}]}");
        return *root->GetComponent<ReferenceManager>();
    }

    World world;
};

}  // namespace nf::test
