// libFuzzer target of the bitmap reader: any bytes must be refused or read
// within bounds, and a read bitmap must convert to pixels.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "print/bmp_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    zel::BitmapFileHeader file;
    zel::BitmapInfo info;
    std::vector<uint8_t> pixels;
    if (zel::BmpParse(data, size, file, info, &pixels) == zel::BmpStatus::Ok) {
        std::vector<uint32_t> argb;
        zel::BmpToArgb(info, pixels, argb);
    }
    return 0;
}
