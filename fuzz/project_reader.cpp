// libFuzzer target: the whole-project reader on arbitrary bytes.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <memory>
#include <string>

#include "common/apptype.h"
#include "document/project_open.h"
#include "document/vqdezedado.h"
#include "platform/platform.h"
#include "project/project_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool ready = [] {
        zel::PlatformServices s;
        s.messages = std::make_shared<zel::ScriptedMessages>();
        s.settings = std::make_shared<zel::MemorySettings>();
        zel::Platform::Install(s);
        return true;
    }();
    (void)ready;
    const std::string path = "/tmp/zel_fuzz_project.vqh";
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    zel::ProjectOpenFile(path);
    zel::DocumentSet(nullptr);
    return 0;
}
