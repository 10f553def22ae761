// Saving and opening a whole three-storey project of 20,000 members (copies
// 4), and of 5,000 to 80,000 (copies 1 to 16): 1,250 columns, beams, walls
// and floor panels each per copy.
#include "project/project_file.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/hooks_install.h"
#include "common/apptype.h"
#include "common/fileio.h"
#include "document/project_open.h"
#include "document/vqdezedado.h"
#include "materials/vqdatabase.h"
#include "model/file_versions.h"
#include "model/model_reset.h"
#include "model/model_store.h"
#include "model/project_members.h"
#include "platform/encoding.h"
#include "bench_platform.h"
#include "platform/platform.h"
#include "project/vqgene.h"
#include "three_storey_project.h"
#include "walls/vqejiku.h"
#include "bench_folder.h"
#include "callgrind_measure.h"

namespace zel {
namespace {

void BuildProject(const benchmark::State& state) {
    bench::BuildThreeStoreyProject(1250 * static_cast<int>(state.range(0)));
}

std::string TempPath() { return bench::BenchFile("project.vqh"); }

// ZEL_SAVE_DUMP=<folder> keeps a copy of what a save writes
// (saved_<name>.vqh), to compare the output of a change that must not
// change it.
void SaveDump(const std::string& path, const std::string& name) {
    const char* dir = std::getenv("ZEL_SAVE_DUMP");
    if (!dir) return;
    std::string bytes;
    ReadFileAll(path, bytes);
    WriteFileAtomic(std::string(dir) + "/saved_" + name + ".vqh", bytes);
}

void BM_SaveProject(benchmark::State& state) {
    BuildProject(state);
    std::string path = TempPath();
    for (auto _ : state) {
        bench::Measured measured;
        std::string p = path;
        if (Document()->Save(p) != -1) state.SkipWithError("save failed");
    }
    std::string bytes;
    ReadFileAll(path, bytes);
    state.counters["bytes"] = static_cast<double>(bytes.size());
    SaveDump(path, "bench_x" + std::to_string(state.range(0)));
    std::remove(path.c_str());
}
BENCHMARK(BM_SaveProject)
    ->ArgName("copies")
    ->Arg(1)
    ->Arg(4)
    ->Arg(10)
    ->Arg(16)
    ->Unit(benchmark::kMillisecond);

// The check a save runs on the file it is about to write, alone: the
// general part read, the member part's records checked on the model.
void BM_SaveCheck(benchmark::State& state) {
    BuildProject(state);
    std::string path = TempPath();
    Document()->Save(path);
    std::string bytes, members;
    ReadFileAll(path, bytes);
    MemberDataSave(members, Document()->VIVozorud());
    const std::string head = bytes.substr(0, bytes.size() - members.size());
    for (auto _ : state)
        if (!MemberPartSaveCheck(head, Document()->VIVozorud()).empty())
            state.SkipWithError("refused");
    std::remove(path.c_str());
}
BENCHMARK(BM_SaveCheck)
    ->ArgName("copies")
    ->Arg(1)
    ->Arg(4)
    ->Arg(10)
    ->Arg(16)
    ->Unit(benchmark::kMillisecond);

// The full read-back of the same file, which the tests compare with it.
void BM_ReadBackCheck(benchmark::State& state) {
    BuildProject(state);
    std::string path = TempPath();
    Document()->Save(path);
    std::string bytes;
    ReadFileAll(path, bytes);
    for (auto _ : state)
        if (!MemberPartLimitCheck(bytes).empty()) state.SkipWithError("refused");
    std::remove(path.c_str());
}
BENCHMARK(BM_ReadBackCheck)
    ->ArgName("copies")
    ->Arg(1)
    ->Arg(4)
    ->Arg(10)
    ->Arg(16)
    ->Unit(benchmark::kMillisecond);

void BM_OpenProject(benchmark::State& state) {
    BuildProject(state);
    std::string path = TempPath();
    Document()->Save(path);
    for (auto _ : state) {
        bench::Measured measured;
        if (ProjectOpenFile(path) != -1) state.SkipWithError("open failed");
    }
    std::remove(path.c_str());
}
BENCHMARK(BM_OpenProject)
    ->ArgName("copies")
    ->Arg(1)
    ->Arg(4)
    ->Arg(10)
    ->Arg(16)
    ->Unit(benchmark::kMillisecond);

// Open and save of the same project, one after the other, as a user does.
void BM_OpenAndSaveProject(benchmark::State& state) {
    BuildProject(state);
    std::string path = TempPath();
    Document()->Save(path);
    const auto openAndSave = [&] {
        if (ProjectOpenFile(path) != -1) state.SkipWithError("open failed");
        std::string p = path;
        if (Document()->Save(p) != -1) state.SkipWithError("save failed");
    };
    // Once before: what the first open of a process sets up once (tables,
    // caches) is not the cost of an open.
    openAndSave();
    for (auto _ : state) {
        bench::Measured measured;
        openAndSave();
    }
    SaveDump(path, "bench_reopened_x" + std::to_string(state.range(0)));
    std::remove(path.c_str());
}
BENCHMARK(BM_OpenAndSaveProject)
    ->ArgName("copies")
    ->Arg(1)
    ->Arg(4)
    ->Arg(10)
    ->Arg(16)
    ->Unit(benchmark::kMillisecond);

// The floor of any open and save: the same bytes read, converted from CP932
// to UTF-8 and back, and written through the same safe write.
void BM_ReadConvertWriteFloor(benchmark::State& state) {
    BuildProject(state);
    std::string path = TempPath();
    Document()->Save(path);
    const auto readConvertWrite = [&] {
        std::string bytes;
        if (!ReadFileAll(path, bytes)) state.SkipWithError("read failed");
        const Conversion text = Cp932ToUtf8(bytes);
        const Conversion back = Utf8ToCp932(text.text);
        if (!text.ok || !back.ok || !WriteFileAtomic(path, back.text))
            state.SkipWithError("write failed");
    };
    readConvertWrite();  // as the open and save have theirs once before
    for (auto _ : state) {
        bench::Measured measured;
        readConvertWrite();
    }
    std::remove(path.c_str());
}
BENCHMARK(BM_ReadConvertWriteFloor)
    ->ArgName("copies")
    ->Arg(1)
    ->Arg(4)
    ->Arg(10)
    ->Arg(16)
    ->Unit(benchmark::kMillisecond);

// A shipped sample house opened and saved, as the user does; the save of
// the file just opened is kept (ZEL_SAVE_DUMP) as it is and as saved again.
void BM_OpenAndSaveSample(benchmark::State& state) {
    if (!bench::BenchPlatformInstall(state)) return;
    HooksInstall();
    const std::string root = ZEL_SOURCE_DIR;
    const std::string sample = root + "/sample/sample_" + std::to_string(state.range(0)) + ".vqh";
    const std::string path = TempPath();
    const std::string name = "sample_" + std::to_string(state.range(0));
    std::string p = path;
    if (ProjectOpenFile(sample) != -1 || Document()->Save(p) != -1) {
        state.SkipWithError("the sample house did not open or save");
        return;
    }
    SaveDump(path, name);
    p = path;
    if (ProjectOpenFile(path) != -1 || Document()->Save(p) != -1) {
        state.SkipWithError("the saved file did not open or save");
        return;
    }
    SaveDump(path, name + ".again");
    for (auto _ : state) {
        if (ProjectOpenFile(path) != -1) state.SkipWithError("open failed");
        p = path;
        if (Document()->Save(p) != -1) state.SkipWithError("save failed");
    }
    std::remove(path.c_str());
    Platform::Reset();
}
BENCHMARK(BM_OpenAndSaveSample)->ArgName("sample")->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

// Every project file of the tests and the samples opened and saved as each
// application type that opens it. With ZEL_SAVE_DUMP set, one record of each
// (what the open said, the lines it skipped, the bytes the save wrote) goes
// to every_project.txt: a change to the readers or the writer compares it.
void BM_OpenAndSaveEveryProject(benchmark::State& state) {
    const auto messages = bench::BenchPlatformInstall(state);
    if (!messages) return;
    HooksInstall();
    const std::string root = ZEL_SOURCE_DIR;
    std::vector<std::string> files;
    for (const char* dir : {"/tests/data", "/sample"})
        for (const auto& e : std::filesystem::recursive_directory_iterator(root + dir)) {
            const std::string ext = e.path().extension().string();
            if (e.is_regular_file() && (ext == ".vqh" || ext == ".zah" || ext == ".hai"))
                files.push_back(e.path().string());
        }
    std::sort(files.begin(), files.end());
    const std::string path = TempPath();
    std::string record;
    for (auto _ : state) {
        record.clear();
        for (const std::string& f : files) {
            for (int16_t type : {0, 1, 2, 3, 4}) {
                messages->Clear();
                const int16_t opened = ProjectOpenFile(f, type);
                record += "== " + f.substr(root.size()) + " as " + std::to_string(type) +
                          " : " + std::to_string(opened) + "\n";
                for (const auto& a : messages->asked()) record += a.title + " | " + a.text + "\n";
                if (opened != -1) continue;
                for (const std::string& w : Document()->ReadWarnings()) record += w + "\n";
                std::string p = path;
                const int16_t saved = Document()->Save(p);
                record += "saved " + std::to_string(saved) + "\n";
                std::string bytes;
                if (saved == -1 && ReadFileAll(path, bytes)) record += bytes + "\n";
            }
        }
    }
    state.counters["files"] = static_cast<double>(files.size());
    if (const char* dir = std::getenv("ZEL_SAVE_DUMP"))
        WriteFileAtomic(std::string(dir) + "/every_project.txt", record);
    std::remove(path.c_str());
    Platform::Reset();
}
BENCHMARK(BM_OpenAndSaveEveryProject)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zel
