// A deterministic fuzzing loop for builds without libFuzzer (the CI run): every file of the given
// folders is run as it is, then `--runs` mutations of them, drawn from a generator seeded by `--seed`
// (bit flips, byte changes, insertions and deletions of bytes and runs, JSON tokens, splices of two
// inputs). A finding crashes the process, which the test run reports with the input saved in
// `--crash-dir` when given.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "FuzzTarget.h"

namespace {

namespace fs = std::filesystem;
using Input = std::vector<uint8_t>;

// Limits mutated inputs only, to 65536 bytes; the files of the pool are run at their full length.
constexpr std::size_t kMaxInput = 64 * 1024;
constexpr const char* kTokens[] = {"{", "}", "[", "]", ",", ":", "\"", "null", "true", "false", "0", "-1",
                                   "1e309", "2147483648", "-2147483649", "\"\"", "{}", "[]", "\\u0000", "\n"};

// Makes each new input from a copy of a pool entry; results never go back into the pool. All
// choices come from one generator, so the same seed repeats a run only with the same pool in the
// same order, and adding or removing a draw changes every input after it.
class Mutator {
public:
    explicit Mutator(uint64_t seed) : m_Random(seed) {}

    // The pool must not be empty, since its first entry is read even when Below gets 0; main sees
    // to that.
    Input Mutate(const std::vector<Input>& pool) {
        Input input = pool[Below(pool.size())];
        // One to four changes, applied on top of each other.
        const std::size_t steps = 1 + Below(4);
        for (std::size_t i = 0; i < steps; ++i) Step(input, pool);
        if (input.size() > kMaxInput) input.resize(kMaxInput);
        return input;
    }

private:
    // The plain remainder gives the same choices with any standard library, which
    // std::uniform_int_distribution does not promise. For n = 0 it avoids a division by zero and
    // draws nothing.
    std::size_t Below(std::size_t n) { return n == 0 ? 0 : static_cast<std::size_t>(m_Random() % n); }

    void Step(Input& input, const std::vector<Input>& pool) {
        // May equal the size, meaning the end: fine for inserting, but erasing and repeating need
        // a byte there and check for it.
        const std::size_t at = Below(input.size() + 1);
        switch (Below(7)) {
            case 0:
                if (!input.empty()) input[Below(input.size())] ^= static_cast<uint8_t>(1u << Below(8));
                break;
            case 1:
                if (!input.empty()) input[Below(input.size())] = static_cast<uint8_t>(m_Random());
                break;
            case 2:
                input.insert(input.begin() + static_cast<std::ptrdiff_t>(at), static_cast<uint8_t>(m_Random()));
                break;
            case 3:
                // Erases 1 to 16 bytes, cut off at the end: with 10 bytes, at = 8 and a draw of 5,
                // the end is min(10, 14) = 10 and two bytes go.
                if (at < input.size())
                    input.erase(input.begin() + static_cast<std::ptrdiff_t>(at),
                                input.begin() + static_cast<std::ptrdiff_t>(std::min(input.size(), at + 1 + Below(16))));
                break;
            case 4: {
                const std::string token = kTokens[Below(std::size(kTokens))];
                input.insert(input.begin() + static_cast<std::ptrdiff_t>(at), token.begin(), token.end());
                break;
            }
            case 5:
                if (at < input.size()) {  // repeat a run of bytes
                    const std::size_t length = std::min(input.size() - at, 1 + Below(32));
                    // Copied out first, because a vector must not insert a range of its own
                    // elements.
                    const Input run(input.begin() + static_cast<std::ptrdiff_t>(at),
                                    input.begin() + static_cast<std::ptrdiff_t>(at + length));
                    input.insert(input.begin() + static_cast<std::ptrdiff_t>(at), run.begin(), run.end());
                }
                break;
            default: {  // splice: this input's head, another's tail
                // With at = 3, a 10-byte other and from = 6, the result is 3 + 4 = 7 bytes. The
                // other may be the entry this input came from, as input is a copy.
                const Input& other = pool[Below(pool.size())];
                const std::size_t from = Below(other.size() + 1);
                input.resize(at);
                input.insert(input.end(), other.begin() + static_cast<std::ptrdiff_t>(from), other.end());
                break;
            }
        }
    }

    std::mt19937_64 m_Random;
};

Input ReadInput(const fs::path& file) {
    // A file that can't be opened reads as an empty input.
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Writes the input about to run, so a crash leaves it behind.
void KeepCurrent(const fs::path& crashDir, const Input& input) {
    if (crashDir.empty()) return;
    // The stream closes on return, so the bytes are handed to the system before the input runs.
    std::ofstream out(crashDir / "current-input", std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(input.data()), static_cast<std::streamsize>(input.size()));
}

int Usage() {
    std::fprintf(stderr, "usage: FUZZER [--runs N] [--seed S] [--crash-dir DIR] CORPUS_DIR...\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    long runs = 1000;
    uint64_t seed = 1;
    fs::path crashDir;
    std::vector<fs::path> folders;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option given last, without a value, falls through to the next branch and ends in the
        // usage message.
        if ((arg == "--runs" || arg == "--seed" || arg == "--crash-dir") && i + 1 < argc) {
            const std::string value = argv[++i];
            if (arg == "--runs") runs = std::strtol(value.c_str(), nullptr, 10);
            else if (arg == "--seed") seed = std::strtoull(value.c_str(), nullptr, 10);
            else crashDir = value;
        } else if (arg.starts_with("--")) {
            return Usage();
        } else {
            folders.emplace_back(arg);
        }
    }
    std::vector<Input> pool;
    for (const fs::path& folder : folders) {
        std::error_code ec;
        // With ec, a folder that can't be opened adds no inputs instead of throwing. Subfolders
        // are not entered.
        for (const auto& entry : fs::directory_iterator(folder, ec))
            if (entry.is_regular_file()) pool.push_back(ReadInput(entry.path()));
    }
    // Without any files, one empty input stands in, so Mutate has an entry to start from.
    if (pool.empty()) pool.emplace_back();
    if (!crashDir.empty()) fs::create_directories(crashDir);

    for (const Input& input : pool) {
        KeepCurrent(crashDir, input);
        LLVMFuzzerTestOneInput(input.data(), input.size());
    }
    Mutator mutator(seed);
    for (long i = 0; i < runs; ++i) {
        const Input input = mutator.Mutate(pool);
        KeepCurrent(crashDir, input);
        LLVMFuzzerTestOneInput(input.data(), input.size());
    }
    // Reached only when every input has returned, so a file left behind belongs to a run that
    // ended early.
    if (!crashDir.empty()) fs::remove(crashDir / "current-input");
    std::printf("%zu seed inputs and %ld mutations tried (seed %llu), no finding\n", pool.size(), runs,
                static_cast<unsigned long long>(seed));
    return 0;
}
