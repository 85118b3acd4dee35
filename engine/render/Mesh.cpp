/*
 * Keeps a mesh's vertex streams, submesh index lists and bounds together, and converts them to and
 * from JSON. The setters replace one stream at a time and bump the version, with positions and
 * indices going through the Swap methods. Nothing there checks the streams against each other, so
 * the geometry methods must cope with indices that have no vertex. FromJson is stricter: it
 * validates counts and index ranges, fills the members directly, then derives the bounds and any
 * absent normals.
 */
#include "engine/render/Mesh.h"

#include <atomic>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/AssetLoader.h"
#include "engine/core/Resources.h"

namespace nf {

namespace {
// The atomic counter gives meshes created on different threads distinct ids, and starting at 1
// means 0 is never handed out.
uint64_t NextMeshId() {
    static std::atomic<uint64_t> next{1};
    return next++;
}

using json = nlohmann::json;

// Reads a flat number array of groups of `width` floats; false with `error` naming the element.
bool ReadFloats(const json& j, const std::string& key, std::size_t width, std::vector<float>& out, std::string& error) {
    const json& a = j.at(key);
    if (!a.is_array()) {
        error = key + ": expected an array";
        return false;
    }
    if (a.size() % width != 0) {
        error = key + ": length " + std::to_string(a.size()) + " is not a multiple of " + std::to_string(width);
        return false;
    }
    out.reserve(a.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (!a[i].is_number()) {
            error = key + "[" + std::to_string(i) + "]: expected a number";
            return false;
        }
        out.push_back(a[i].get<float>());
    }
    return true;
}

// Checks each index against vertexCount before narrowing it to uint32_t. With 4 vertices, 3 passes
// while 4, -1 and 1.0 are refused; with no vertices, every index is refused.
bool ReadIndices(const json& a, const std::string& where, std::size_t vertexCount, std::vector<uint32_t>& out,
                 std::string& error) {
    if (!a.is_array()) {
        error = where + ": expected an array";
        return false;
    }
    out.reserve(a.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        const json& v = a[i];
        if (!v.is_number_integer() || v.get<int64_t>() < 0 || static_cast<std::size_t>(v.get<int64_t>()) >= vertexCount) {
            error = where + "[" + std::to_string(i) + "]: expected a vertex index below " + std::to_string(vertexCount);
            return false;
        }
        out.push_back(static_cast<uint32_t>(v.get<int64_t>()));
    }
    return true;
}

// Packs N consecutive floats into each V: with N = 3, f[5] becomes out[1][2]. Leftover floats
// would be dropped, so callers pass lengths ReadFloats has checked.
template <class V, std::size_t N>
std::vector<V> Group(const std::vector<float>& f) {
    std::vector<V> out(f.size() / N);
    for (std::size_t i = 0; i < out.size(); ++i)
        for (std::size_t k = 0; k < N; ++k) out[i][static_cast<int>(k)] = f[i * N + k];
    return out;
}
}  // namespace

Mesh::Mesh() : m_Id(NextMeshId()) {}

// The copy gets a fresh id and starts again at version 1, so it counts as a separate mesh; it
// keeps the name but not the resourcePath.
Mesh::Mesh(const Mesh& o)
    : name(o.name),
      m_Id(NextMeshId()),
      m_Vertices(o.m_Vertices),
      m_Normals(o.m_Normals),
      m_Uv(o.m_Uv),
      m_Colors(o.m_Colors),
      m_SubMeshes(o.m_SubMeshes),
      m_Bounds(o.m_Bounds) {}

// The by-value parameter receives the old list from the swap and frees it on return.
void Mesh::SetVertices(std::vector<Vector3> vertices) { SwapVertices(vertices); }

void Mesh::SetNormals(std::vector<Vector3> normals) {
    m_Normals = std::move(normals);
    MarkChanged();
}

void Mesh::SetUVs(std::vector<Vector2> uv) {
    m_Uv = std::move(uv);
    MarkChanged();
}

void Mesh::SetColors(std::vector<Color> colors) {
    m_Colors = std::move(colors);
    MarkChanged();
}

void Mesh::SetIndices(std::vector<uint32_t> indices, MeshTopology topology, int subMesh) {
    SwapIndices(indices, topology, subMesh);
}

// Bounds follow at once, but normals, UVs and colours keep their old lengths until they are set
// again.
void Mesh::SwapVertices(std::vector<Vector3>& vertices) {
    m_Vertices.swap(vertices);
    RecalculateBounds();
    MarkChanged();
}

// A negative submesh changes nothing, not even the caller's buffer. An index past the end grows
// the list: submesh 2 on a mesh with one submesh adds slots 1 and 2, and slot 1 stays an empty
// triangle list. Index values are stored unchecked.
void Mesh::SwapIndices(std::vector<uint32_t>& indices, MeshTopology topology, int subMesh) {
    if (subMesh < 0) return;
    if (static_cast<std::size_t>(subMesh) >= m_SubMeshes.size()) m_SubMeshes.resize(static_cast<std::size_t>(subMesh) + 1);
    SubMesh& target = m_SubMeshes[static_cast<std::size_t>(subMesh)];
    target.topology = topology;
    target.indices.swap(indices);
    MarkChanged();
}

std::vector<uint32_t> Mesh::GetTriangles() const {
    std::vector<uint32_t> out;
    for (const SubMesh& s : m_SubMeshes)
        if (s.topology == MeshTopology::Triangles) out.insert(out.end(), s.indices.begin(), s.indices.end());
    return out;
}

// Divides per submesh so leftovers are not pooled: lists of 4 and 5 indices give 1 + 1 = 2, not 9
// / 3 = 3.
int Mesh::triangleCount() const {
    std::size_t n = 0;
    for (const SubMesh& s : m_SubMeshes)
        if (s.topology == MeshTopology::Triangles) n += s.indices.size() / 3;
    return static_cast<int>(n);
}

void Mesh::RecalculateBounds() {
    if (m_Vertices.empty()) {
        m_Bounds = Bounds();
        return;
    }
    Vector3 lo = m_Vertices.front(), hi = lo;
    for (const Vector3& v : m_Vertices) {
        lo = glm::min(lo, v);
        hi = glm::max(hi, v);
    }
    m_Bounds = Bounds::FromMinMax(lo, hi);
}

// Sums the unnormalised face cross products at each corner, then normalises. The length of a cross
// product is twice the triangle's area, so a face of area 3 pulls three times as hard as one of
// area 1.
void Mesh::RecalculateNormals() {
    std::vector<Vector3> n(m_Vertices.size(), Vector3(0));
    for (const SubMesh& s : m_SubMeshes) {
        if (s.topology != MeshTopology::Triangles) continue;
        // Written as t + 2 < size because size() - 2 would wrap around for an empty list; one or
        // two trailing indices are skipped.
        for (std::size_t t = 0; t + 2 < s.indices.size(); t += 3) {
            uint32_t a = s.indices[t], b = s.indices[t + 1], c = s.indices[t + 2];
            // SwapIndices accepts any index, so this guards against reading and writing past the
            // vertex list.
            if (a >= n.size() || b >= n.size() || c >= n.size()) continue;
            Vector3 face = glm::cross(m_Vertices[b] - m_Vertices[a], m_Vertices[c] - m_Vertices[a]);
            n[a] += face;
            n[b] += face;
            n[c] += face;
        }
    }
    for (Vector3& v : n) {
        float len = glm::length(v);
        // A vertex in no triangle, or whose faces cancel out, has length 0 and gets +y instead of
        // a division by zero.
        v = len > 0 ? v / len : Vector3(0, 1, 0);
    }
    m_Normals = std::move(n);
    MarkChanged();
}

void Mesh::Clear() {
    m_Vertices.clear();
    m_Normals.clear();
    m_Uv.clear();
    m_Colors.clear();
    m_SubMeshes.clear();
    m_Bounds = Bounds();
    MarkChanged();
}

// Parses into a new mesh and returns it only when every step succeeds, so a failure never exposes
// a partial mesh. Vertices must be read first because the other streams and the indices are
// checked against their count.
std::shared_ptr<Mesh> Mesh::FromJson(const json& j, std::string& error) {
    if (!j.is_object()) {
        error = "expected a JSON object";
        return nullptr;
    }
    if (!j.contains("vertices")) {
        error = "vertices: missing";
        return nullptr;
    }
    auto mesh = std::make_shared<Mesh>();
    std::vector<float> f;
    if (!ReadFloats(j, "vertices", 3, f, error)) return nullptr;
    mesh->m_Vertices = Group<Vector3, 3>(f);
    const std::size_t count = mesh->m_Vertices.size();
    // An absent key counts as success. A present one must match the vertex count: 4 vertices with
    // 6 uv floats make 3 entries and fail, and so does an empty array unless there are no
    // vertices.
    auto readPerVertex = [&](const char* key, std::size_t width, auto assign) {
        if (!j.contains(key)) return true;
        std::vector<float> g;
        if (!ReadFloats(j, key, width, g, error)) return false;
        if (g.size() / width != count) {
            error = std::string(key) + ": " + std::to_string(g.size() / width) + " entries for " + std::to_string(count) +
                    " vertices";
            return false;
        }
        assign(g);
        return true;
    };
    if (!readPerVertex("normals", 3, [&](auto& g) { mesh->m_Normals = Group<Vector3, 3>(g); }) ||
        !readPerVertex("uv", 2, [&](auto& g) { mesh->m_Uv = Group<Vector2, 2>(g); }) ||
        !readPerVertex("colors", 4, [&](auto& g) {
            for (auto& v : Group<Vector4, 4>(g)) mesh->m_Colors.push_back(Color(v.x, v.y, v.z, v.w));
        }))
        return nullptr;

    // "subMeshes" wins when both keys are present; with neither, the mesh has no index lists.
    if (j.contains("subMeshes")) {
        const json& subs = j["subMeshes"];
        if (!subs.is_array()) {
            error = "subMeshes: expected an array";
            return nullptr;
        }
        for (std::size_t s = 0; s < subs.size(); ++s) {
            std::string where = "subMeshes[" + std::to_string(s) + "]";
            const json& sub = subs[s];
            if (!sub.is_object() || !sub.contains("indices")) {
                error = where + ": expected an object with \"indices\"";
                return nullptr;
            }
            SubMesh m;
            std::string topology = sub.value("topology", std::string("triangles"));
            if (topology == "lines")
                m.topology = MeshTopology::Lines;
            else if (topology != "triangles") {
                error = where + ".topology: unknown topology \"" + topology + "\"";
                return nullptr;
            }
            if (!ReadIndices(sub["indices"], where + ".indices", count, m.indices, error)) return nullptr;
            std::size_t group = m.topology == MeshTopology::Lines ? 2 : 3;
            if (m.indices.size() % group != 0) {
                error = where + ".indices: length is not a multiple of " + std::to_string(group);
                return nullptr;
            }
            mesh->m_SubMeshes.push_back(std::move(m));
        }
    } else if (j.contains("triangles")) {
        SubMesh m;
        if (!ReadIndices(j["triangles"], "triangles", count, m.indices, error)) return nullptr;
        if (m.indices.size() % 3 != 0) {
            error = "triangles: length is not a multiple of 3";
            return nullptr;
        }
        mesh->m_SubMeshes.push_back(std::move(m));
    }
    mesh->RecalculateBounds();
    // Comes after the index lists are stored, since the normals are built from their triangles.
    if (mesh->m_Normals.empty()) mesh->RecalculateNormals();
    return mesh;
}

// Empty optional streams are omitted, and a list read from "triangles" is written back as a
// submesh, a form FromJson also accepts.
json Mesh::ToJson() const {
    json j;
    auto flat = [](const auto& list, int width) {
        json a = json::array();
        for (const auto& v : list)
            for (int k = 0; k < width; ++k) a.push_back(v[k]);
        return a;
    };
    j["vertices"] = flat(m_Vertices, 3);
    if (!m_Normals.empty()) j["normals"] = flat(m_Normals, 3);
    if (!m_Uv.empty()) j["uv"] = flat(m_Uv, 2);
    if (!m_Colors.empty()) {
        json a = json::array();
        for (const Color& c : m_Colors) a.insert(a.end(), {c.r, c.g, c.b, c.a});
        j["colors"] = a;
    }
    json subs = json::array();
    for (const SubMesh& s : m_SubMeshes)
        subs.push_back({{"topology", s.topology == MeshTopology::Lines ? "lines" : "triangles"}, {"indices", s.indices}});
    j["subMeshes"] = subs;
    return j;
}

void Mesh::RegisterLoader() {
    AssetLoader::Register<Mesh>({".json"}, [](const AssetFile& asset, std::string& error) {
        std::shared_ptr<Mesh> mesh;
        if (auto j = asset.Json(error)) mesh = FromJson(*j, error);
        if (mesh) mesh->name = mesh->resourcePath = asset.path;
        return mesh;
    });
}

}  // namespace nf
