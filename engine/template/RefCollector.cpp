/*
 * Visits list elements and nested records with this same collector, so their references land in
 * one flat list in visiting order.
 */
#include "engine/template/RefCollector.h"

namespace nf {

void RefCollector::List(const char*, std::size_t& size, const std::function<void(std::size_t)>&,
                        const std::function<void(FieldVisitor&, std::size_t)>& element) {
    for (std::size_t i = 0; i < size; ++i) element(*this, i);
}

void RefCollector::Nested(const char*, const std::function<void(FieldVisitor&)>& fields) { fields(*this); }

}  // namespace nf
