#pragma once
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

namespace nf {

// Per-iteration times of the budgeted part of a benchmark. The budget is judged on their median, so a
// cold first probe or one stall does not decide it.
class BudgetSamples {
public:
    // Runs `measured` and keeps its time, which it returns in seconds.
    template <class F>
    double Time(F&& measured) {
        const auto start = std::chrono::steady_clock::now();
        measured();
        Add(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        return m_Seconds.back();
    }
    void Add(double seconds) { m_Seconds.push_back(seconds); }
    std::size_t size() const { return m_Seconds.size(); }
    // The median in seconds (0 without samples).
    double Median() const;
    // Reports the median as the counter "median_us"; fails the benchmark with `what` when it is over.
    void Check(benchmark::State& state, double budgetSeconds, const std::string& what) const;

private:
    std::vector<double> m_Seconds;
};

}  // namespace nf
