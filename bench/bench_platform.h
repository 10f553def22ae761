// The platform a benchmark runs on: scripted answers, settings in memory,
// timers that never fire, and the sample material database loaded.
#pragma once

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "materials/vqdatabase.h"
#include "platform/platform.h"

namespace zel::bench {

// Installs the platform; the scripted answers, or nullptr (the benchmark
// skipped) when the sample database cannot be read.
inline std::shared_ptr<ScriptedMessages> BenchPlatformInstall(benchmark::State& state) {
    PlatformServices s;
    auto messages = std::make_shared<ScriptedMessages>();
    s.messages = messages;
    s.settings = std::make_shared<MemorySettings>();
    s.timers = std::make_shared<ScriptedTimers>();
    Platform::Install(s);
    if (!MaterialDatabaseLoad(std::string(ZEL_SOURCE_DIR) + "/database/sample.vdb")) {
        state.SkipWithError("sample.vdb not read");
        return nullptr;
    }
    return messages;
}

}  // namespace zel::bench
