/*
 * Judges collected times by their median against a budget; without samples, Check reports nothing
 * and fails nothing.
 */
#include "BudgetSamples.h"

#include <algorithm>

namespace nf {

double BudgetSamples::Median() const {
    if (m_Seconds.empty()) return 0;
    // Works on a copy because nth_element reorders its input. An even count gives the upper
    // middle: 1, 2, 3, 4 yields 3.
    std::vector<double> sorted = m_Seconds;
    const auto middle = sorted.begin() + static_cast<long>(sorted.size() / 2);
    std::nth_element(sorted.begin(), middle, sorted.end());
    return *middle;
}

void BudgetSamples::Check(benchmark::State& state, double budgetSeconds, const std::string& what) const {
    if (m_Seconds.empty()) return;
    const double median = Median();
    state.counters["median_us"] = median * 1e6;
    if (median > budgetSeconds)
        state.SkipWithError((what + " (median " + std::to_string(median * 1e6) + " us)").c_str());
}

}  // namespace nf
