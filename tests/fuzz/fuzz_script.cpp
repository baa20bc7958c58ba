// An automation script as `--script` reads it: from a file, parsed and checked step by step.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/automation/script_runner.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = fuzz::WriteScratch("script.json", data, size);
    std::vector<engine::ScriptStep> steps;
    engine::ScriptRunner::Load(path, steps);
    return 0;
}
