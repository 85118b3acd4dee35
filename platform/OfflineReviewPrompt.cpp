/*
 * Stores each address before the optional page opener runs, and TakeRequests empties the list as
 * it returns it.
 */
#include "platform/OfflineReviewPrompt.h"

#include <utility>

namespace nf {

void OfflineReviewPrompt::RequestReview(const std::string& storePageAddress) {
    m_Requests.push_back(storePageAddress);
    if (m_OpenPage) m_OpenPage(storePageAddress);
}

std::vector<std::string> OfflineReviewPrompt::TakeRequests() { return std::exchange(m_Requests, {}); }

}  // namespace nf
