#pragma once
#include <cstddef>
#include <cstdint>

// The entry point every harness defines: one input, any bytes. Linked with libFuzzer's main (the
// NF_LIBFUZZER build, scripts/fuzz) or with the seeded mutation loop (MutationLoop.cpp, the CI run).
// A harness returns 0; a crash, a sanitizer report or an escaped exception is a finding.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size);
