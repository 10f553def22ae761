/*
 * Rewrites the text of the input checks line by line, adding where a member lies and how to mend
 * the finding. PlacedFindings splits the text, parses each line with NamedMember, picks its advice
 * with MendOf and inserts the result of MemberPlace after the number; a second loop joins the
 * lines and puts the advice after each run. The label table and the advice table are static and
 * must match the wording of the checks byte for byte. MemberPlaceName goes the other way, building
 * such a line from a kind, level and number.
 */
#include "loads/check_places.h"

#include <cctype>
#include <cstdlib>
#include <map>
#include <optional>
#include <vector>

#include "model/model_store.h"
#include "model/screen_terms.h"
#include "model/wooddata.h"

namespace zel {

namespace {

// Two bytes long; the splitting and trimming in PlacedFindings count on that length.
const char* kCrLf = "\r\n";

// The labels the checks write before "No.", and the kind they stand for.
const std::map<std::string, int16_t>& LabelKinds() {
    // Several labels may share a kind, as "屋根荷重" and "ﾔﾈ荷重" do. A label missing here only costs
    // the line its place; advice is matched by label text, not through this table.
    static const std::map<std::string, int16_t> kinds{
        {"柱", kind::kColm},
        {"梁", kind::kGird},
        {"木造梁", kind::kGird},
        {"片持梁", kind::kCgrd},
        {"耐力壁", kind::kEwall},
        {"準耐力壁", kind::kPEwall},
        {"ｶﾍﾞ荷重", kind::kWall},
        {"ﾃｽﾘｶﾍﾞ荷重", kind::kBwall},
        {"補助ｶﾍﾞ荷重", kind::kTumakabe},
        {"内ｶﾍﾞ荷重", kind::kInwall},
        {"EV地震荷重", kind::kEv},
        {"束", kind::kTuka},
        {"ﾓﾔ", kind::kMoya},
        {"混構造柱", kind::kRcColm},
        {"混構造梁", kind::kRcGird},
        {"地震床荷重", kind::kEyuka},
        {"ﾊﾞﾙｺﾆｰ地震荷重", kind::kEbalc},
        {"屋根地震荷重", kind::kEyane},
        {"床荷重", kind::kFlor},
        {"ﾊﾞﾙｺﾆｰ荷重", kind::kBalc},
        {"屋根荷重", kind::kRoof},
        {"ﾔﾈ荷重", kind::kRoof},
        {"集中荷重", kind::kPload},
        {"線荷重", kind::kWload},
        {"床剛性", kind::kYukaGousei},
        {"多角形床地震荷重", kind::kEyuka3},
        {"多角形ﾊﾞﾙｺﾆｰ地震荷重", kind::kEbalc3},
        {"多角形屋根地震荷重", kind::kEyane3},
        {"多角形床荷重", kind::kYuka3},
        {"多角形ﾊﾞﾙｺﾆｰ荷重", kind::kBalc3},
        {"多角形屋根荷重", kind::kYane3},
        {"多角形床剛性", kind::kGousei3},
    };
    return kinds;
}

// A line that names a member: "<level>階 <label>:No. <n><rest>".
struct Named {
    int16_t level = 0;
    std::string label;
    int32_t no = 0;
    size_t numberEnd = 0;  // where the rest begins
};

// Needs at <= s.size(), since compare throws beyond that; at the very end it simply gives false.
bool StartsWith(const std::string& s, size_t at, const char* p) {
    return s.compare(at, std::char_traits<char>::length(p), p) == 0;
}

// Skips ASCII and ideographic blanks and the two colons.
size_t SkipFill(const std::string& s, size_t at) {
    // The wide blank and wide colon take three bytes each in UTF-8, hence the step of 3. Stops at
    // the end of the string as well.
    for (;;) {
        if (at < s.size() && (s[at] == ' ' || s[at] == ':'))
            ++at;
        else if (StartsWith(s, at, "　") || StartsWith(s, at, "："))
            at += 3;
        else
            return at;
    }
}

// Example: "1階 柱:No. 1 の上支持材がない" gives level 1, label "柱" (its colon is trimmed), number 1 and
// numberEnd 14, just before the blank that starts the rest. Byte offsets are used throughout, with
// "階" counting as three.
std::optional<Named> NamedMember(const std::string& line) {
    Named n;
    size_t at = 0;
    if (StartsWith(line, 0, "R")) {
        // "R" stands for the level above the top storey, so 4 in a three-storey building.
        n.level = static_cast<int16_t>(gModel.StoreyCount + 1);
        at = 1;
    } else {
        while (at < line.size() && std::isdigit(static_cast<unsigned char>(line[at]))) ++at;
        // A level has one or two digits; a line starting otherwise does not name a member.
        if (at == 0 || at > 2) return std::nullopt;
        n.level = static_cast<int16_t>(std::atoi(line.substr(0, at).c_str()));
    }
    if (!StartsWith(line, at, "階")) return std::nullopt;
    at = SkipFill(line, at + 3);
    const size_t no = line.find("No.", at);
    if (no == std::string::npos) return std::nullopt;
    // The fill before "No." is one byte (blank, colon) or three (the wide ones).
    std::string label = line.substr(at, no - at);
    while (!label.empty() && (label.back() == ' ' || label.back() == ':')) label.pop_back();
    for (const char* wide : {"：", "　"})
        while (label.size() >= 3 && label.compare(label.size() - 3, 3, wide) == 0)
            label.resize(label.size() - 3);
    n.label = label;
    size_t d = SkipFill(line, no + 3);
    const size_t digits = d;
    while (d < line.size() && std::isdigit(static_cast<unsigned char>(line[d]))) ++d;
    // "No." without digits after it is not a member number.
    if (d == digits) return std::nullopt;
    n.no = std::atoi(line.substr(digits, d - digits).c_str());
    n.numberEnd = d;
    return n;
}

// The member's place as the plan names it; "" when it is not there.
std::string MemberPlace(int16_t k, int16_t level, int32_t no) {
    // A polygon is placed by its first corner alone, a point member by its one point and other
    // members by both ends. A number that no longer exists or an unused slot gives "", and the
    // line then stays without a place.
    if (IsPolygonKind(k)) {
        PolyRec p;
        if (!PolyMemberGet(k, level, no, p) || !IsUsedSlot(p.x[0])) return "";
        return PlanPointName(p.x[0], p.y[0]) + " から";
    }
    MemberRec m;
    if (MemberGet(k, level, no, m) == 0 || !IsUsedSlot(m.x1)) return "";
    if (MemberKindInfoOf(k).form == MemberForm::kPoint) return PlanPointName(m.x1, m.y1);
    return PlanPointName(m.x1, m.y1) + "～" + PlanPointName(m.x2, m.y2);
}

// What mends a kind of finding: lines naming one of `labels` (any line
// when empty) that hold one of `needles`.
struct Mend {
    // Labels are compared whole, while needles may stand anywhere in the line. An entry with
    // labels never matches a line that NamedMember could not parse.
    std::vector<std::string> labels;
    std::vector<std::string> needles;
    const char* text;
};

const std::vector<Mend>& Mends() {
    // The same needle may occur under different labels: "の支持材がない" gives one advice for "束" and
    // another for loads, so the label decides. Each text must start with two blanks and "(", or
    // IsMendLine will not know it and a second pass would add it again.
    static const std::vector<Mend> mends{
        {{"柱", "混構造柱"},
         {"の上支持材がない"},
         "  (柱の頭を受ける梁を、柱の一つ上の階に 梁 ボタンで柱の上を通して入力してください。"
         "1階の柱なら 2階 の梁です)"},
        {{"柱"},
         {"の下支持材がない"},
         "  (柱の足元を受ける梁を同じ階に 梁 ボタンで、または一つ下の階の同じ位置に柱を 柱 "
         "ボタンで入力してください)"},
        {{"柱"},
         {"の通し柱の設定が不正です"},
         "  (一つ上の階の同じ位置に柱を入力するか、柱のﾌﾟﾛﾊﾟﾃｨで通し柱をやめてください)"},
        {{"梁", "木造梁", "混構造梁"},
         {"端支持材がない"},
         "  (梁の端を受ける柱を一つ下の階に 柱 ボタンで置くか、端が他の梁に載るように梁を"
         "入力してください)"},
        {{"片持梁"}, {"の元端支持点が不明"}, "  (片持梁の元端を柱か梁の上に置いてください)"},
        {{"束"}, {"の支持材がない"}, "  (束の下を通る梁を、同じ階に 梁 ボタンで入力してください)"},
        {{"ﾓﾔ"},
         {"の支持点がない"},
         "  (母屋の端の下に 束 ボタンで束を置くか、端を梁の上に置いてください)"},
        {{"耐力壁", "準耐力壁"},
         {"の上梁がない"},
         "  (壁の上を通る梁を、壁の一つ上の階に 梁 ボタンで入力してください。1階の壁なら 2階 "
         "の梁です)"},
        {{"耐力壁", "準耐力壁"},
         {"の下梁がない"},
         "  (壁の下を通る梁を、壁と同じ階に 梁 ボタンで入力してください)"},
        {{"ｶﾍﾞ荷重", "ﾃｽﾘｶﾍﾞ荷重", "内ｶﾍﾞ荷重", "補助ｶﾍﾞ荷重", "集中荷重", "線荷重", "床荷重",
          "ﾊﾞﾙｺﾆｰ荷重", "多角形床荷重", "多角形ﾊﾞﾙｺﾆｰ荷重"},
         {"の支持材がない"},
         "  (荷重の下を通る梁を 梁 ボタンで入力するか、荷重を梁の上に移してください)"},
        {{},
         {"の荷重が ｾｯﾄ されていない", "の荷重が設定されていません"},
         "  (その部材を選び、ﾌﾟﾛﾊﾟﾃｨの仕様番号を設定してください)"},
        {{},
         {"の仕様番号が大き過ぎます"},
         "  (一般事項の仕上げ・荷重の一覧にない番号です。ﾌﾟﾛﾊﾟﾃｨで一覧の番号を選んでください)"},
        {{"床剛性", "多角形床剛性"},
         {"の倍率が設定されていません", "の床および火打ちの種別が設定されていません"},
         "  (その床剛性を選び、ﾌﾟﾛﾊﾟﾃｨで倍率と床・火打ちの種別を設定してください)"},
        {{},
         {"耐力壁  X方向", "耐力壁  Y方向"},
         "  (その階に切り替え、耐 ボタンでその方向の耐力壁を入力してください)"},
        {{},
         {"床剛性ﾃﾞｰﾀが ｾｯﾄ されていない"},
         "  (その階に切り替え、剛 ボタンで床・屋根の構面の範囲を入力し倍率を設定してください)"},
        {{},
         {"階段(吹抜け) ﾃﾞｰﾀが ｾｯﾄ されていない"},
         "  (その階に切り替え、階 ボタンで階段・吹抜の範囲を入力してください)"},
        {{},
         {" の 束ﾃﾞｰﾀが ｾｯﾄ されていない"},
         "  (その階に切り替え、束 ボタンで母屋の下に束を入力してください)"},
        {{},
         {" の ﾓﾔ ﾃﾞｰﾀが ｾｯﾄ されていない"},
         "  (その階に切り替え、母 ボタンで束の上に母屋を入力してください)"},
        {{},
         {"基礎の立ち上がり部のﾃﾞｰﾀ（地中梁・土台）が設定されていません"},
         "  (1F の 梁 が基礎の立ち上がり（地中梁・土台）です。1F に切り替え、梁 ボタンで外周と"
         "耐力壁の下に入力してください)"},
    };
    return mends;
}

// The mend of a line, if any.
const Mend* MendOf(const std::string& line, const std::optional<Named>& named) {
    // The first matching entry wins, so order matters if needles overlap. The pointer leads into
    // the static table and stays valid, which lets PlacedFindings detect a run by comparing
    // pointers.
    for (const Mend& m : Mends()) {
        if (!m.labels.empty()) {
            if (!named) continue;
            bool labelled = false;
            for (const std::string& l : m.labels) labelled = labelled || l == named->label;
            if (!labelled) continue;
        }
        for (const std::string& n : m.needles)
            if (line.find(n) != std::string::npos) return &m;
    }
    return nullptr;
}

bool IsMendLine(const std::string& line) { return StartsWith(line, 0, "  ("); }

}  // namespace

std::string MemberPlaceName(int16_t k, int16_t level, int32_t no) {
    // The map is sorted by the bytes of its labels, so a kind with two labels gets the one that
    // sorts first. "木造梁" sorts before "梁", which is why beams need their own line below.
    std::string label;
    for (const auto& [name, kind] : LabelKinds())
        if (kind == k && label.empty()) label = name;
    // The first label of the kind in the checks' own wording ("梁", not "木造梁").
    if (k == kind::kGird) label = "梁";
    std::string out = LevelName(level) + " " + label + ":No. " + std::to_string(no);
    const std::string place = MemberPlace(k, level, no);
    if (!place.empty()) out += " " + place;
    return out;
}

std::string PlacedFindings(const std::string& text) {
    if (text.empty()) return text;
    std::vector<std::string> lines;
    // A text ending in a line break yields a last empty line, so joining the lines again restores
    // that break. A text without any break is one line.
    for (size_t at = 0;;) {
        const size_t end = text.find(kCrLf, at);
        if (end == std::string::npos) {
            lines.push_back(text.substr(at));
            break;
        }
        lines.push_back(text.substr(at, end - at));
        at = end + 2;
    }
    const auto& kinds = LabelKinds();
    std::vector<const Mend*> mends(lines.size(), nullptr);
    for (size_t i = 0; i < lines.size(); ++i) {
        std::string& line = lines[i];
        const std::optional<Named> named = NamedMember(line);
        // Looked up before the place is inserted, and also for lines without a member name, since
        // some advice has no labels.
        mends[i] = MendOf(line, named);
        if (!named) continue;
        const auto k = kinds.find(named->label);
        if (k == kinds.end()) continue;
        // Named already: a second pass adds nothing.
        if (StartsWith(line, named->numberEnd, " (")) continue;
        // The check above recognises an earlier pass by " (" after the number, so it relies on
        // place names starting with "(".
        const std::string place = MemberPlace(k->second, named->level, named->no);
        if (!place.empty()) line.insert(named->numberEnd, " " + place);
    }
    std::string out;
    for (size_t i = 0; i < lines.size(); ++i) {
        out += lines[i];
        if (i + 1 < lines.size()) out += kCrLf;
        const Mend* m = mends[i];
        if (!m) continue;
        // After the last of a run of one kind, unless its mend is there.
        const bool runGoesOn = i + 1 < lines.size() && mends[i + 1] == m;
        const bool mended = i + 1 < lines.size() && IsMendLine(lines[i + 1]);
        if (runGoesOn || mended) continue;
        // A last line has no break of its own yet, so one is added before the advice and the one
        // after the advice is cut off again.
        if (i + 1 == lines.size()) out += kCrLf;
        out += std::string(m->text) + kCrLf;
        // The text's own last line break stays last.
        if (i + 1 == lines.size()) out.resize(out.size() - 2);
    }
    return out;
}

}  // namespace zel
