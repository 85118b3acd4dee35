/*
 * Answers questions about one collection by comparing the stored part ids with its content row,
 * which Data() looks up anew at each call. The other queries build on GetObtainedPartCount and
 * HasObtainedCollectionPart. The paint flag is independent of the parts, so a collection is
 * completed only when both agree.
 */
#include "data/CollectionProgress.h"

#include <algorithm>

#include "data/Collections.h"
#include "engine/core/Log.h"
#include "engine/locale/Localization.h"

namespace nf {

std::shared_ptr<const CollectionData> CollectionProgress::Data() const {
    return Collections::GetData(collection_id, series_type);
}

void CollectionProgress::AddCollectionPart(int id) {
    if (HasObtainedCollectionPart(id)) {
        Log::Info("collection already has this part {}", id);
        return;
    }
    obtained_parts.push_back(id);
}

int CollectionProgress::GetObtainedPartCount() const {
    const auto data = Data();
    // Walks the content's ids, not the stored ones: with parts 1, 2, 3 and stored 1, 3, 9 the
    // result is 2, so a stray id cannot complete a collection.
    return static_cast<int>(
        std::ranges::count_if(data->parts_id, [&](int part) { return HasObtainedCollectionPart(part); }));
}

bool CollectionProgress::HasObtainedCollectionPart(int id) const {
    return std::ranges::find(obtained_parts, id) != obtained_parts.end();
}

bool CollectionProgress::HasObtainedAllParts() const {
    return GetObtainedPartCount() >= Data()->parts_count;
}

bool CollectionProgress::HasCompletedNotPainted() const {
    return HasObtainedAllParts() && !is_paint_complete;
}

bool CollectionProgress::HasCompleted() const {
    return HasObtainedAllParts() && is_paint_complete;
}

void CollectionProgress::SetPaintComplete() {
    is_paint_complete = true;
}

int CollectionProgress::GetCurrentPart() const {
    const auto data = Data();
    for (int part : data->parts_id) {
        Log::Info("checking part {}", part);
        if (!HasObtainedCollectionPart(part)) return part;
    }
    // With everything obtained the last part stands in; 0 means the row has no parts.
    return data->parts_id.empty() ? 0 : data->parts_id.back();
}

LocalText CollectionProgress::ProgressText() const {
    const int total = static_cast<int>(Data()->parts_id.size());
    const int got = GetObtainedPartCount();
    // A row without parts also reads as completed, since 0 >= 0.
    if (got >= total) return {"toy.completed"};
    return {"toy.part", {std::to_string(got), std::to_string(total)}};
}

std::string CollectionProgress::GetProgressText() const { return Localization::Text(ProgressText()); }

}  // namespace nf
