#pragma once
#include <string>

namespace nf {

// The store's in-app review prompt.
class IReviewPrompt {
public:
    virtual ~IReviewPrompt() = default;
    // Asks the player for a review of the app whose store page is `storePageAddress`.
    virtual void RequestReview(const std::string& storePageAddress) = 0;
};

}  // namespace nf
