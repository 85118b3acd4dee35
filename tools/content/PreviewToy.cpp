// nf-toy-preview Main|Daily COLLECTION OUT.png [--view progress|fly|finished|paint|finale] [--parts K]
//                [--seconds S] [--turn DEGREES] [--size WxH]:
// shows one toy in a window, lit and framed, through the real model host, and saves the picture.
//   progress  parts 1..K obtained (default: all but the last), the progress view
//   fly       as progress with part K flying in, S seconds into the flight (default 1)
//   finished  the finished look
//   paint     the paint phase's look: finished look under the spray layer, the left half sprayed
//   finale    the finished view's finale, S seconds in (default 1.5)
// Needs a display (xvfb-run works).
#include <iostream>
#include <limits>
#include <string>

#include "collection/Collection.h"
#include "collection/CounterA.h"
#include "collection/ShowCollectionModel.h"
#include "data/CollectionData.h"
#include "data/CollectionProgress.h"
#include "data/Collections.h"
#include "data/ContentTables.h"
#include "data/SawMaterialData.h"
#include "data/SeriesProgress.h"
#include "data/User.h"
#include "data/UserData.h"
#include "engine/core/CommandLine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/paint/SpherePainter.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/template/Instantiate.h"
#include "tools/content/PreviewWindow.h"
#include "ui/AutoRotate.h"

namespace {

// Runs 60 frames for each second given and cuts off any fraction: 1.5 s is 90 frames, while a
// negative time or one under 1/60 s runs none.
void Frames(nf::DesktopFrontEnd& desktop, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) desktop.Frame();
}

// Sprays the left half of every raw part with a sphere brush, front and back.
void SprayLeftHalf(nf::World& world, nf::Collection& toy) {
    nf::GameObject* brush = world.CreateGameObject("Brush");
    auto* painter = brush->AddComponent<nf::SpherePainter>();
    painter->radius = 0.35f;
    painter->blend = nf::PaintBlend::LowerAlpha;
    for (nf::CounterA* part : toy.SidaParts->GetComponentsInChildren<nf::CounterA>()) {
        const nf::Bounds bounds = part->GetComponent<nf::PaintableTexture>()->bounds();
        // Hits lie 0.2 apart, so a point within the grid is at most about 0.14 from one, well
        // inside the 0.35 radius, and the spray leaves no gaps there. The last column is at most
        // 0.2 left of x = 0, so the brush reaches a little past the middle. A part that starts at
        // x = 0 or beyond adds no hits.
        for (float x = bounds.min().x; x < 0; x += 0.2f)
            for (float y = bounds.min().y; y <= bounds.max().y; y += 0.2f)
                for (const float z : {bounds.min().z, bounds.max().z}) painter->HandleHit({x, y, z}, {0, 0, -1}, false, 1);
    }
}

}  // namespace

// The steps build on each other: options, window and host, content tables, the obtained parts, a
// small set with camera, light and turntable, then the chosen view and the picture. Returns 1 when
// the window, the tables or the collection cannot be had; otherwise the exit code comes from the
// option parsing or the final run.
int main(int argc, char** argv) {
    std::string seriesName, out, view = "progress";
    std::optional<int> id, partsGiven, width, height;
    std::optional<float> secondsGiven, turnGiven;
    nf::CommandLine line("nf-toy-preview", "Shows one toy in a window through the model host and saves the picture.");
    CLI::App& app = line.app();
    app.add_option("SERIES", seriesName, "Main or Daily")->required()->check(CLI::IsMember({"Main", "Daily"}));
    line.AddNumber<int>("COLLECTION", id, "collection number", 1, std::numeric_limits<int>::max())->required();
    app.add_option("OUT", out, "the PNG to write")->required();
    app.add_option("--view", view, "progress, fly, finished, paint or finale")
        ->check(CLI::IsMember({"progress", "fly", "finished", "paint", "finale"}));
    line.AddNumber<int>("--parts", partsGiven, "parts 1..K obtained (default: all but the last, or all)", 0,
                        std::numeric_limits<int>::max());
    line.AddDecimal("--seconds", secondsGiven, "seconds into the flight or the finale", 0, 600);
    line.AddDecimal("--turn", turnGiven, "the turntable's angle in degrees (default 20)", -360, 360);
    line.AddSizeOption(width, height);
    if (const auto exit = nf::CommandLine::Finish(line.Parse(argc, argv))) return *exit;
    const nf::SeriesType series = seriesName == "Main" ? nf::SeriesType::Main : nf::SeriesType::Daily;
    // -1 stands for a time not given. The option accepts nothing below 0, so it cannot clash with
    // a real value, and fly and finale each put in their own default.
    const float seconds = secondsGiven.value_or(-1), turn = turnGiven.value_or(20);
    nf::DesktopFrontEnd::Settings window;
    window.width = width.value_or(window.width);
    window.height = height.value_or(window.height);

    const std::unique_ptr<nf::content::PreviewWindow> preview = nf::content::PreviewWindow::Open(window, "nf-toy-preview");
    // Open has already printed the reason.
    if (!preview) return 1;
    nf::EngineHost& host = preview->host();
    nf::DesktopFrontEnd* desktop = &preview->desktop();
    if (const auto failure = nf::ContentTables::LoadAll()) {
        std::cerr << "nf-toy-preview: " << *failure << "\n";
        return 1;
    }
    nf::Instantiate("Prefabs/Services", nullptr, host.world());
    const std::shared_ptr<const nf::CollectionData> data = nf::Collections::GetData(*id, series);
    if (!data) {
        std::cerr << "nf-toy-preview: no collection " << *id << " in the " << seriesName << " series\n";
        return 1;
    }
    const int count = static_cast<int>(data->parts_id.size());
    // For a toy of 5 parts, progress and fly default to 4 and the other views to 5.
    const int parts = partsGiven.value_or(view == "progress" || view == "fly" ? count - 1 : count);
    const auto progress = nf::User::data().GetSeries(series).GetCollection(data->id);
    // Part numbers start at 1 and the count caps them: with 5 parts, --parts 9 records 1 to 5 and
    // --parts 0 records none. Setup is not passed the number, so the parts have to be in the
    // user's progress before the model is set up.
    for (int p = 1; p <= std::min(parts, count); ++p) progress->AddCollectionPart(p);

    nf::World& world = host.world();
    // No scene is loaded here, so the tool brings its own camera and light.
    nf::GameObject* camera = world.CreateGameObject("Main Camera");
    camera->tag = "MainCamera";
    camera->transform().SetPosition({0, 3.4f, -12.5f});
    camera->transform().SetEulerAngles({5, 0, 0});
    auto* lens = camera->AddComponent<nf::Camera>();
    lens->fieldOfView = 40;
    lens->backgroundColor = {0.55f, 0.78f, 0.95f, 1};
    nf::GameObject* sun = world.CreateGameObject("Light");
    sun->transform().SetEulerAngles({40, -30, 0});
    auto* light = sun->AddComponent<nf::Light>();
    light->intensity = 0.9f;
    light->ambient = {0.5f, 0.52f, 0.58f, 1};

    nf::GameObject* stand = world.CreateGameObject("Model");
    nf::GameObject* anchor = world.CreateGameObject("Turntable", &stand->transform());
    anchor->transform().SetLocalEulerAngles({0, turn, 0});
    auto* turntable = anchor->AddComponent<nf::AutoRotate>();
    // This speed and the model's default are both 0, so the toy stays at the --turn angle however
    // many frames run.
    turntable->rotateSpeed = 0;
    auto* model = stand->AddComponent<nf::ShowCollectionModel>();
    model->placeAnchor.Reset(&anchor->transform());
    model->m_AutoRotate.Reset(turntable);
    model->defaultRotateSpeed = 0;

    if (view == "progress" || view == "fly") {
        model->Setup(data, view == "fly");
        // --seconds counts here for fly and below for finale; the other views run 6 frames
        // whatever it says.
        Frames(*desktop, view == "fly" ? (seconds < 0 ? 1.0f : seconds) : 0.1f);
    } else if (view == "finished") {
        model->SetupVipPart(data, false, false, false);
        Frames(*desktop, 0.1f);
    } else if (view == "finale") {
        model->SetupVipPart(data, false, true, false);
        Frames(*desktop, seconds < 0 ? 1.5f : seconds);
    } else if (view == "paint") {
        // Starts from the plain progress setup, which has to come first because collectionObj is
        // used right after it, and then switches the look by hand.
        model->Setup(data, false);
        nf::Collection& toy = *model->collectionObj;
        toy.SolidParts->SetActive(true);
        toy.TransparentParts->SetActive(false);
        // Without saw material data the parts keep the materials they have.
        const auto materials = data->GetSawMaterialData();
        for (nf::CounterA* part : toy.SidaParts->GetComponentsInChildren<nf::CounterA>(true))
            if (materials) part->GetComponent<nf::MeshRenderer>()->SetSharedMaterial(materials->fadeMaterial);
        // The parts just switched on get 6 frames before the brush asks for their bounds and
        // sprays them.
        Frames(*desktop, 0.1f);
        SprayLeftHalf(world, toy);
        Frames(*desktop, 0.1f);
    }
    // One more frame, and the run's result becomes the exit code.
    return desktop->Run(1, std::filesystem::path(out));
}
