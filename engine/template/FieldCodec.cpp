/*
 * Converts field values to and from template JSON. Each Decode checks the JSON type before
 * writing, returns an empty string on success or a message on failure, and leaves the target as it
 * was when it fails. Vectors, quaternions and colours share array helpers that encode each
 * component through Encode(float), so numbers look the same wherever they appear. Describe
 * supplies the "got" part of most messages.
 */
#include "engine/template/FieldCodec.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace nf {

namespace {

// Reads N floats from the given address onwards, so a type passed by its first member must store
// its components side by side in file order.
template <int N>
TemplateJson EncodeFloats(const float* values) {
    TemplateJson out = TemplateJson::array();
    for (int i = 0; i < N; ++i) out.push_back(FieldCodec::Encode(values[i]));
    return out;
}

template <int N>
bool AllFinite(const float* values) {
    for (int i = 0; i < N; ++i)
        if (!std::isfinite(values[i])) return false;
    return true;
}

// Reads exactly n numbers into out; out is untouched on error.
std::string DecodeFloats(const TemplateJson& j, float* out, std::size_t n) {
    std::string expected = "expected array of " + std::to_string(n) + " numbers";
    if (!j.is_array() || j.size() != n) return expected + ", got " + FieldCodec::Describe(j);
    // Collects the numbers here first, so a bad later element cannot leave out half written. The
    // array limits n to 4.
    float values[4];
    for (std::size_t i = 0; i < n; ++i) {
        if (!j[i].is_number()) return expected + ", element " + std::to_string(i) + " is " + FieldCodec::Describe(j[i]);
        values[i] = j[i].get<float>();
    }
    for (std::size_t i = 0; i < n; ++i) out[i] = values[i];
    return {};
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Accepts six or eight digits after the '#', in either case; short forms such as "#FFF" fail.
// "#FF8000" gives red 1, green 128 / 255 (about 0.502), blue 0 and, with no alpha digits, alpha 1.
bool DecodeHexColor(const std::string& s, Color& v) {
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return false;
    float channels[4] = {1, 1, 1, 1};
    // Both accepted lengths are odd, so s[i + 1] stays inside the string.
    for (std::size_t i = 1, c = 0; i < s.size(); i += 2, ++c) {
        int hi = HexDigit(s[i]), lo = HexDigit(s[i + 1]);
        if (hi < 0 || lo < 0) return false;
        channels[c] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    v = Color(channels[0], channels[1], channels[2], channels[3]);
    return true;
}

}  // namespace

TemplateJson FieldCodec::Encode(float v) {
    // JSON has no NaN or infinity. The null written instead is refused by Decode, so such a value
    // does not survive a round trip.
    if (!std::isfinite(v)) return nullptr;
    // The shortest decimal that reads back as this float, held as the double nearest to it, so that
    // files say 0.1 rather than 0.100000001490116.
    char buf[32];
    auto written = std::to_chars(buf, buf + sizeof buf, v);
    double shortest = 0;
    auto read = std::from_chars(buf, written.ptr, shortest);
    // Going from text to double to float rounds twice and might land on a neighbouring float; then
    // the exact widened value is written instead.
    if (read.ec == std::errc() && static_cast<float>(shortest) == v) return shortest;
    return static_cast<double>(v);
}

TemplateJson FieldCodec::Encode(const Vector2& v) { return EncodeFloats<2>(&v.x); }
TemplateJson FieldCodec::Encode(const Vector3& v) { return EncodeFloats<3>(&v.x); }
TemplateJson FieldCodec::Encode(const Vector4& v) { return EncodeFloats<4>(&v.x); }
TemplateJson FieldCodec::Encode(const Quaternion& v) {
    // The array fixes the file order as x, y, z, w, whatever order the quaternion keeps in memory.
    const float xyzw[4] = {v.x, v.y, v.z, v.w};
    return EncodeFloats<4>(xyzw);
}
TemplateJson FieldCodec::Encode(const Color& v) { return EncodeFloats<4>(&v.r); }

// Tells callers beforehand whether Encode would have to write null.
bool FieldCodec::IsFinite(float v) { return std::isfinite(v); }
bool FieldCodec::IsFinite(const Vector2& v) { return AllFinite<2>(&v.x); }
bool FieldCodec::IsFinite(const Vector3& v) { return AllFinite<3>(&v.x); }
bool FieldCodec::IsFinite(const Vector4& v) { return AllFinite<4>(&v.x); }
bool FieldCodec::IsFinite(const Quaternion& v) {
    const float xyzw[4] = {v.x, v.y, v.z, v.w};
    return AllFinite<4>(xyzw);
}
bool FieldCodec::IsFinite(const Color& v) { return AllFinite<4>(&v.r); }

std::string FieldCodec::Decode(const TemplateJson& j, bool& v) {
    if (!j.is_boolean()) return "expected boolean, got " + Describe(j);
    v = j.get<bool>();
    return {};
}

// A number with a fraction part is refused even when whole, so 1.0 is not an integer here.
std::string FieldCodec::Decode(const TemplateJson& j, int& v) {
    if (!j.is_number_integer()) return "expected integer, got " + Describe(j);
    // Unsigned values are compared as unsigned, because one above the int64 range could turn
    // negative and slip through. 3000000000 exceeds 2147483647 and is refused.
    bool fits = j.is_number_unsigned()
                    ? j.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())
                    : j.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                          j.get<std::int64_t>() <= std::numeric_limits<int>::max();
    if (!fits) return "integer " + j.dump() + " is out of range";
    v = j.get<int>();
    return {};
}

std::string FieldCodec::Decode(const TemplateJson& j, float& v) {
    if (!j.is_number()) return "expected number, got " + Describe(j);
    double d = j.get<double>();
    // The check is made on the double, since converting a value beyond float's range is undefined;
    // 1e39 is refused. Integers are accepted, so 5 reads as 5.0.
    if (std::abs(d) > std::numeric_limits<float>::max()) return "number " + j.dump() + " is out of range";
    v = static_cast<float>(d);
    return {};
}

std::string FieldCodec::Decode(const TemplateJson& j, std::string& v) {
    if (!j.is_string()) return "expected string, got " + Describe(j);
    v = j.get<std::string>();
    return {};
}

std::string FieldCodec::Decode(const TemplateJson& j, Vector2& v) { return DecodeFloats(j, &v.x, 2); }
std::string FieldCodec::Decode(const TemplateJson& j, Vector3& v) { return DecodeFloats(j, &v.x, 3); }
std::string FieldCodec::Decode(const TemplateJson& j, Vector4& v) { return DecodeFloats(j, &v.x, 4); }

std::string FieldCodec::Decode(const TemplateJson& j, Quaternion& v) {
    float xyzw[4];
    std::string error = DecodeFloats(j, xyzw, 4);
    if (!error.empty()) return error + " [x,y,z,w]";
    // The constructor takes w first, while the file has it last: [0, 0, 0, 1] becomes
    // Quaternion(1, 0, 0, 0), the identity.
    v = Quaternion(xyzw[3], xyzw[0], xyzw[1], xyzw[2]);
    return {};
}

std::string FieldCodec::Decode(const TemplateJson& j, Color& v) {
    const std::string expected = "expected colour [r,g,b,a], [r,g,b], \"#RRGGBB\" or \"#RRGGBBAA\", got ";
    if (j.is_string()) {
        if (DecodeHexColor(j.get<std::string>(), v)) return {};
        // Shows the string itself, as Describe would only say that it is a string.
        return expected + j.dump();
    }
    if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
        // Alpha starts at 1 and stays so when the array has three numbers.
        float rgba[4] = {1, 1, 1, 1};
        // The helper's own message is dropped in favour of the one below, which lists every
        // accepted form.
        if (DecodeFloats(j, rgba, j.size()).empty()) {
            v = Color(rgba[0], rgba[1], rgba[2], rgba[3]);
            return {};
        }
    }
    return expected + Describe(j);
}

std::string FieldCodec::Decode(const TemplateJson& j, AssetPath& v) {
    if (!j.is_string()) return "expected resource path (string), got " + Describe(j);
    v.path = j.get<std::string>();
    return {};
}

std::string FieldCodec::Describe(const TemplateJson& j) {
    if (j.is_array()) return "array of " + std::to_string(j.size());
    // Fractional numbers are shown with their value, so an int field given 1.5 reports "expected
    // integer, got number 1.5". Other values outside arrays give just their type name.
    if (j.is_number_float()) return "number " + j.dump();
    return j.type_name();
}

}  // namespace nf
