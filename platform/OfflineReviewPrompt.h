#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/IReviewPrompt.h"

namespace nf {

// The review prompt where no store is reachable: every request is recorded with its store page
// address, and handed to `openPage` when one is given (the desktop opens the page in the browser).
class OfflineReviewPrompt final : public IReviewPrompt {
public:
    using OpenPage = std::function<void(const std::string& address)>;

    explicit OfflineReviewPrompt(OpenPage openPage = {}) : m_OpenPage(std::move(openPage)) {}

    void RequestReview(const std::string& storePageAddress) override;
    // The addresses requested since the last call, oldest first.
    std::vector<std::string> TakeRequests();

private:
    OpenPage m_OpenPage;
    std::vector<std::string> m_Requests;
};

}  // namespace nf
