/*
 * Keeps the project's wind-item lines, guards some of its option setters and feeds the data check.
 * AddWindData brings a line to a common field count, stores it in windData_ and enters the same
 * text in the item table; GetWindAreaData and SaveZoneData write that list out again.
 * WindDataCheck looks for missing lines, zone by zone when zoning is set, while WindListValues
 * serves calculation type 1 by splitting the per-storey lists into single entries.
 */
#include "horizontal/vqwind.h"

#include <algorithm>

#include "common/apptype.h"
#include "common/field_values.h"
#include "common/numrules.h"
#include "horizontal/wind_force.h"
#include "horizontal/wind_items.h"
#include "model/model_store.h"
#include "model/wooddata.h"
#include "model/zoning.h"
#include "project/project_file.h"

namespace zel {

// The limit of 3 applies besides StoreyCount because the per-storey arrays end at index 3; a
// larger model must not index past them.
bool VQWind::InCount(int16_t k) const { return k >= 1 && k <= 3 && k <= gModel.StoreyCount; }

// Tables 0 and 1 here are 1 and 2 in WindSideTable, which also takes the direction before the
// zone; other table numbers read as 0.
int16_t VQWind::WindSideOption(int16_t table, int16_t zone, int16_t dir) const {
    return table == 0 || table == 1 ? WindSideTable(static_cast<int16_t>(table + 1), dir, zone)
                                    : int16_t{0};
}

void VQWind::WindSideOption(int16_t table, int16_t zone, int16_t dir, int16_t v) {
    if (table != 0 && table != 1) return;
    WindSideTableSet(static_cast<int16_t>(table + 1), dir, zone, v);
    DocumentChanged(owner_);
}

void VQWind::Calc1F(int16_t v) {
    if (v != 0 && v != 1) return;
    // Without a mixed structure a requested 0 is stored as 1, so the result depends on
    // MixStructureKind at the time of the call.
    calc1F_ = gModel.MixStructureKind == 0 ? int16_t{1} : v;
}

bool VQWind::ZoneCut() {
    const int16_t app = CurrentAppType == 5 ? int16_t{4} : CurrentAppType;
    zoneCut_ = app == 2 || app == 4 || gModel.ZoningSetting > 0;
    return zoneCut_;
}

void VQWind::WindData(int16_t n, const std::string& line) {
    if (n < 1) return;
    windData_.resize(static_cast<size_t>(n));
    windData_[static_cast<size_t>(n - 1)] = line;
}

std::string VQWind::WindData(int16_t n) const {
    return n >= 1 && n <= WindDataCount() ? windData_[static_cast<size_t>(n - 1)] : "";
}

void VQWind::AddWindData(const std::string& line, int16_t countFlag) {
    if (line.empty() || countFlag == 0) {
        windData_.clear();
        return;
    }
    // Every line holding an item is kept at eleven fields: its first nine,
    // then the side 1 and mono-pitch code 0 when it has not exactly eleven.
    // A shorter line holds no item and stays as read, so that saving it
    // again never lengthens it.
    std::vector<std::string> f = SplitFields(line);
    std::string stored = line;
    // Ten or twelve fields are cut to nine before the two defaults go on, so a tenth value in the
    // line is dropped.
    if (f.size() >= 9 && f.size() != 11) {
        f.resize(9);
        f.push_back("1");
        f.push_back("0");
        stored.clear();
        for (size_t i = 0; i < f.size(); ++i) stored += (i ? "," : "") + f[i];
    }
    windData_.push_back(stored);
    WindItemAddLine(stored);
}

std::string VQWind::GetWindAreaData() const {
    std::string out;
    for (size_t i = 0; i < windData_.size(); ++i) {
        if (i) out += "\r\n";
        out += windData_[i];
    }
    return out;
}

bool VQWind::SaveZoneData(std::string& out) const {
    if (windData_.empty()) return false;
    AppendKeyRows(out, "WIND_ZONEDATA", windData_);
    return true;
}

std::string VQWind::WindDataCheck() const {
    if (owner_ && owner_->MitukeCalcFlag() != 0) return "";
    if (gModel.ZoningSetting != 0) {
        std::string out;
        // ZoneCount + 1 zones are checked, held to 1..5: a count of 2 checks zones 1 to 3.
        const int16_t zones = static_cast<int16_t>(std::clamp<int>(gModel.ZoneCount + 1, 1, 5));
        for (int16_t n = 1; n <= zones; ++n)
            if (ZoneWindLineCount(n) == 0)
                out += "ｿﾞｰﾝNo." + std::to_string(n) + " の風圧力データがない\r\n";
        return out;
    }
    return windData_.empty() ? "風圧力のゾーン別データがない" : "";
}

void WindListValues(const VQWind& w, int which, FieldSink& out) {
    if (w.CalcType() != 1) return;
    static const char* const names[] = {"見付面積", "風力係数", "重心"};
    for (int16_t k = 1; k <= gModel.StoreyCount && k <= 3; ++k)
        for (int16_t part = 0; part <= 1; ++part)
            for (int dir = 0; dir < 2; ++dir) {
                const std::string list =
                    which == 0   ? (dir == 0 ? w.XMituke(k, part) : w.YMituke(k, part))
                    : which == 1 ? (dir == 0 ? w.XKeisuu(k, part) : w.YKeisuu(k, part))
                                 : (dir == 0 ? w.XGy(k, part) : w.YGx(k, part));
                if (list.empty()) continue;
                // Entries are split at CR LF: in "1.2\r\n0.8" the first ends at 3 and the next
                // starts at 5. A closing CR LF leaves an empty last entry, which is skipped.
                size_t start = 0;
                for (;;) {
                    const size_t end = list.find("\r\n", start);
                    const std::string e = TrimText(list.substr(
                        start, end == std::string::npos ? std::string::npos : end - start));
                    // A coefficient may be the roof's, 1.3 sinθ.
                    if (!e.empty() &&
                        !(which == 1 && UpperText(e).find("SIN") != std::string::npos))
                        out.Add(
                            Val(e),
                            [&] {
                                return std::to_string(k) + "F " + (part == 0 ? "上部" : "下部") +
                                       " " + (dir == 0 ? "X" : "Y") + " の" + names[which];
                            },
                            0, [&] { return IsNumeric(e) ? std::string() : e; });
                    if (end == std::string::npos) break;
                    start = end + 2;
                }
            }
}

}  // namespace zel
