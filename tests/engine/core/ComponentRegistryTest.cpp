/*
 * Checks that a component registered by macro during static initialisation can be created by its
 * name, and that bad requests are refused. The tests share one registry for the whole process, so
 * the refused registrations also have to leave it as it was.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"

using namespace nf;

namespace {

class RegisteredAtStartup : public Behaviour {
    NF_COMPONENT(RegisteredAtStartup)
public:
    int value = 41;
};
NF_REGISTER_COMPONENT(RegisteredAtStartup)

}  // namespace

TEST(ComponentRegistry, StaticRegistrationCreatesFreshInstancesByName) {
    ASSERT_TRUE(ComponentRegistry::Has("RegisteredAtStartup"));
    auto a = ComponentRegistry::Create("RegisteredAtStartup");
    auto b = ComponentRegistry::Create("RegisteredAtStartup");
    ASSERT_NE(a, nullptr);
    EXPECT_NE(a.get(), b.get());
    EXPECT_STREQ(a->TypeName(), "RegisteredAtStartup");
    // The cast to a reference throws if another type was created. The value 41 shows that the
    // member initialiser ran.
    EXPECT_EQ(dynamic_cast<RegisteredAtStartup&>(*a).value, 41);
    const auto names = ComponentRegistry::TypeNames();
    EXPECT_NE(std::find(names.begin(), names.end(), "RegisteredAtStartup"), names.end());
}

TEST(ComponentRegistry, UnknownNamesAndSecondRegistrationsAreRefused) {
    EXPECT_EQ(ComponentRegistry::Create("NoSuchComponent"), nullptr);
    EXPECT_FALSE(ComponentRegistry::Has("NoSuchComponent"));
    const uint64_t since = Log::NextIndex();
    // This factory returns an empty pointer, so if it replaced the first one, the Create call
    // below would return null.
    EXPECT_FALSE(ComponentRegistry::Register("RegisteredAtStartup", [] { return std::unique_ptr<Component>(); }));
    EXPECT_EQ(Log::LinesSince(since).size(), 1u);
    EXPECT_NE(ComponentRegistry::Create("RegisteredAtStartup"), nullptr);  // the first factory is kept
    // A null factory is refused at registration, and the name stays unknown.
    EXPECT_FALSE(ComponentRegistry::Register("NoFactory", nullptr));
    EXPECT_FALSE(ComponentRegistry::Has("NoFactory"));
}
