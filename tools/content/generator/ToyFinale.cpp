/*
 * Turns a toy's name, size and parts into its finale: an animation clip, a two-state controller,
 * two particle effects and two sounds. Build picks a kind by name or proportions, and that kind's
 * script supplies the motion as a function of time plus events in seconds. Curve samples the
 * motions of the toy and its parts into keys, and StateEvent turns seconds into fractions of the
 * clip. Event arguments are indexes, 0 for the kind's own effect or sound and 1 for the burst or
 * fanfare, so the lists Build returns have to keep that order.
 */
#include "tools/content/generator/ToyFinale.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "engine/render/ParticleSystem.h"
#include "tools/content/generator/ContentPaths.h"
#include "tools/content/generator/JsonNumbers.h"
#include "tools/content/generator/ToySounds.h"
#include "ui/SMB_ForceAnimationEvent.h"

namespace nf::content {

namespace {

constexpr float kPi = 3.14159265f;
constexpr float kTau = 6.28318531f;
// Twenty keys per second: a clip of 4.2 s gets 84 steps and so 85 keys per curve.
constexpr float kKeyStep = 0.05f;  // seconds between sampled keys

float Clamp01(float x) { return std::clamp(x, 0.0f, 1.0f); }
// Clamping first lets callers pass times before or after a phase, which then hold at 0 or 1. The
// slope is zero at both ends, so a movement starts and stops without a jerk.
float Smooth(float x) {
    x = Clamp01(x);
    return x * x * (3 - 2 * x);
}
// 0 outside [a, b], a half sine inside.
float Bump(float t, float a, float b) { return t <= a || t >= b ? 0.0f : std::sin(kPi * (t - a) / (b - a)); }
// Fades in over `in` seconds from the start and out over `out` seconds before `length`.
float Envelope(float t, float length, float in, float out) { return Smooth(t / in) * Smooth((length - t) / out); }
// Eases from 0 to 1 with a steady middle; for spins that must end on whole turns.
float Ramp(float s) {
    s = Clamp01(s);
    // The speed is 1 - cos(kTau * s): zero at both ends and double the average in the middle. A
    // quarter of the way in, the result is only about 0.09, and at the half it is exactly 0.5.
    return s - std::sin(kTau * s) / kTau;
}

// The toy's offset from standing still at one moment. The defaults are the rest pose, which Build
// also uses for the last key of the toy's own curves.
struct Pose {
    Vector3 position{0, 0, 0};
    Vector3 rotation{0, 0, 0};  // Euler degrees
    Vector3 scale{1, 1, 1};
    // Flattens in y and widens in x and z: 0.1 gives 0.9 and 1.06. A negative amount stretches
    // instead. It multiplies, so several squashes and a direct scale change in one pose combine.
    void Squash(float amount) { scale *= Vector3(1 + amount * 0.6f, 1 - amount, 1 + amount * 0.6f); }
};

// Times are seconds from the start of the script; StateEvent divides them by the clip length.
struct Event {
    float time;
    std::string function;
    int argument = -1;  // −1: none
    bool forceOnExit = false;
};

// What one finale kind does: the toy's motion, its events, its sound and its effect.
struct Script {
    float length = 4;
    // Has to depend on the time alone, because Build calls it separately for position, rotation
    // and scale at each key.
    std::function<Pose(float)> motion;
    std::vector<Event> events;
    // The name of the sound that becomes audio clip 0, the one the scripts start with Sound(t, 0).
    std::string sound;
};

using Toy = ToyFinale::Toy;

// The radius of the loop a vehicle drives, which its wheels roll along.
float DriveRadius(const Toy& toy) { return std::max(1.7f, toy.width * 0.4f); }

// Effect 0 is the node made by KindEffect and 1 the one made by BurstEffect, in the order of
// effectRefs.
Event Play(float t, int effect) { return {t, "PlayEffect", effect}; }
// The one event that sets the force-on-exit flag, as a looping effect would otherwise depend on
// this single moment being reached to end.
Event Stop(float t, int effect) { return {t, "StopEffect", effect, true}; }
Event Sound(float t, int clip) { return {t, "PlaySound", clip}; }
Event Shake(float t) { return {t, "ShakeCamera"}; }
// The effect burst and fanfare that close every finale.
void Closing(std::vector<Event>& events, float t) {
    events.push_back(Play(t, 1));
    events.push_back(Sound(t, 1));
}

// A plain, case-sensitive substring test, looser than NamedBy: it also finds the word in the
// middle of a longer one.
bool Has(const std::string& name, const char* word) { return name.find(word) != std::string::npos; }

// `word` is one of the name's words, or ends one of them (Biplane, Sailboat); words part at spaces.
bool NamedBy(const std::string& name, const std::string& word) {
    std::size_t start = 0;
    while (start <= name.size()) {
        // After the last word find returns npos, so end becomes the name's length and start then
        // moves one past it, which ends the loop.
        const std::size_t end = std::min(name.find(' ', start), name.size());
        const std::string w = name.substr(start, end - start);
        // Compares the end of the word only, so "plane" matches "Biplane" but "Car" does not match
        // "Carousel".
        if (w.size() >= word.size() && w.compare(w.size() - word.size(), word.size(), word) == 0) return true;
        start = end + 1;
    }
    return false;
}

// Crouches and trembles until 0.6 s, climbs until 2.2 s, stays up until 2.7 s, comes down by 3.6 s
// and then squashes on landing.
Script Liftoff() {
    Script s{4.2f, nullptr, {}, "Liftoff"};
    s.motion = [](float t) {
        Pose p;
        const float crouch = Bump(t, 0, 0.6f);
        p.Squash(0.1f * crouch);
        // The factor t / 0.6 lets the tremble grow from nothing to its full 0.025 just before the
        // toy leaves the ground.
        if (t < 0.6f) p.position.x = 0.025f * std::sin(90 * t) * t / 0.6f;
        const float up = Clamp01((t - 0.6f) / 1.6f);
        const float down = Clamp01((t - 2.7f) / 0.9f);
        // Both formulas give 12 at 2.7 s, so the switch does not show. Squaring makes the climb
        // speed up, with a height of 3 at its halfway time of 1.4 s, and makes the descent slow
        // down towards the ground.
        p.position.y = t < 2.7f ? 12 * up * up : 12 * (1 - down) * (1 - down);
        // One whole turn, so the toy comes down facing the way it started.
        p.rotation.y = 360 * Smooth(up);
        p.scale.y *= 1 + 0.1f * Bump(t, 0.6f, 1.4f);
        p.Squash(0.12f * Bump(t, 3.6f, 3.85f) - 0.04f * Bump(t, 3.85f, 4.1f));
        return p;
    };
    // These times follow the motion: the effect runs for the climb, starts again for the descent
    // and stops at touchdown, with the second shake just after it. A change to the phases above
    // has to move them too.
    s.events = {Sound(0.05f, 0), Play(0.1f, 0), Shake(0.6f), Stop(2.2f, 0), Play(2.9f, 0), Stop(3.6f, 0), Shake(3.62f)};
    Closing(s.events, 3.7f);
    return s;
}

// Takes off until 0.8 s, flies one circle until 3.6 s and glides back to the start by 4.6 s. Each
// phase begins at the position where the one before it ends.
Script Fly(const Toy& toy) {
    Script s{4.6f, nullptr, {}, "Whoosh"};
    // A toy 3 wide would get a radius of 1.35 and is raised to 1.8, while one 6 wide gets 2.7. The
    // sign f mirrors the path and the turns for toys that face the other way.
    const float radius = std::max(1.8f, toy.width * 0.45f), altitude = 2.0f, f = static_cast<float>(toy.facing);
    s.motion = [=](float t) {
        Pose p;
        if (t < 0.8f) {
            const float e = t / 0.8f;
            p.position = {f * 0.9f * Smooth(e), altitude * e * e, 0};
            p.rotation.z = f * 12 * Bump(e, 0, 1);
        } else if (t < 3.6f) {
            // Runs once from 0 to a full circle. At both ends the sine is 0 and the cosine 1,
            // which puts the toy at f * 0.9 and the cruising altitude, where the take-off stopped
            // and the landing begins.
            const float theta = kTau * (t - 0.8f) / 2.8f;
            p.position = {f * (0.9f + radius * std::sin(theta)), altitude + 0.4f * std::sin(theta), radius * (1 - std::cos(theta))};
            // The yaw turns by the same angle as the path, in degrees, which keeps the nose along
            // the circle.
            p.rotation.y = -f * theta * 180 / kPi;
            p.rotation.x = -f * 25 * Bump(theta, 0, kTau);
        } else {
            const float e = (t - 3.6f) / 1.0f;
            p.position = {f * 0.9f * (1 - Smooth(e)), altitude * (1 - e) * (1 - e), 0};
            // Holds the full turn reached in the circle; going to 0 here would make a sudden step
            // in the sampled rotation.
            p.rotation.y = -f * 360;
            p.rotation.z = -f * 8 * Bump(e, 0, 1);
            p.Squash(0.1f * Bump(t, 4.35f, 4.6f));
        }
        return p;
    };
    s.events = {Sound(0.05f, 0), Play(0.2f, 0), Sound(2.2f, 0), Stop(4.0f, 0), Shake(4.45f)};
    Closing(s.events, 4.5f);
    return s;
}

// Rises for 2 s, hovers until 3 s and sinks to the ground by 4.4 s, swaying all the while.
Script Float(const Toy& toy) {
    Script s{4.6f, nullptr, {}, "Whoosh"};
    const float sway = Has(toy.name, "Kite") ? 2.5f : 1.0f;
    s.motion = [=](float t) {
        Pose p;
        // The 4.6 repeats the script's length and has to change with it, or the sway would not
        // have faded out by the end.
        const float env = Envelope(t, 4.6f, 0.5f, 0.8f);
        p.position.y = t < 3.0f ? 2.4f * Smooth(t / 2.0f) : 2.4f * (1 - Smooth((t - 3.0f) / 1.4f));
        // Sideways sway and tilt have different periods, 2.3 s and 1.7 s, so they drift against
        // each other and the movement looks less mechanical.
        p.position.x = 0.6f * sway * std::sin(kTau * t / 2.3f) * env;
        p.rotation.z = 7 * sway * std::sin(kTau * t / 1.7f) * env;
        p.Squash(0.08f * Bump(t, 4.4f, 4.6f));
        return p;
    };
    s.events = {Play(0.1f, 0), Sound(0.15f, 0), Shake(2.0f), Sound(2.4f, 0), Stop(3.8f, 0)};
    Closing(s.events, 4.4f);
    return s;
}

// Backs up a little until 0.8 s, drives one circle until 4.0 s, then tips and hops to a stop.
Script Drive(const Toy& toy) {
    Script s{4.8f, nullptr, {}, "Engine"};
    const float radius = DriveRadius(toy), f = static_cast<float>(toy.facing);
    s.motion = [=](float t) {
        Pose p;
        // The back-up starts and ends at x = 0, where the circle begins. PartMotion rolls the
        // wheels by the same 0.3 and 0.8 s, so the two have to be changed together.
        if (t < 0.8f) {
            p.position.x = -f * 0.3f * Bump(t, 0, 0.8f);
            p.position.y = 0.02f * std::abs(std::sin(70 * t));
            p.rotation.z = f * 4 * Bump(t, 0, 0.8f);
        } else if (t < 4.0f) {
            const float u = (t - 0.8f) / 3.2f;
            // Half steady and half eased, so the toy sets off at once and is fastest midway: u =
            // 0.25 gives 0.5 * 0.25 + 0.5 * 0.156, about 0.203 of the circle or 73 degrees. The
            // wheels in PartMotion use the same formula.
            const float theta = kTau * (0.5f * u + 0.5f * Smooth(u));
            p.position = {f * radius * std::sin(theta), 0.04f * std::abs(std::sin(14 * t)), radius * (1 - std::cos(theta))};
            p.rotation.y = -f * theta * 180 / kPi;
            p.rotation.x = -f * 6 * std::sin(kPi * u);
        } else {
            p.rotation.y = -f * 360;
            p.rotation.z = -f * 6 * Bump(t, 4.0f, 4.4f);
            p.position.y = 0.06f * Bump(t, 4.35f, 4.6f);
        }
        return p;
    };
    s.events = {Sound(0.05f, 0), Shake(0.1f), Play(0.7f, 0), Stop(4.0f, 0)};
    Closing(s.events, 4.3f);
    return s;
}

// Rocks, rolls and bobs with three different periods, faded at both ends. The second sine is
// shifted by 1 so that the two tilts do not swing in step.
Script Sail(const Toy& toy) {
    Script s{5.0f, nullptr, {}, "Splash"};
    const bool dives = Has(toy.name, "Submarine");
    s.motion = [=](float t) {
        Pose p;
        const float env = Envelope(t, 5.0f, 0.4f, 0.8f);
        p.rotation.z = 11 * std::sin(kTau * t / 1.7f) * env;
        p.rotation.x = 6 * std::sin(kTau * t / 1.25f + 1) * env;
        p.position.y = 0.15f * std::sin(kTau * t / 0.85f) * env;
        // Half a sine over the 5 s length: it drifts 0.7 to one side and is back at 0 by the end.
        p.position.x = 0.7f * std::sin(kPi * t / 5.0f);
        if (dives) {
            const float dive = Clamp01((t - 0.8f) / 3.4f);
            // The factor 1.2 pushes the peak of the half sine past 1, where Smooth clamps it, so
            // the toy stays level at the full depth of 1.4 for a while before it rises.
            p.position.y -= 1.4f * Smooth(Bump(dive, 0, 1) * 1.2f);
            // Replaces the roll set above instead of adding to it. The sine changes sign halfway
            // through the dive, so the tilt goes one way on the descent and the other way on the
            // ascent.
            p.rotation.z = -12 * std::sin(kTau * dive) * env;
        }
        return p;
    };
    s.events = {Play(0.2f, 0), Sound(0.25f, 0), Sound(1.9f, 0), Shake(2.0f), Sound(3.6f, 0), Stop(4.5f, 0)};
    Closing(s.events, 4.6f);
    return s;
}

// One script for four behaviours: a yo-yo drops and climbs, a carousel turns level, a windmill
// turns once with a slight wobble, and other toys spin five times and wobble more.
Script Spin(const Toy& toy) {
    Script s{4.2f, nullptr, {}, "Whirr"};
    const bool yoyo = Has(toy.name, "Yo-yo"), carousel = Has(toy.name, "Carousel"), windmill = Has(toy.name, "Windmill");
    s.motion = [=](float t) {
        Pose p;
        const float env = Envelope(t, 4.2f, 0.4f, 0.8f);
        if (yoyo) {
            // The absolute sine gives two drops in 3.2 s: lowest at 0.8 and 2.4 s, back at the top
            // at 1.6 and 3.2 s. A small hop follows from 3.3 s.
            p.position.y = t < 3.2f ? -2.6f * std::abs(std::sin(kPi * t / 1.6f)) : 0.4f * Bump(t, 3.3f, 3.8f);
            // Four whole turns, finished at the moment the second climb ends. The early return
            // leaves out the upright spin and wobble below.
            p.rotation.z = -1440 * Ramp(t / 3.2f);
            return p;
        }
        // These have to be whole numbers, so that the toy faces forward again when the ramp ends
        // at 4.0 s.
        const float turns = carousel ? 2 : windmill ? 1 : 5;
        p.rotation.y = 360 * turns * Ramp(t / 4.0f);
        if (!carousel) {
            const float wobble = (windmill ? 3.0f : 9.0f) * env;
            p.rotation.x = wobble * std::sin(9 * t);
            // A quarter cycle ahead of the x tilt, so the lean travels round in a circle like that
            // of a spinning top.
            p.rotation.z = wobble * std::sin(9 * t + kPi / 2) * Smooth(t / 0.4f);
        }
        p.position.y = 0.6f * Bump(t, 3.4f, 3.9f);
        p.Squash(0.1f * Bump(t, 3.9f, 4.15f));
        return p;
    };
    s.events = {Sound(0.05f, 0), Play(0.1f, 0), Shake(1.9f), Stop(3.3f, 0)};
    Closing(s.events, 3.9f);
    return s;
}

Script Hop() {
    Script s{3.8f, nullptr, {}, "Boing"};
    struct Jump {
        float start, end, height;
    };
    // Static storage lets the motion use the table without capturing it, and keeps it valid after
    // Hop has returned. The events below read the same table, so motion and sound stay in step.
    static constexpr Jump jumps[] = {{0.25f, 0.95f, 0.7f}, {1.15f, 1.85f, 0.7f}, {2.05f, 3.05f, 1.5f}};
    s.motion = [](float t) {
        Pose p;
        float lean = 1;
        // The jumps do not overlap and Bump is 0 outside its range, so adding them up yields just
        // the jump in progress.
        for (const Jump& j : jumps) {
            const float air = Bump(t, j.start, j.end);
            p.position.y += j.height * air;
            p.rotation.z += lean * 8 * air;
            p.scale.y *= 1 + 0.06f * air;
            // Squashes for 0.18 s before each take-off and again after each landing. Between the
            // first two jumps, from 0.95 to 1.15 s, the landing and the next crouch overlap and
            // the toy stays low.
            p.Squash(0.12f * (Bump(t, j.start - 0.18f, j.start) + Bump(t, j.end, j.end + 0.18f)));
            lean = -lean;
        }
        // One turn over the third and highest jump; these times repeat its start and its length of
        // 1 s.
        p.rotation.y = 360 * Smooth((t - 2.05f) / 1.0f);
        return p;
    };
    // The sound leads the take-off by 0.03 s, and the effect runs for 0.15 s from each landing.
    for (const Jump& j : jumps) {
        s.events.push_back(Sound(j.start - 0.03f, 0));
        s.events.push_back(Play(j.end, 0));
        s.events.push_back(Stop(j.end + 0.15f, 0));
    }
    // The end of the last jump; unlike the events in the loop it does not follow the table by
    // itself.
    s.events.push_back(Shake(3.05f));
    Closing(s.events, 3.25f);
    return s;
}

Script Rock() {
    Script s{4.2f, nullptr, {}, "Knock"};
    s.motion = [](float t) {
        Pose p;
        const float env = Envelope(t, 4.2f, 0.3f, 0.7f);
        p.rotation.z = 15 * std::sin(kTau * t / 1.05f) * env;
        p.position.y = 0.05f * std::abs(std::sin(kTau * t / 1.05f)) * env;
        return p;
    };
    s.events = {Play(0.3f, 0)};
    // The rocking has a period of 1.05 s, so it reaches an extreme every 0.525 s, first at about
    // 0.26 s. The six knocks fall on those extremes, the last at 2.885 s.
    for (int k = 0; k < 6; ++k) s.events.push_back(Sound(0.26f + 0.525f * static_cast<float>(k), 0));
    s.events.push_back(Shake(1.6f));
    s.events.push_back(Stop(3.6f, 0));
    Closing(s.events, 3.9f);
    return s;
}

// Swells on each beat of a steady pulse, two beats per second from 0.25 to 3.75 s, while tilting
// from side to side and hopping twice.
Script Music() {
    Script s{4.0f, nullptr, {}, "Melody"};
    s.motion = [](float t) {
        Pose p;
        float beat = -1;
        // Leaves the latest beat that has already begun, or -1 before the first one, when there is
        // no swell.
        for (int k = 0; k < 8; ++k)
            if (const float b = 0.25f + 0.5f * static_cast<float>(k); b <= t) beat = b;
        // Each beat jumps to 9 percent and fades to about 3 percent after 0.12 s. The last factor
        // takes the swell to 0 by the end of the clip, only 0.25 s after the final beat.
        const float pulse = beat < 0 ? 0 : 0.09f * std::exp(-(t - beat) / 0.12f) * Smooth((4.0f - t) / 0.2f);
        p.scale *= 1 + pulse;
        p.rotation.z = 6 * std::sin(kTau * t / 2.0f) * Envelope(t, 4.0f, 0.3f, 0.5f);
        p.position.y = 0.35f * (Bump(t, 1.75f, 2.1f) + Bump(t, 3.25f, 3.6f));
        return p;
    };
    s.events = {Sound(0.05f, 0), Play(0.1f, 0), Shake(3.55f), Stop(3.6f, 0)};
    Closing(s.events, 3.6f);
    return s;
}

// Lifts off, turns once between 0.4 and 2.6 s, swells as the burst goes off, and settles by 3.5 s.
Script Shine(const Toy& toy) {
    Script s{3.8f, nullptr, {}, "Shimmer"};
    const bool shaken = Has(toy.name, "Snow Globe");
    s.motion = [=](float t) {
        Pose p;
        p.position.y = t < 2.9f ? 0.55f * Smooth(t / 0.8f) : 0.55f * (1 - Smooth((t - 2.9f) / 0.6f));
        p.rotation.y = 360 * Smooth((t - 0.4f) / 2.2f);
        p.scale *= 1 + 0.14f * Bump(t, 2.55f, 3.0f);
        p.Squash(0.08f * Bump(t, 3.5f, 3.75f));
        // A quick shake at 9 cycles per second, over by 1.4 s. It sets the rotation about z, which
        // the other movements here leave alone.
        if (shaken) {
            const float shake = Bump(t, 0.2f, 1.4f);
            p.position.x = 0.12f * std::sin(kTau * 9 * t) * shake;
            p.rotation.z = 5 * std::sin(kTau * 9 * t + 1) * shake;
        }
        return p;
    };
    s.events = {Sound(0.1f, 0), Play(0.2f, 0), Shake(2.6f), Stop(3.3f, 0)};
    // Comes before the effect stops at 3.3 s, so the events are not in time order here; Build
    // sorts them.
    Closing(s.events, 2.65f);
    return s;
}

Script ScriptOf(ToyFinale::Kind kind, const Toy& toy) {
    using K = ToyFinale::Kind;
    switch (kind) {
        case K::Liftoff: return Liftoff();
        case K::Fly: return Fly(toy);
        case K::Float: return Float(toy);
        case K::Drive: return Drive(toy);
        case K::Sail: return Sail(toy);
        case K::Spin: return Spin(toy);
        case K::Hop: return Hop();
        case K::Rock: return Rock();
        case K::Music: return Music();
        // Leaves the switch so that the final return covers this kind, and with it any value
        // without a case.
        case K::Shine: break;
    }
    return Shine(toy);
}

// A moving part's own motion: spins end on whole turns, swings fade in and out.
struct PartTrack {
    // Names the channel that the curve drives: position, rotation or scale.
    const char* property;
    // Gives the part's full value and not an offset from rest, so position and scale tracks have
    // to include the part's own rest values.
    std::function<Vector3(float)> value;
};

// Chooses by the part's name, and the first match wins, so the order of the tests counts. Tests
// with == want the whole name, while Has accepts longer ones such as a name with a side or number
// added. Parts that match nothing get no track and keep still.
std::vector<PartTrack> PartMotion(ToyFinale::Kind kind, const Toy& toy, const Toy::Part& part, float length) {
    using K = ToyFinale::Kind;
    const std::string& n = part.name;
    const Vector3 rest = part.position, scale = part.restScale;
    const float f = static_cast<float>(toy.facing);
    const auto env = [length](float t) { return Envelope(t, length, 0.3f, 0.6f); };
    const auto spin = [length](Vector3 axis, float degreesPerSecond) {
        // Rounds to whole turns and makes at least one: 1080 degrees per second over 4.6 s is 13.8
        // turns and becomes 14. The real speed therefore differs a little from the one asked for.
        const float turns = std::max(1.0f, std::round(degreesPerSecond * length / 360));
        return PartTrack{"rotation", [=](float t) { return axis * (360 * turns * Ramp(t / length)); }};
    };
    // The fade brings the angle to 0 at both ends whatever the frequency, so a swing need not fit
    // a whole number of times into the clip.
    const auto swing = [env](Vector3 axis, float degrees, float hertz) {
        return PartTrack{"rotation", [=](float t) { return axis * (degrees * std::sin(kTau * hertz * t) * env(t)); }};
    };
    // The amount is a fraction of the rest size: 0 leaves the part as it was and 0.25 makes it a
    // quarter larger.
    const auto pulse = [scale](std::function<float(float)> amount) {
        return PartTrack{"scale", [=](float t) { return scale * (1 + amount(t)); }};
    };
    if (Has(n, "Propeller")) return {spin({1, 0, 0}, 1080)};
    if (Has(n, "Rotor")) return {spin({0, 1, 0}, 1080)};
    if (n == "Sails") return {spin({0, 0, -1}, 540)};
    if (Has(n, "Wheel") && kind == K::Drive) {
        // Rolls with the ground covered: the loop's arc plus the short back-up.
        const float radius = std::max(0.1f, part.halfSize.y), loop = DriveRadius(toy) * kTau;
        // The radius is at least 0.1, which keeps flat or tiny wheels from dividing by zero or
        // spinning wildly.
        return {PartTrack{"rotation", [=](float t) {
                              const float u = Clamp01((t - 0.8f) / 3.2f);
                              // A toy 4 wide drives a loop of radius 1.7, about 10.7 long. The
                              // back-up is subtracted, and the min keeps it at 0 once 0.8 s have
                              // passed.
                              const float covered = loop * (0.5f * u + 0.5f * Smooth(u)) - 0.3f * Bump(std::min(t, 0.8f), 0, 0.8f);
                              // Distance over radius is the angle in radians: 10.7 over a wheel
                              // radius of 0.5 gives about 1224 degrees for the whole loop.
                              return Vector3(0, 0, -f * covered / radius * 180 / kPi);
                          }}};
    }
    if (Has(n, "Hands")) return {spin({0, 0, -1}, 360)};
    if (Has(n, "Dancer") || Has(n, "Star") || Has(n, "Jewel") || Has(n, "Snowflake") || Has(n, "Gem")) return {spin({0, 1, 0}, 300)};
    if (Has(n, "Crank")) return {spin({0, 0, -1}, 240)};
    if (Has(n, "Flag") || Has(n, "Pennant")) return {swing({0, 1, 0}, 25, 2.5f)};
    if (Has(n, "Tail")) return {swing({0, 0, 1}, 12, 2.0f)};
    // Wings beat more than twice as wide when the toy itself flies.
    if (n == "Wing" || Has(n, "Flipper")) return {swing({1, 0, 0}, kind == K::Fly ? 28.0f : 12.0f, 3.0f)};
    if (n == "Head") return {swing({0, 0, 1}, 7, 1.6f)};
    if (n == "Ear") return {swing({0, 0, 1}, 10, 3.0f)};
    if (n == "Trunk") return {swing({0, 0, 1}, 12, 1.5f)};
    if (n == "Bell") return {swing({0, 0, 1}, 18, 2.0f)};
    // The absolute sine swings the stick to one side only, with two strokes per second.
    if (n == "Stick") return {PartTrack{"rotation", [](float t) { return Vector3(0, 0, -20 * std::abs(std::sin(kTau * t))); }}};
    // The remainder restarts the pulse every 0.9 s, and Bump is 0 at both ends of that span, so
    // the repeats join without a jump.
    if (n == "Spring") return {pulse([](float t) { return 0.25f * Bump(std::fmod(t, 0.9f), 0, 0.9f); })};
    if (n == "Spout") return {pulse([](float t) { return 0.5f * Bump(t, 1.2f, 2.6f); })};
    if (n == "Flame") return {pulse([env](float t) { return 0.15f * std::sin(kTau * 6 * t) * env(t); })};
    // Peaks at 2.7 s, right after the closing burst of Shine at 2.65 s.
    if (n == "Flash") return {pulse([](float t) { return 0.6f * Bump(t, 2.55f, 2.85f); })};
    // Squaring keeps the sine from going negative, so the part only grows, twice per second.
    if (n == "Lamp Room") return {pulse([env](float t) { return 0.12f * std::pow(std::sin(kTau * t), 2.0f) * env(t); })};
    if (n == "Horse")
        return {PartTrack{"position", [rest, env](float t) { return rest + Vector3(0, 0.25f * std::sin(kTau * t / 1.2f) * env(t), 0); }}};
    return {};
}

TemplateJson Curve(const std::string& path, const char* property, float length, const std::function<Vector3(float)>& value,
                   const Vector3& restValue) {
    TemplateJson keys = TemplateJson::array();
    // The small subtraction absorbs float error: 4.2 / 0.05 could come out slightly above 84, and
    // rounding up would then add a needless extra step.
    const int steps = static_cast<int>(std::ceil(length / kKeyStep - 1e-4f));
    for (int i = 0; i <= steps; ++i) {
        // A length that is no multiple of the key step gets a shorter last step, so the final key
        // still falls exactly on the end.
        const float t = std::min(length, static_cast<float>(i) * kKeyStep);
        // The last key is the rest pose, so the toy stands as before once the finale is over.
        const Vector3 v = i == steps ? restValue : value(t);
        keys.push_back({{"time", JsonNumbers::Round(t, 3)}, {"value", JsonNumbers::Vec(v)}});
    }
    return {{"path", path}, {"property", property}, {"keys", keys}};
}

TemplateJson StateEvent(const Event& e, float length) {
    // Seconds become a fraction of the clip: 3.7 s of 4.2 s is written as 0.881. The length has to
    // be the one the curves were made with.
    TemplateJson json = {{"m_normalizedTime", JsonNumbers::Round(e.time / length, 4)},
                         {"m_FunctionName", e.function},
                         {"m_ForceCallOnExit", e.forceOnExit},
                         {"m_repeatOnLoop", false}};
    using ArgumentType = SMB_ForceAnimationEvent::StateEvent::ArgumentType;
    // Any negative argument means a call without a parameter, as for the camera shake; 0 is a
    // valid index.
    if (e.argument >= 0) {
        json["m_parameterType"] = NodeBuilder::Enum(ArgumentType::intType);
        json["m_intParameter"] = e.argument;
    } else {
        json["m_parameterType"] = NodeBuilder::Enum(ArgumentType::none);
    }
    return json;
}

// Defaults shared by the effects. Playing on awake is off because the clip's PlayEffect events
// start them.
TemplateJson Particles(TemplateJson fields) {
    TemplateJson base = {{"playOnAwake", false},
                         {"simulationSpace", NodeBuilder::Enum(ParticleSimulationSpace::World)},
                         {"material", ContentPaths::kSparkMaterial}};
    // Given fields replace defaults of the same name, which is how the burst gets its own
    // material.
    for (auto& [key, value] : fields.items()) base[key] = value;
    return base;
}

// The kind's own effect (index 0): where it sits and what it looks like.
NodeBuilder KindEffect(ToyFinale::Kind kind, const Toy& toy) {
    using K = ToyFinale::Kind;
    const float f = static_cast<float>(toy.facing);
    NodeBuilder node("Effect");
    switch (kind) {
        case K::Liftoff:
        case K::Float:
            // Liftoff places the effect close to the ground, while Float raises it to 35 percent
            // of the toy's height.
            node.Position({0, kind == K::Liftoff ? 0.05f : toy.height * 0.35f, 0}).Rotation({90, 0, 0});
            node.Component("ParticleSystem", Particles({{"startLifetime", {0.3, 0.7}}, {"startSpeed", {3, 6}}, {"startSize", {0.35, 0.7}},
                                                         {"startColor", JsonNumbers::Rgba({1, 0.72f, 0.2f, 1})},
                                                         {"endColor", JsonNumbers::Rgba({0.9f, 0.25f, 0.1f, 0})}, {"endSize", 2.2},
                                                         {"rateOverTime", kind == K::Liftoff ? 90 : 25}, {"shape", NodeBuilder::Enum(ParticleShape::Cone)}, {"shapeAngle", 14},
                                                         {"shapeRadius", std::min(0.4f, toy.width * 0.15f)}}));
            break;
        case K::Fly:
            // Half a width against the facing direction puts the trail at the tail.
            node.Position({-f * toy.width * 0.5f, toy.height * 0.5f, 0});
            node.Component("ParticleSystem", Particles({{"startLifetime", {0.5, 0.9}}, {"startSpeed", {0.1, 0.4}}, {"startSize", {0.25, 0.45}},
                                                         {"startColor", JsonNumbers::Rgba({1, 1, 1, 0.8f})},
                                                         {"endColor", JsonNumbers::Rgba({1, 1, 1, 0})}, {"endSize", 1.8},
                                                         {"rateOverTime", 40}, {"shape", NodeBuilder::Enum(ParticleShape::Point)}}));
            break;
        case K::Drive: {
            // The rear end serves as the fallback; a chimney or exhaust moves the effect to the
            // top of that part. If there are several, the last one in the list wins.
            Vector3 at(-f * toy.width * 0.5f, 0.15f, 0);
            for (const Toy::Part& p : toy.parts)
                if (p.name == "Chimney" || p.name == "Exhaust") at = p.position + Vector3(0, p.halfSize.y, 0);
            node.Position(at).Rotation({-90, 0, 0});
            node.Component("ParticleSystem", Particles({{"startLifetime", {0.6, 1.1}}, {"startSpeed", {0.6, 1.4}}, {"startSize", {0.3, 0.55}},
                                                         {"startColor", JsonNumbers::Rgba({0.85f, 0.8f, 0.72f, 0.8f})},
                                                         {"endColor", JsonNumbers::Rgba({1, 1, 1, 0})}, {"endSize", 2.5},
                                                         {"gravityModifier", -0.05}, {"rateOverTime", 30}, {"shape", NodeBuilder::Enum(ParticleShape::Cone)},
                                                         {"shapeAngle", 20}, {"shapeRadius", 0.1}}));
            break;
        }
        case K::Sail:
            node.Position({0, 0.05f, 0}).Rotation({-90, 0, 0});
            node.Component("ParticleSystem", Particles({{"startLifetime", {0.5, 0.9}}, {"startSpeed", {2.5, 4.5}}, {"startSize", {0.12, 0.25}},
                                                         {"startColor", JsonNumbers::Rgba({0.55f, 0.8f, 1, 0.9f})},
                                                         {"endColor", JsonNumbers::Rgba({1, 1, 1, 0})}, {"endSize", 0.6},
                                                         {"gravityModifier", 0.9}, {"rateOverTime", 45}, {"shape", NodeBuilder::Enum(ParticleShape::Cone)},
                                                         {"shapeAngle", 35}, {"shapeRadius", toy.width * 0.4f}}));
            break;
        case K::Music:
            node.Position({0, toy.height, 0}).Rotation({-90, 0, 0});
            node.Component("ParticleSystem", Particles({{"startLifetime", {1.0, 1.6}}, {"startSpeed", {0.8, 1.6}}, {"startSize", {0.25, 0.4}},
                                                         {"startColor", JsonNumbers::Rgba({1, 0.45f, 0.75f, 1})},
                                                         {"endColor", JsonNumbers::Rgba({0.5f, 0.6f, 1, 0})}, {"endSize", 0.8},
                                                         {"gravityModifier", -0.05}, {"rateOverTime", 10}, {"shape", NodeBuilder::Enum(ParticleShape::Cone)},
                                                         {"shapeAngle", 40}, {"shapeRadius", 0.3}}));
            break;
        case K::Spin:
        case K::Hop:
        case K::Rock:
            // Hop plays this for only 0.15 s per landing, so the rate of 80 yields about 12
            // particles each time. Spin keeps it running for seconds and gets by with 35.
            node.Position({0, 0.05f, 0}).Rotation({-90, 0, 0});
            node.Component("ParticleSystem", Particles({{"startLifetime", {0.4, 0.8}}, {"startSpeed", {0.8, 1.8}}, {"startSize", {0.25, 0.5}},
                                                         {"startColor", JsonNumbers::Rgba({0.95f, 0.88f, 0.75f, 0.85f})},
                                                         {"endColor", JsonNumbers::Rgba({1, 1, 1, 0})}, {"endSize", 2.0},
                                                         {"rateOverTime", kind == K::Spin ? 35 : 80}, {"shape", NodeBuilder::Enum(ParticleShape::Cone)},
                                                         {"shapeAngle", 80}, {"shapeRadius", toy.width * 0.35f}}));
            break;
        case K::Shine:
            node.Position({0, toy.height * 0.5f, 0});
            node.Component("ParticleSystem", Particles({{"startLifetime", {0.4, 0.8}}, {"startSpeed", {0.2, 0.6}}, {"startSize", {0.15, 0.35}},
                                                         {"startColor", JsonNumbers::Rgba({1, 0.95f, 0.7f, 1})},
                                                         {"endColor", JsonNumbers::Rgba({1, 1, 1, 0})}, {"endSize", 0.2},
                                                         {"rateOverTime", 30}, {"shape", NodeBuilder::Enum(ParticleShape::Sphere)},
                                                         {"shapeRadius", std::max(toy.width, toy.height) * 0.5f}}));
            break;
    }
    return node;
}

// The closing effect: it does not loop and emits nothing over time, but releases all 70 particles
// at once, from 60 percent of the toy's height.
NodeBuilder BurstEffect(const Toy& toy) {
    NodeBuilder node("Burst");
    node.Position({0, toy.height * 0.6f, 0});
    node.Component("ParticleSystem", Particles({{"looping", false}, {"duration", 1.0}, {"startLifetime", {0.9, 1.6}}, {"startSpeed", {3, 6}},
                                                 {"startSize", {0.12, 0.22}}, {"startColor", JsonNumbers::Rgba({1, 0.85f, 0.3f, 1})},
                                                 {"endColor", JsonNumbers::Rgba({1, 0.4f, 0.7f, 0})}, {"endSize", 0.8},
                                                 {"gravityModifier", 0.35}, {"rateOverTime", 0}, {"bursts", {{{"time", 0}, {"count", 70}}}},
                                                 {"shape", NodeBuilder::Enum(ParticleShape::Sphere)}, {"shapeRadius", 0.3}, {"material", ContentPaths::kExplosionMaterial}}));
    return node;
}

}  // namespace

ToyFinale::Kind ToyFinale::KindOf(const std::string& toyName, float width, float height) {
    static const std::vector<std::pair<std::vector<const char*>, Kind>> families = {
        {{"Rocket", "Shuttle"}, Kind::Liftoff},
        {{"plane", "Plane", "Helicopter", "Crane", "Phoenix", "Dragon", "Owl", "Bird"}, Kind::Fly},
        {{"Balloon", "Kite"}, Kind::Float},
        {{"Car", "Truck", "Train", "Tractor", "Bus"}, Kind::Drive},
        {{"boat", "Boat", "Ship", "Submarine", "Whale"}, Kind::Sail},
        {{"Rocking"}, Kind::Rock},
        {{"Top", "Yo-yo", "Carousel", "Windmill"}, Kind::Spin},
        {{"Music", "Drum", "Guitar", "Piano"}, Kind::Music},
        {{"Robot", "Bear", "Dinosaur", "Unicorn", "Penguin", "Elephant", "Giraffe", "Jack-in-the-Box"}, Kind::Hop},
        {{"Lighthouse", "Castle", "Telescope", "Camera", "Clock", "Crown", "Chest", "Trophy", "Globe"}, Kind::Shine},
    };
    // Families are tried from the top and the first hit decides, so a name with words from two
    // families takes the earlier one: a "Rocking Bear" rocks, because Rock comes before Hop.
    for (const auto& [words, kind] : families)
        for (const char* word : words)
            if (NamedBy(toyName, word)) return kind;
    // Unknown toys: tall shapes hop like figures, wide ones drive like vehicles, the rest shine.
    if (height > width * 1.3f) return Kind::Hop;
    // Worked through: 2 wide and 3 high hops, since 3 exceeds 2.6; 4 wide and 2 high drives, since
    // 4 exceeds 3.2; 2 by 2 passes both tests and shines.
    if (width > height * 1.6f) return Kind::Drive;
    return Kind::Shine;
}

const char* ToyFinale::KindName(Kind kind) {
    static const char* names[] = {"liftoff", "fly", "float", "drive", "sail", "spin", "hop", "rock", "music", "shine"};
    // The enum value is the index, so the names have to stay in the order of Kind and grow along
    // with it.
    return names[static_cast<int>(kind)];
}

// The sign multiplies positions and angles in the motions and effects, so -1 mirrors them along x.
int ToyFinale::FacingOf(const std::string& toyName) { return Has(toyName, "Train") ? -1 : 1; }

// Derives everything from one script, so the clip, the event times and the part motions agree on
// one length. The clip itself is only returned; the controller refers to it by the given path.
ToyFinale::Assets ToyFinale::Build(const Toy& toy, const std::string& clipPath) {
    Assets assets;
    assets.kind = KindOf(toy.name, toy.width, toy.height);
    const Script script = ScriptOf(assets.kind, toy);

    TemplateJson curves = TemplateJson::array();
    const Pose rest;
    // The empty path stands for the toy's own object. Capturing the script by reference works
    // because Curve calls the function before it returns.
    curves.push_back(Curve("", "position", script.length, [&](float t) { return script.motion(t).position; }, rest.position));
    curves.push_back(Curve("", "rotation", script.length, [&](float t) { return script.motion(t).rotation; }, rest.rotation));
    curves.push_back(Curve("", "scale", script.length, [&](float t) { return script.motion(t).scale; }, rest.scale));
    for (const Toy::Part& part : toy.parts)
        for (const PartTrack& track : PartMotion(assets.kind, toy, part, script.length)) {
            // A string makes the comparisons below compare text; on the raw pointers they would
            // compare addresses.
            const std::string property = track.property;
            // The value for the last key. Rotation ends at 0, so parts are taken to rest
            // unrotated.
            const Vector3 restValue = property == "position" ? part.position : property == "scale" ? part.restScale : Vector3(0);
            curves.push_back(Curve("SolidParts/" + part.name, track.property, script.length, track.value, restValue));
        }
    assets.clip = {{"length", script.length}, {"wrapMode", "Once"}, {"curves", curves}};

    std::vector<Event> events = script.events;
    // Scripts add their closing events last, even when these come earlier in time. A stable sort
    // also keeps the written order at equal times: in Music, effect 0 stops before effect 1
    // starts, both at 3.6 s.
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) { return a.time < b.time; });
    TemplateJson update = TemplateJson::array();
    for (const Event& e : events) update.push_back(StateEvent(e, script.length));
    // Given the full length as its time, so its fraction is 1; it goes into the exit list and not
    // among the updates.
    const TemplateJson exit = TemplateJson::array({StateEvent({script.length, "OnAnimationEnd"}, script.length)});
    // The trigger isAnim is the only way from idle into the finale.
    const TemplateJson toFinale = {{"to", kFinaleState}, {"conditions", {{{"parameter", "isAnim"}, {"mode", "If"}}}}};
    const TemplateJson idle = {{"name", kIdleState}, {"transitions", TemplateJson::array({toFinale})}};
    const TemplateJson forcedEvents = {{"type", "SMB_ForceAnimationEvent"},
                                       {"fields", {{"OnEnterEvents", TemplateJson::array()}, {"OnUpdateEvents", update}, {"OnExitEvents", exit}}}};
    // Has no condition, only the exit time 1, so the controller goes back to idle when the clip
    // has played through once.
    const TemplateJson toIdle = {{"to", kIdleState}, {"exitTime", 1}};
    const TemplateJson finaleState = {{"name", kFinaleState},
                                      {"clip", clipPath},
                                      {"behaviours", TemplateJson::array({forcedEvents})},
                                      {"transitions", TemplateJson::array({toIdle})}};
    assets.controller = {{"parameters", TemplateJson::array({{{"name", "isAnim"}, {"type", "Trigger"}}})},
                         {"defaultState", kIdleState},
                         {"states", TemplateJson::array({idle, finaleState})}};

    const NodeBuilder effect = KindEffect(assets.kind, toy), burst = BurstEffect(toy);
    assets.effects.Child(effect).Child(burst);
    // The order is the contract with Play and Stop: 0 is the kind's effect and 1 the burst.
    assets.effectRefs = {effect.Ref(), burst.Ref()};
    // The same holds for Sound: 0 is the script's own sound and 1 the fanfare.
    assets.audioClips = {ToySounds::Path(script.sound), ToySounds::Path(ToySounds::kFanfare)};
    return assets;
}

}  // namespace nf::content
