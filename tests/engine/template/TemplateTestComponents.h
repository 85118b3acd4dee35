/*
 * Defines the components that the template tests load, place and write back. Each one lists its
 * members in Fields under the names used in the JSON, and that one method takes a visitor, so a
 * member missing from it is invisible to templates. The member initialisers matter too, since
 * tests rely on them for fields that a template leaves out.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

// Small components exercising every kind of field and the placement lifecycle.
namespace nf::test {

// Has no EnumNames specialisation, so templates hold its number. The values skip 1.
enum class Mood { Calm = 0, Angry = 2 };

// An enumeration whose values templates may write by name.
enum class Shape { Round = 0, Square = 1, Star = 2 };

}  // namespace nf::test

// Has to follow Shape and precede the first use of its names, which is why the namespace is closed
// and reopened around it.
template <>
struct nf::EnumNames<nf::test::Shape> {
    // The position is the value: "Star" is at index 2 and Shape::Star is 2. Keep both in the same
    // order.
    static constexpr const char* names[] = {"Round", "Square", "Star"};
};

namespace nf::test {

class Badge : public Component {
    NF_COMPONENT(Badge)
public:
    Shape shape = Shape::Round;
    void Fields(FieldVisitor& v) override { v.Field("shape", shape); }
};

class Gauge : public Component {
    NF_COMPONENT(Gauge)
public:
    float level = 0.5f;
    int ticks = 3;
    void Fields(FieldVisitor& v) override {
        v.Field("level", level);
        v.Field("ticks", ticks);
    }
};

// A plain record, not a Component: its Fields is not virtual and is reached through the EveryField
// members that hold it.
struct Waypoint {
    std::string label;
    Vector3 point{0};
    std::vector<int> ids;
    Ref<GameObject> marker;
    void Fields(FieldVisitor& v) {
        v.Field("label", label);
        v.Field("point", point);
        v.Field("ids", ids);
        v.Field("marker", marker);
    }
};

class EveryField : public Component {
    NF_COMPONENT(EveryField)
public:
    bool flag = false;
    int count = 7;
    float speed = 1.5f;
    std::string label = "default";
    Vector2 v2{0};
    Vector3 v3{0};
    Vector4 v4{0};
    // The order is w, x, y, z, so this is the identity rotation.
    Quaternion rotation{1, 0, 0, 0};
    Color tint = Color::White();
    AssetPath texture;
    Mood mood = Mood::Calm;
    Ref<GameObject> target;
    Ref<Gauge> gauge;
    std::vector<int> numbers;
    std::vector<Ref<Gauge>> gauges;
    Waypoint waypoint;
    std::vector<Waypoint> route;
    std::vector<std::vector<float>> grid;

    void Fields(FieldVisitor& v) override {
        v.Field("flag", flag);
        v.Field("count", count);
        v.Field("speed", speed);
        v.Field("label", label);
        v.Field("v2", v2);
        v.Field("v3", v3);
        v.Field("v4", v4);
        v.Field("rotation", rotation);
        v.Field("tint", tint);
        v.Field("texture", texture, "Texture");
        v.Field("mood", mood);
        v.Field("target", target);
        v.Field("gauge", gauge);
        v.Field("numbers", numbers);
        v.Field("gauges", gauges);
        v.Field("waypoint", waypoint);
        v.Field("route", route);
        v.Field("grid", grid);
    }
};

// Records its lifecycle calls in Recorder::events; Awake copies the level of the watched gauge.
class Recorder : public Component {
    NF_COMPONENT(Recorder)
public:
    // Shared by all Recorders and not cleared here, so entries pile up across tests in one
    // process.
    static std::vector<std::string> events;
    std::string id;
    Ref<Gauge> watched;
    // Stays at -1 when watched is empty in Awake.
    float levelSeenInAwake = -1;

    void Fields(FieldVisitor& v) override {
        v.Field("id", id);
        v.Field("watched", watched);
    }
    void OnLoaded() override { events.push_back("loaded " + id); }
    void Awake() override {
        if (watched) levelSeenInAwake = watched->level;
        events.push_back("awake " + id);
    }
    void OnEnable() override { events.push_back("enable " + id); }
};

// Never registered: a tree holding it cannot be written as a template.
class Unregistered : public Component {
    NF_COMPONENT(Unregistered)
};

}  // namespace nf::test
