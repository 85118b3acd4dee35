/*
 * Finds texts that shrink or get clipped in their labels by placing the real templates and laying
 * the texts out. The labels come from two sources: the text ids written in the template JSON, and
 * a table here for labels filled at run time. Measure groups them by template, then for each
 * screen shape places a template, updates its layout, sets the texts one after another and
 * compares the resulting font size with the authored one. The language, the screen size and the
 * layout must be set in that order before a text is measured, since the result depends on all
 * three.
 */
#include "tools/content/validator/TextFit.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "data/Collections.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/host/EngineHost.h"
#include "engine/locale/Localization.h"
#include "engine/render/Screen.h"
#include "engine/template/Instantiate.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace nf::content {

namespace {

// Labels the game fills at run time: the template, the object, and what it may show there.
struct FilledLabel {
    const char* templatePath;
    const char* objectPath;
    std::vector<LocalText> texts;
};

std::vector<LocalText> ToyNames(SeriesType series) {
    std::vector<LocalText> names;
    for (const auto& [id, row] : Collections::GetCollections(series)) names.push_back(row->NameText());
    return names;
}

// Each text listed becomes a label of its own, so the four countdown texts are measured one by one
// on the same object. The arguments are sample values: a label is measured only with what is
// listed here, so a text or value that may come out longer has to be added.
std::vector<FilledLabel> FilledLabels() {
    const std::vector<LocalText> progress = {{"toy.part", {"2", "3"}}, {"toy.completed"}};
    std::vector<LocalText> allToys = ToyNames(SeriesType::Main);
    // The names are moved out of the temporary list, which lives until the loop ends.
    for (LocalText& name : ToyNames(SeriesType::Daily)) allToys.push_back(std::move(name));
    std::vector<LocalText> dailyCard = ToyNames(SeriesType::Daily);
    dailyCard.push_back({"collection.day", {"30"}});
    return {
        {"Scenes/ShowCollection", "Canvas/Title/Name", allToys},
        {"Scenes/ShowCollection", "Canvas/Title/Progress", progress},
        {"Scenes/CollectionDetail", "Canvas/Header/Name", allToys},
        {"Scenes/CollectionDetail", "Canvas/Header/Progress", progress},
        {"Prefabs/CollectionCard", "Name", ToyNames(SeriesType::Main)},
        {"Prefabs/CollectionCard", "Progress", progress},
        {"Prefabs/DailyCollectionCard", "Name", dailyCard},
        {"Prefabs/DailyCollectionCard", "Progress", progress},
        {"Scenes/Collection", "Canvas/Header/Title", {{"collection.title"}, {"collection.dailyTitle"}}},
        {"Scenes/Collection", "Canvas/Header/Completed", {{"collection.completed", {"38", "38"}}}},
        {"Scenes/Game", "Canvas/Top/LevelText", {{"level.title", {"228"}}}},
        {"Scenes/Popup", "Canvas/Card/Message",
         {{"popup.rating"}, {"popup.comingSoon"}, {"popup.noVideo"}, {"popup.noKey"}, {"popup.giftOffer"},
          {"popup.notEnoughGems"}, {"popup.gemsForVideo"}}},
        {"Prefabs/AdOverlay", "FullScreen/RewardedVideo/Reward/Countdown",
         {{"ad.rewardIn", {"5"}}, {"ad.rewardIn", {"1"}}, {"ad.rewardIn", {"2"}}, {"ad.rewardEarned"}}},
    };
}

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Walks the tree depth first and builds the path that Transform::Find takes later. The root's own
// name is left out: its child Canvas has the path "Canvas", and Title below that "Canvas/Title". A
// Text on the root itself gets an empty path.
void CollectTemplateLabels(const nlohmann::json& node, const std::string& path, const std::string& templatePath,
                           std::vector<TextFit::Label>& out) {
    if (!node.is_object()) return;
    for (const nlohmann::json& component : node.value("components", nlohmann::json::array())) {
        if (!component.is_object() || component.value("type", "") != "Text") continue;
        const nlohmann::json fields = component.value("fields", nlohmann::json::object());
        const std::string id = fields.value("textId", "");
        if (id.empty()) continue;
        out.push_back({templatePath, path, id, fields.value("textArgs", std::vector<std::string>())});
    }
    for (const nlohmann::json& child : node.value("children", nlohmann::json::array()))
        if (child.is_object())
            CollectTemplateLabels(child, path.empty() ? child.value("name", "") : path + "/" + child.value("name", ""),
                                  templatePath, out);
}

}  // namespace

std::vector<TextFit::Label> TextFit::Labels(const std::string& contentDir) {
    std::vector<Label> labels;
    std::vector<std::filesystem::path> files;
    for (const char* folder : {"Scenes", "Prefabs"}) {
        // With an error code, a folder that cannot be opened is skipped instead of throwing, and a
        // failure during the walk ends it with the files found so far.
        std::error_code ec;
        for (auto it = std::filesystem::recursive_directory_iterator(std::filesystem::path(contentDir) / folder, ec);
             !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
            if (it->is_regular_file() && it->path().extension() == ".json") files.push_back(it->path());
    }
    // Directory order is unspecified; sorting keeps the order of the labels the same from run to
    // run.
    std::sort(files.begin(), files.end());
    for (const std::filesystem::path& file : files) {
        const std::string text = ReadFile(file);
        // A plain search spares parsing the files that cannot hold a label.
        if (text.find("\"textId\"") == std::string::npos) continue;
        // The last argument turns exceptions off, so malformed JSON comes back as a discarded
        // value and the file is passed over.
        const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
        if (doc.is_discarded()) continue;
        // Turns Scenes/Settings.json under the content folder into "Scenes/Settings", with forward
        // slashes on every platform, which is the form Instantiate is given.
        std::filesystem::path relative = std::filesystem::relative(file, contentDir);
        CollectTemplateLabels(doc, "", relative.replace_extension().generic_string(), labels);
    }
    for (const FilledLabel& filled : FilledLabels())
        for (const LocalText& text : filled.texts) labels.push_back({filled.templatePath, filled.objectPath, text.id, text.args});
    return labels;
}

// The result is also empty when the language cannot be chosen.
std::vector<TextFit::Finding> TextFit::Measure(EngineHost& host, const std::string& language) {
    std::vector<Finding> findings;
    if (!Localization::Choose(language)) return findings;
    std::map<std::string, std::vector<Label>> byTemplate;
    // Grouping lets a template be placed once per screen shape rather than once per label. The
    // path is still intact when it serves as the key, because the label is moved only inside
    // push_back.
    for (Label& label : Labels(Resources::Root().string())) byTemplate[label.templatePath].push_back(std::move(label));
    World& world = host.world();
    for (const Aspect& aspect : kAspects) {
        // Set before the template is placed, so that its layout is worked out for this shape.
        Screen::Of(world).SetSize(aspect.width, aspect.height);
        for (const auto& [templatePath, labels] : byTemplate) {
            GameObject* placed = Instantiate(templatePath, nullptr, world);
            if (!placed) {
                for (const Label& label : labels) findings.push_back({label, aspect.name, 0, 0, false, "(template does not load)"});
                continue;
            }
            // Labels take their size from the laid-out rectangles, so the layout has to be current
            // before a text is measured.
            if (EventSystem* events = world.GetSystem<EventSystem>()) events->UpdateLayout();
            for (const Label& label : labels) {
                Transform* found = label.objectPath.empty() ? &placed->transform() : placed->transform().Find(label.objectPath);
                Text* text = found ? found->gameObject().GetComponent<Text>() : nullptr;
                if (!text) {
                    // A label the game fills that moved or went: the table here must follow it.
                    findings.push_back({label, aspect.name, 0, 0, false, "(no Text at this path)"});
                    continue;
                }
                // Labels with the same path share this Text, each replacing the text of the one
                // before, so the layout must be read after this call.
                text->SetTextId(label.id, label.args);
                const TextLayout& layout = text->Layout();
                // A best-fit label starts from its largest size, so that is what shrinking is
                // measured against. With a maximum of 40, a text shown at 32 is reported as 40 and
                // 32 even though it fits; one shown at 40 is reported only if it is clipped.
                const int authored = text->resizeTextForBestFit ? text->resizeTextMaxSize : text->fontSize;
                if (layout.fits && layout.fontSize >= authored) continue;
                findings.push_back({label, aspect.name, authored, layout.fontSize, layout.fits, text->text});
            }
            // Removed at once, so that the next template, or this one on the next shape, is laid
            // out without it in the world.
            world.DestroyImmediate(placed);
        }
    }
    return findings;
}

}  // namespace nf::content
