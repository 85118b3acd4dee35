#pragma once
#include <string>
#include <vector>

namespace nf::content {

class ContentWriter;

// The toys: for every collection of both series the model template ("Collection/Collection {id}",
// "DailyCollection/Collection {id}") assembled from the same part outlines its stages cut (ToyOutlines):
// SolidParts (the finished look, inactive until the toy is finished or painted), SidaParts (one raw part
// per part: paint layer, collider, coverage counter), TransparentParts (a see-through placeholder per part
// at its assembled place), the effects and an animator playing the toy's finale (ToyFinale). Also the
// materials of the finished looks and of the placeholders, and the finale sounds.
class CollectionModelBuilder {
public:
    struct Row {
        int id = 0;
        std::string name;
        int partsCount = 0;
        int materialId = 0;  // saw material set: 0 wood, 1 metal, 2 gold
    };
    // The box a toy is fitted into (front view, toy units): its base on y = 0, centred on x = 0.
    static constexpr float kDisplayWidth = 4.4f, kDisplayHeight = 4.8f;
    // The share of a toy's paint surface, weighted by part area, that completes its paint phase.
    static constexpr float kPaintedShare = 0.6f;
    static constexpr const char* kPlaceholderMaterial = "Toys/Materials/Placeholder";

    static std::string ModelPath(const std::string& series, int id);
    static void WriteShared(ContentWriter& out);
    // `series` is "Main" or "Daily"; returns false with `error` when a toy has too few outlines.
    static bool Write(ContentWriter& out, const std::string& series, const std::vector<Row>& rows, std::string& error);
};

}  // namespace nf::content
