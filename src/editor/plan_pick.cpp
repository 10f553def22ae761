// The pick searches of the plan canvas: a point member at a point, a line
// member by its midpoint, a polygon by its label point. Each compares x and
// y separately with the pick tolerance.
#include <cmath>
#include <vector>

#include "common/numrules.h"
#include "editor/cadin.h"
#include "model/model_store.h"
#include "model/wooddata.h"
#include "platform/platform.h"

namespace zel {

namespace {

bool Near(float a, float b, float tolerance) { return std::fabs(a - b) <= tolerance; }

}  // namespace

int32_t CadIn::PointMemberFind(int16_t k, float x, float y, int16_t all) {
    if (!IsPlainKind(k)) return 0;
    const int16_t level = k == kind::kZoning ? 1 : kaiNo_;
    int32_t found = 0;
    EachUsedMember(k, level, [&](int32_t no, const MemberRec& m) {
        if (found != 0 && all == 0) return;
        if (!Near(m.x1, x, pointTolerance) || !Near(m.y1, y, pointTolerance)) return;
        found = no;
        plan.pickX = m.x1;
        plan.pickY = m.y1;
    });
    return found;
}

int32_t CadIn::LineMidFind(int16_t k, float x, float y, int16_t, int16_t) {
    std::vector<int32_t> hits;
    auto test = [&](int32_t no, float mx, float my) {
        if (Near(mx, x, pointTolerance) && Near(my, y, pointTolerance)) hits.push_back(no);
    };
    if (k == kind::kYanemem) {
        // A roof plane is taken by its label point.
        EachUsedPoly(k, kaiNo_, [&](int32_t no, const PolyRec& p) { test(no, p.gx, p.gy); });
    } else if (IsPlainKind(k)) {
        EachUsedMember(k, kaiNo_, [&](int32_t no, const MemberRec& m) {
            test(no, (m.x1 + m.x2) / 2, (m.y1 + m.y2) / 2);
        });
    }
    if (hits.empty()) return 0;
    if (hits.size() == 1 || (k != kind::kMune && k != kind::kYanemem)) return hits.front();
    std::string prompt = std::to_string(hits.size()) + "ヶ検索されました\r\n番号を指定ください\r\n";
    for (size_t i = 0; i < hits.size(); ++i)
        prompt += "No." + std::to_string(hits[i]) + (i + 1 < hits.size() ? "  " : "\r\n");
    const std::optional<std::string> answer = Platform::Messages().InputBox(prompt, "", "");
    if (!answer || !IsNumeric(*answer)) return 0;
    // Only one of the numbers listed: a number that merely appears inside
    // the prompt's text ("1" of "No.13") is none of them.
    const double chosen = Val(*answer);
    for (int32_t no : hits) {
        if (chosen != static_cast<double>(no)) continue;
        SelectedMemberShow(no, 0);
        return no;
    }
    return 0;
}

int32_t CadIn::PolyLabelFind(int16_t k, float x, float y, int16_t all) {
    if (k != 47 && k != 48 && k != 49 && k != 50 && k != 51 && k != 52) return 0;
    const bool upperOnly = k == 48 || k == 49 || k == 51 || k == 52;
    if (upperOnly && kaiNo_ == 1) return 0;
    int32_t found = 0;
    EachUsedPoly(k, kaiNo_, [&](int32_t no, const PolyRec& p) {
        if (found != 0 && all == 0) return;
        if (Near(p.gx, x, pointTolerance) && Near(p.gy, y, pointTolerance)) found = no;
    });
    return found;
}

}  // namespace zel
