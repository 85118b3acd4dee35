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
#include <fstream>
#include <iostream>
#include <limits>
#include <sstream>
#include <string>

#include "engine/core/CommandLine.h"
#include "engine/host/EngineHost.h"
#include "engine/template/TemplateWriter.h"
#include "gameplay/CreateNodesAtVertices.h"
#include "tools/content/authoring/WaypointAuthoring.h"

namespace {

using nf::content::WaypointAuthoring;

// "I,J,..." of corner numbers into `order`.
void ParseOrder(const std::string& text, std::vector<int>& order) {
    std::stringstream list(text);
    std::string item;
    while (std::getline(list, item, ',')) {
        const std::optional<int> index = nf::ParseWholeNumber<int>(item);
        if (!index || *index < 0)
            throw CLI::ValidationError("--order", "'" + text + "' is not corner numbers separated by commas");
        order.push_back(*index);
    }
}

void PrintPoint(const char* label, std::size_t index, const nf::Vector3& p) {
    std::cout << label << " " << index << ": " << p.x << " " << p.y << " " << p.z << "\n";
}

}  // namespace

int main(int argc, char** argv) {
    WaypointAuthoring::Source source;
    WaypointAuthoring::NewWaypoints added;
    added.parent = "WayPoints";
    std::string out;
    std::optional<std::filesystem::path> content;
    std::optional<float> minDistance;
    bool guide = false;
    nf::CommandLine line("nf-waypoints", "The waypoint authoring tool for stage templates.");
    CLI::App& app = line.app();
    line.AddContentOption(content);
    app.require_subcommand(1);
    CLI::App* cornersCommand = app.add_subcommand("corners", "print the mesh's distinct corners");
    CLI::App* writeCommand = app.add_subcommand("write", "write the stage template with a waypoint at every corner");
    for (CLI::App* command : {cornersCommand, writeCommand}) {
        CLI::Option* stage = command->add_option("--stage", source.stage, "the stage template")->type_name("STAGE");
        command->add_option("--object", source.object, "the object in the stage whose mesh is used")
            ->type_name("PATH")
            ->needs(stage);
        command->add_option_function<std::string>(
                   "--min-distance",
                   [&minDistance](const std::string& text) {
                       minDistance = nf::ParseDecimalNumber(text);
                       if (!minDistance || !(*minDistance >= 0))
                           throw CLI::ValidationError("--min-distance", "'" + text + "' is not a distance of 0 or more");
                   },
                   "corners nearer than D count as one (default 0.04)")
            ->type_name("D");
        command->add_flag("--through-child", source.throughChild, "positions through the object's first child");
    }
    CLI::Option* mesh = cornersCommand->add_option("MESH", source.mesh, "a mesh resource, in its own space");
    mesh->excludes(cornersCommand->get_option("--stage"));
    cornersCommand->add_flag("--guide", guide, "also the guide line through every vertex in mesh order");
    writeCommand->get_option("--stage")->required();
    writeCommand->get_option("--object")->required();
    writeCommand->add_option("--out", out, "the stage template to write")->type_name("FILE")->required();
    writeCommand->add_option("--parent", added.parent, "the waypoints' parent (default WayPoints)")->type_name("PATH");
    writeCommand->add_option("--prefab", added.prefab, "the template of each waypoint")->type_name("TEMPLATE");
    writeCommand->add_option_function<std::string>(
             "--order", [&added](const std::string& text) { ParseOrder(text, added.order); },
             "the picked corners first, in this order")
        ->type_name("I,J,...");
    if (const auto exit = nf::CommandLine::Finish(line.Parse(argc, argv))) return *exit;
    if (source.mesh.empty() == source.stage.empty()) {
        std::cerr << "nf-waypoints: give MESH or --stage STAGE --object PATH\n";
        return 2;
    }
    if (minDistance) source.minDistance = *minDistance;
    const std::string command = writeCommand->parsed() ? "write" : "corners";

    nf::EngineHostSettings settings;
    settings.contentDir = content.value_or(NF_CONTENT_DIR);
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
