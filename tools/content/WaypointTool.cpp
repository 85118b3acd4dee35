// nf-waypoints: the waypoint authoring tool for stage templates.
//   nf-waypoints corners (MESH | --stage STAGE --object PATH) [--min-distance D] [--through-child] [--guide]
//       prints the mesh's distinct corners (corners nearer than D, default 0.04, count as one); with
//       --guide also the guide line through every vertex in mesh order.
//   nf-waypoints write --stage STAGE --object PATH --out FILE [--parent PATH] [--prefab TEMPLATE]
//       [--order I,J,...] [--min-distance D] [--through-child]
//       writes the stage template to FILE with a waypoint "V<i>" at every corner i under PARENT
//       (default "WayPoints"), the picked corners first in the order given.
// MESH, STAGE and TEMPLATE are resource paths under the content folder (--content DIR, default the
// game's content); PATH is an object path from the stage root.
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "engine/host/EngineHost.h"
#include "engine/template/TemplateWriter.h"
#include "gameplay/CreateNodesAtVertices.h"
#include "tools/content/authoring/WaypointAuthoring.h"

namespace {

using nf::content::WaypointAuthoring;

int Usage() {
    std::cerr << "usage: nf-waypoints corners (MESH | --stage STAGE --object PATH) [--min-distance D] "
                 "[--through-child] [--guide] [--content DIR]\n"
                 "       nf-waypoints write --stage STAGE --object PATH --out FILE [--parent PATH] "
                 "[--prefab TEMPLATE] [--order I,J,...] [--min-distance D] [--through-child] [--content DIR]\n";
    return 2;
}

bool ParseOrder(const std::string& text, std::vector<int>& order) {
    std::stringstream list(text);
    std::string item;
    while (std::getline(list, item, ',')) {
        char* end = nullptr;
        const long index = std::strtol(item.c_str(), &end, 10);
        if (item.empty() || *end != '\0') return false;
        order.push_back(static_cast<int>(index));
    }
    return true;
}

void PrintPoint(const char* label, std::size_t index, const nf::Vector3& p) {
    std::cout << label << " " << index << ": " << p.x << " " << p.y << " " << p.z << "\n";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    const std::string command = argv[1];
    if (command != "corners" && command != "write") return Usage();
    WaypointAuthoring::Source source;
    WaypointAuthoring::NewWaypoints added;
    added.parent = "WayPoints";
    std::string out, content = NF_CONTENT_DIR;
    bool guide = false;
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--stage" && hasValue) source.stage = argv[++i];
        else if (arg == "--object" && hasValue) source.object = argv[++i];
        else if (arg == "--out" && hasValue) out = argv[++i];
        else if (arg == "--parent" && hasValue) added.parent = argv[++i];
        else if (arg == "--prefab" && hasValue) added.prefab = argv[++i];
        else if (arg == "--content" && hasValue) content = argv[++i];
        else if (arg == "--order" && hasValue) {
            if (!ParseOrder(argv[++i], added.order)) {
                std::cerr << "nf-waypoints: --order: expected corner numbers separated by commas\n";
                return 2;
            }
        } else if (arg == "--min-distance" && hasValue) {
            char* end = nullptr;
            source.minDistance = std::strtof(argv[++i], &end);
            if (*end != '\0' || !(source.minDistance >= 0)) {
                std::cerr << "nf-waypoints: --min-distance: expected a distance of 0 or more\n";
                return 2;
            }
        } else if (arg == "--through-child") source.throughChild = true;
        else if (arg == "--guide") guide = true;
        else if (arg.rfind("--", 0) != 0 && source.mesh.empty()) source.mesh = arg;
        else return Usage();
    }
    if (source.mesh.empty() == source.stage.empty()) return Usage();
    if (command == "write" && (source.stage.empty() || out.empty())) return Usage();

    nf::EngineHostSettings settings;
    settings.contentDir = content;
    settings.seed = 1;
    nf::Log::SetConsole(false);
    nf::EngineHost host(std::move(settings));
    WaypointAuthoring authoring(host.world());
    std::string error;
    if (command == "corners") {
        const auto corners = authoring.FindCorners(source, error);
        if (!corners) {
            std::cerr << "nf-waypoints: " << error << "\n";
            return 1;
        }
        for (std::size_t i = 0; i < corners->corners.size(); ++i) PrintPoint("corner", i, corners->corners[i]);
        std::cout << corners->corners.size() << " corners from " << corners->raw.size() << " vertices\n";
        if (guide)
            for (std::size_t i = 0; i < corners->raw.size(); ++i) PrintPoint("guide", i, corners->raw[i]);
        return 0;
    }
    const auto document = authoring.AddWaypoints(source, added, error);
    if (!document) {
        std::cerr << "nf-waypoints: " << error << "\n";
        return 1;
    }
    std::ofstream file(out, std::ios::binary);
    file << nf::TemplateWriter::Format(*document);
    if (!file.flush()) {
        std::cerr << "nf-waypoints: " << out << ": cannot be written\n";
        return 1;
    }
    std::cout << "wrote " << out << "\n";
    return 0;
}
