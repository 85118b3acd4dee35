/*
 * Keeps the one text measurer shared by the whole process in a function-local static, created on
 * first use and never null.
 */
#include "engine/ui/FontMetrics.h"

#include "engine/ui/ApproximateFontMetrics.h"

namespace nf {

namespace {

std::shared_ptr<const FontMetrics>& Installed() {
    static std::shared_ptr<const FontMetrics> metrics = std::make_shared<ApproximateFontMetrics>();
    return metrics;
}

}  // namespace

// A later Install may destroy the returned object, so don't hold the reference across one.
const FontMetrics& FontMetrics::Current() { return *Installed(); }

void FontMetrics::Install(std::shared_ptr<const FontMetrics> metrics) {
    Installed() = metrics ? std::move(metrics) : std::make_shared<ApproximateFontMetrics>();
}

}  // namespace nf
