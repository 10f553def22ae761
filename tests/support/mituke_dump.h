// A text of the whole projected-area model (every record in array order,
// every field) and of the wind item table, with its 64-bit hash: two builds
// of a plan compare as equal only when every piece, order and flag is.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "horizontal/mituke_model.h"
#include "horizontal/wind_items.h"

namespace zel::test {

inline void DumpNumber(std::string& out, float v) {
    char buf[32];
    // Four decimals: the model compares at three; -0 prints as 0.
    std::snprintf(buf, sizeof buf, " %.4f", static_cast<double>(v));
    std::string s(buf);
    if (s == " -0.0000") s = " 0.0000";
    out += s;
}

inline std::string MitukeDump() {
    const MitukeModelState& m = gMituke;
    std::string out = "used " + std::to_string(m.MitukeUsedCount) + " count " +
                      std::to_string(m.MitukeCount) + " kata " +
                      std::to_string(m.KataNagareFlag) + " tuma " +
                      std::to_string(m.TumaKabeCount) + " upper " + std::to_string(m.Upper()) +
                      "\n";
    for (size_t s = 0; s < m.WallMinPos.size(); ++s)
        for (size_t d = 0; d < 3; ++d) {
            DumpNumber(out, m.WallMinPos[s][d]);
            DumpNumber(out, m.WallMaxPos[s][d]);
        }
    out += "\n";
    for (int32_t i = 1; i <= m.Upper(); ++i) {
        const WindMitukeRec& r = m.At(i);
        out += std::to_string(i) + ": " + std::to_string(r.Kind) + " " + std::to_string(r.Kai) +
               " " + std::to_string(r.Houkou) + " z" + std::to_string(r.ZoneCode) + " f" +
               std::to_string(r.FaceFlag) + " r" + std::to_string(r.RoofKind) + " U";
        for (float v : r.U) DumpNumber(out, v);
        out += " V";
        for (float v : r.V) DumpNumber(out, v);
        out += " Z";
        for (float v : r.Z) DumpNumber(out, v);
        out += "\n";
    }
    return out;
}

inline std::string WindItemDump() {
    std::string out = "N " + std::to_string(gWindItems.N) + " capacity " +
                      std::to_string(gWindItems.capacity) + "\n";
    for (size_t k = 0; k < gWindItems.lists.size(); ++k)
        for (size_t d = 0; d < gWindItems.lists[k].size(); ++d)
            for (const WindItem& it : gWindItems.lists[k][d]) {
                out += std::to_string(k) + "/" + std::to_string(d) + ": " +
                       std::to_string(it.kubun) + " " + std::to_string(it.kai) + " " +
                       std::to_string(it.xy) + " " + std::to_string(it.houkou) + " " +
                       std::to_string(it.kata);
                for (float v : {it.ab, it.w, it.h1, it.h2, it.c, static_cast<float>(it.g), it.depth})
                    DumpNumber(out, v);
                out += "\n";
            }
    return out;
}

// FNV-1a.
inline uint64_t DumpHash(const std::string& text) {
    uint64_t h = 1469598103934665603ULL;
    for (unsigned char c : text) {
        h ^= c;
        h *= 1099511628211ULL;
    }
    return h;
}

}  // namespace zel::test
