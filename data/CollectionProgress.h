#pragma once
#include <memory>
#include <string>
#include <vector>

#include "data/CollectionData.h"
#include "data/SeriesType.h"
#include "engine/locale/LocalText.h"

namespace nf {

// Progress of one collection: the parts obtained (in order of gain, no repeats) and the paint state.
// Shared, not copied: the entry a screen holds is the one inside User::data().
class CollectionProgress {
public:
    int collection_id = 0;
    SeriesType series_type = SeriesType::Unset;
    bool is_paint_complete = false;
    std::vector<int> obtained_parts;

    CollectionProgress() = default;
    CollectionProgress(int id, SeriesType series) : collection_id(id), series_type(series) {}

    template <class V>
    void Fields(V& v) {
        v("collection_id", collection_id);
        v("series_type", series_type);
        v("is_paint_complete", is_paint_complete);
        v("obtained_parts", obtained_parts);
    }

    // Appends the part unless present (then logs "collection already has this part <id>").
    void AddCollectionPart(int id);
    // Parts of the collection's content that are obtained (ids outside it do not count).
    int GetObtainedPartCount() const;
    bool HasObtainedCollectionPart(int id) const;
    bool HasObtainedAllParts() const;
    // Every part obtained, not yet painted: the model waits to be painted.
    bool HasCompletedNotPainted() const;
    // Every part obtained and painted.
    bool HasCompleted() const;
    void SetPaintComplete();
    // The first part not obtained (logging "checking part <id>" for each examined), or the last part.
    int GetCurrentPart() const;
    // "Completed", or "Part <got>/<total>": the catalogue text, and as shown in the current language.
    LocalText ProgressText() const;
    std::string GetProgressText() const;

    // The content row of this collection (Collections::GetData).
    std::shared_ptr<const CollectionData> Data() const;
};

}  // namespace nf
