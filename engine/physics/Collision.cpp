/*
 * Copies contacts into a buffer the caller has already sized; an empty buffer receives none.
 */
#include "engine/physics/Collision.h"

#include <algorithm>

namespace nf {

int Collision::GetContacts(std::vector<ContactPoint>& buffer) const {
    std::size_t n = std::min(buffer.size(), contacts.size());
    std::copy_n(contacts.begin(), n, buffer.begin());
    return static_cast<int>(n);
}

}  // namespace nf
