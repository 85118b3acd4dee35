#pragma once
#include <string>
#include <vector>

#include "tools/content/generator/PartOutline.h"

namespace nf::content {

// The part outlines of every toy of both series, by the collection's name in Data/Collection.json or
// Data/DailyCollection.json. This table is the one source of the shapes: the stage generator cuts them
// and the collection-model generator builds the 3D parts from them. Parts are listed in the order they
// are won (part 1 first); a toy lists at least as many parts as its collection has.
class ToyOutlines {
public:
    // The toy's parts, or an empty list when no toy of that name is known.
    static const std::vector<PartOutline>& Parts(const std::string& toyName);
    static std::vector<std::string> ToyNames();
};

}  // namespace nf::content
