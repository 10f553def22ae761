/*
 * Loads a ".zai" file into the global model and holds the entry points that import other member
 * files and give the document its file name. The bytes are decoded from code page 932, cut into a
 * flat list of items and read strictly in order by ReadGroups, so one value too many or too few
 * shifts all that follow. Model values are written straight to gModel, while values for the
 * document's own objects are queued as steps and run only once reading has ended without bad data.
 * Running out of items counts as a normal end; a malformed value rolls back and resets.
 */
#include "document/zai_import.h"

#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "common/app_folders.h"
#include "common/apptype.h"
#include "common/fileio.h"
#include "common/numrules.h"
#include "common/progfolder.h"
#include "common/report_chapter.h"
#include "common/vqerror.h"
#include "common/vqmylib_files.h"
#include "document/vqdezedado.h"
#include "model/file_versions.h"
#include "model/model_reset.h"
#include "model/model_store.h"
#include "model/project_members.h"
#include "model/wooddata.h"
#include "platform/encoding.h"
#include "platform/platform.h"
#include "project/vqgene.h"
#include "walls/vqejiku.h"
#include "walls/vqrei46.h"

namespace zel {

namespace {

constexpr std::size_t kMaxZaiBytes = 16u * 1024u * 1024u;
// Highest axis number a label may carry; it also fixes the length of both position tables, so the
// range check and the table size must change together.
constexpr int kZaiAxisLast = 50;

// One value of the file with its line, counted from 1, which error messages quote.
struct Item {
    std::string text;
    bool quoted = false;
    int line = 0;
};

// The two ways reading stops early: EndOfData is an accepted end that keeps what was read, BadData
// makes the whole import fail.
struct EndOfData {};
struct BadData {
    std::string message;
};

std::string Trim(const std::string& s) {
    size_t b = 0, e = s.size();
    while (b < e && (s[b] == ' ' || s[b] == '\t')) ++b;
    while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t')) --e;
    return s.substr(b, e - b);
}

// Items separated by commas or line ends; a text may stand in double quotes
// (and then holds commas). A comma at a line's end opens no empty item.
std::vector<Item> Items(const std::string& text) {
    std::vector<std::string> lines;
    SplitLines(text, lines);
    std::vector<Item> items;
    for (size_t ln = 0; ln < lines.size(); ++ln) {
        const std::string& s = lines[ln];
        // Blank lines give no item but still count in the line numbers of messages.
        if (Trim(s).empty()) continue;
        size_t i = 0;
        for (;;) {
            while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
            Item it;
            it.line = static_cast<int>(ln) + 1;
            if (i < s.size() && s[i] == '"') {
                // A quote left open runs to the end of its line. Whatever stands between the
                // closing quote and the next comma is dropped.
                const size_t close = s.find('"', i + 1);
                it.quoted = true;
                it.text = s.substr(i + 1, (close == std::string::npos ? s.size() : close) - i - 1);
                i = close == std::string::npos ? s.size() : close + 1;
                const size_t comma = s.find(',', i);
                i = comma == std::string::npos ? s.size() : comma;
            } else {
                const size_t comma = s.find(',', i);
                const size_t end = comma == std::string::npos ? s.size() : comma;
                it.text = Trim(s.substr(i, end - i));
                i = end;
            }
            items.push_back(std::move(it));
            if (i >= s.size()) break;
            ++i;  // the comma
            // Only a trailing comma is swallowed: "1,2," gives two items, whereas "1,,2" gives
            // three, the middle one empty and read as 0 by Number.
            if (Trim(s.substr(i)).empty()) break;
        }
    }
    return items;
}

// Plain decimal text: sign, digits, point, exponent.
bool DecimalText(const std::string& t) {
    size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    // Digits on both sides of the point count together, so "5." and ".5" pass and "." fails. The
    // check also keeps out forms that strtod would accept, such as hexadecimal, "inf" and "nan".
    size_t digits = 0;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i, ++digits;
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i, ++digits;
    }
    if (digits == 0) return false;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        size_t ed = 0;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i, ++ed;
        if (ed == 0) return false;
    }
    return i == t.size();
}

// A forward-only cursor over the items. Each read consumes one item even when its value is then
// refused, which is why the checks after Number name the item at pos_ - 1.
class ZaiItems {
public:
    explicit ZaiItems(std::vector<Item> items) : items_(std::move(items)) {}

    const Item& Next() {
        if (pos_ >= items_.size()) throw EndOfData{};
        return items_[pos_++];
    }
    std::string Text() { return Next().text; }
    // Values without a use here must still be consumed to keep the later groups aligned; a file
    // ending among them ends the import normally.
    void Skip(int n) {
        for (int i = 0; i < n; ++i) Next();
    }
    double Number() {
        const Item& it = Next();
        const std::string t = Trim(it.text);
        if (t.empty()) return 0;
        if (!DecimalText(t)) Bad(it, "は数値ではありません");
        // strtod sets errno only on an error, so an ERANGE left by an earlier call would otherwise
        // condemn a good value.
        errno = 0;
        const double v = std::strtod(t.c_str(), nullptr);
        if (errno == ERANGE || !std::isfinite(v)) Bad(it, "は大きすぎます");
        return v;
    }
    float Single() {
        const double v = Number();
        // Tested while still a double, because converting a value outside float's range is
        // undefined.
        if (std::fabs(v) > FLT_MAX) Bad(items_[pos_ - 1], "は大きすぎます");
        return static_cast<float>(v);
    }
    int16_t Whole() {
        const double v = Number();
        // The overflow of CInt is turned into BadData here, so that the caller gets a message with
        // line and value and no foreign exception leaves the reader.
        try {
            return CInt(v);
        } catch (const std::overflow_error&) {
            Bad(items_[pos_ - 1], "は整数の範囲を超えています");
        }
        return 0;
    }
    // An array size: a whole number up to limit.
    int32_t Count(int32_t limit) {
        const double v = Number();
        // The range is checked before the conversion, so CLng only sees values within the limit.
        if (v > limit || v < -limit) Bad(items_[pos_ - 1], "は大きすぎます");
        return CLng(v);
    }
    // Gives the second half of the message; ZaiFileRead puts the file name in front.
    [[noreturn]] void Bad(const Item& it, const std::string& why) const {
        throw BadData{std::to_string(it.line) + " 行目の値 \"" + it.text + "\" " + why + "。"};
    }
    const Item& Last() const { return items_[pos_ - 1]; }

private:
    std::vector<Item> items_;
    size_t pos_ = 0;
};

// A member kind with its first and last level, both included; ReadGroups reads one list of records
// for each level.
struct MemberList {
    int kind;
    int levelLo, levelHi;
};

// Kinds and levels of the member records, in file order.
constexpr MemberList kZaiMembers[] = {
    {kind::kWall, 1, 2},  {kind::kBwall, 2, 3}, {kind::kEwall, 1, 2}, {kind::kEyuka, 1, 3},
    {kind::kEbalc, 2, 3}, {kind::kEyane, 2, 3}, {kind::kEv, 1, 2},    {kind::kColm, 1, 2},
};

using GeneStep = std::function<void(VQGene&)>;
using Rei46Step = std::function<void(VQRei46&)>;
using EJikuStep = std::function<void(VQEJiku&)>;

// Fills gModel as it goes and appends setter calls to the three step lists. The steps capture
// values, not references, because they run after this function has returned. If the items run out,
// the steps queued so far remain in the caller's lists and are still applied.
void ReadGroups(ZaiItems& in, std::vector<GeneStep>& gene, std::vector<Rei46Step>& rei46,
                std::vector<EJikuStep>& ejiku) {
    ModelState& m = gModel;

    // 1: project, module, plan origin
    const std::string project = in.Text();
    m.ProjectName = project;
    gene.push_back([project](VQGene& g) { g.Project(project); });
    m.ModuleLength = in.Single();
    m.AxisOrigin[0] = in.Single();
    m.AxisOrigin[1] = in.Single();

    // 2: storeys
    m.StoreyCount = in.Whole();
    if (!m.ZoneCalcOn) m.TopStorey = m.StoreyCount;
    for (size_t i = 0; i < 3; ++i) m.StoreyHeights[i] = in.Single();

    // 3: heights and roof
    m.EavesHeight = in.Single();
    m.RoofHeight = in.Single();
    m.MaxHeight = in.Single();
    m.RoofKind = in.Whole();
    const float windLn = in.Single();
    gene.push_back([windLn](VQGene& g) { g.StanderdWindLn(windLn); });

    // 4: projected areas
    const float a1 = in.Single(), a2 = in.Single();
    // The first value of the pair includes the second: 30 and 12 store 12 under index 2 and 18
    // under index 1. The values are read in separate declarators, which fixes their order; as
    // arguments of one call they could be read in either order.
    rei46.push_back([a1, a2](VQRei46& r) {
        r.ReiWax(2, a2);
        r.ReiWax(1, a1 - a2);
    });
    const float a3 = in.Single(), a4 = in.Single();
    rei46.push_back([a3, a4](VQRei46& r) {
        r.ReiWay(2, a4);
        r.ReiWay(1, a3 - a4);
    });

    // 5
    in.Skip(2);

    // 6 to 10: site values
    const int16_t soft = in.Whole();
    gene.push_back([soft](VQGene& g) { g.NanjyakuJiban(soft); });
    const float z = in.Single();
    gene.push_back([z](VQGene& g) { g.EZoneValue(z); });
    const int16_t eZone = in.Whole();
    gene.push_back([eZone](VQGene& g) { g.EZoneIndex(eZone); });
    const int16_t rough = in.Whole();
    gene.push_back([rough](VQGene& g) { g.WZoneSodoKubun(rough); });
    const int16_t vo = in.Whole();
    gene.push_back([vo](VQGene& g) { g.WZoneVoIndex(vo); });
    const float snow = in.Single();
    // The file's value is scaled by 100, so 0.3 is handed on as 30.
    gene.push_back([snow](VQGene& g) { g.SnowHeight(snow * 100.0f); });

    // 11, 12: capacities
    for (int k : {kind::kWall, kind::kBwall, kind::kEyuka, kind::kEbalc, kind::kEyane, kind::kEv,
                  kind::kEwall, kind::kColm})
        MemberArrayRedim(k, in.Count(kMaxSectionCapacity));

    // 13
    in.Skip(16);

    // 14: member records
    for (const MemberList& list : kZaiMembers) {
        MemberArray& a = MemberArrayRef(list.kind);
        for (int level = list.levelLo; level <= list.levelHi; ++level) {
            // The capacities set from groups 11 and 12 bound this loop, so they must be in place
            // before the records are read. A list that fills its capacity ends without an end mark
            // being read.
            for (int32_t no = 1; no <= a.Capacity(); ++no) {
                MemberRec& r = a.At(level, no);
                // Cleared before the read, so the slot where a list ends, or where the file stops,
                // holds no old member.
                r = MemberRec{};
                const float x1 = in.Single();
                // A first coordinate of 0 or above 100 ends the level's list and is a single
                // value, not a whole record. For columns, 2, 3, 0 gives one record at (2, 3), and
                // the next value belongs to the next level.
                if (x1 == 0.0f || x1 > 100.0f) break;
                r.x1 = x1;
                r.y1 = in.Single();
                // Column records hold a point only; reading the remaining five values would eat
                // into the next record.
                if (list.kind == kind::kColm) continue;
                r.x2 = in.Single();
                r.y2 = in.Single();
                r.p1 = in.Single();
                r.p2 = in.Single();
                r.p3 = in.Single();
            }
        }
    }

    // 15
    in.Skip(2);

    // 16: axes up to "JIKUEOF"
    for (auto& dir : m.Axes.pos)
        dir.assign(static_cast<size_t>(kZaiAxisLast - JikuTable::kFirst + 1), 0.0f);
    m.Axes.stored = -1;
    for (;;) {
        const Item label = in.Next();
        // The end label has no value after it, so it must be tested before the value is read.
        if (label.text == "JIKUEOF") break;
        // Read before the label is judged, so that a label starting with neither X nor Y is
        // skipped together with its value.
        const float value = in.Single();
        const char head = label.text.empty() ? '\0' : label.text[0];
        if (head != 'X' && head != 'Y') continue;
        const std::string number = Trim(label.text.substr(1));
        if (!DecimalText(number) || number.find_first_of(".eE") != std::string::npos)
            in.Bad(label, "は軸の名前ではありません");
        // Only a sign and digits are left at this point. A number too long for a long is clamped
        // by strtol to its limits and so fails the range check below.
        const long index = std::strtol(number.c_str(), nullptr, 10);
        if (index < JikuTable::kFirst || index > kZaiAxisLast)
            in.Bad(label, "の軸番号は範囲外です");
        m.Axes.pos[head == 'X' ? 0 : 1][static_cast<size_t>(index - JikuTable::kFirst)] = value;
    }

    // 17: auxiliary lines
    const int32_t nx = in.Count(kMaxAxisIndex);
    const int32_t ny = in.Count(kMaxAxisIndex);
    if (nx > 1) m.AuxLinesX.assign(static_cast<size_t>(nx), 0.0f);
    if (ny > 1) m.AuxLinesY.assign(static_cast<size_t>(ny), 0.0f);
    for (int32_t i = 0; i < nx; ++i) m.AuxLinesX[static_cast<size_t>(i)] = in.Single();
    for (int32_t i = 0; i < ny; ++i) m.AuxLinesY[static_cast<size_t>(i)] = in.Single();

    // 18
    in.Skip(1);

    // 19: special wall lengths for the file's storey count and roof kind
    const int16_t flag = in.Whole();
    ejiku.push_back([flag](VQEJiku& j) { j.EUnitFlag(flag); });
    // Taken from groups 2 and 3 read above, so the queued steps keep the file's own storey count
    // and roof kind whatever gModel holds when they run.
    const int16_t sc = m.StoreyCount, roof = m.RoofKind;
    for (int16_t storey = 1; storey <= 2; ++storey) {
        const float v = in.Single();
        ejiku.push_back([=](VQEJiku& j) { j.EUnit(sc, storey, roof, v); });
    }
}

// The extension without its dot, lowered for ASCII letters only: "A.ZAI" gives "zai", and a name
// without an extension gives an empty text.
std::string LowerExt(const std::string& path) {
    std::string ext = std::filesystem::path(path).extension().string();
    if (!ext.empty()) ext.erase(0, 1);
    for (char& c : ext)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return ext;
}

}  // namespace

int32_t ZaiFileRead(const std::string& path, std::string* error) {
    std::error_code ec;
    // The error_code overload reports a file system failure as "not a regular file" where the
    // other would throw. The 0 returned here leaves error untouched.
    if (path.empty() || !std::filesystem::is_regular_file(path, ec)) return 0;
    std::string bytes;
    if (!ReadFileAll(path, bytes, error, kMaxZaiBytes)) return -1;
    // Decoded before anything is changed: a file that cannot be read or decoded returns -1 with
    // the model still as it was, unlike a bad value further on.
    const Conversion text = Cp932ToUtf8(bytes);
    if (!text.ok) {
        if (error)
            *error = "ファイル \"" + path + "\" の文字コードが正しくありません（" +
                     std::to_string(text.errorOffset) + " バイト目）。";
        return -1;
    }

    // The general items change only on success; the model is reset either way.
    const ModelState before = gModel;
    const FileVersions linksBefore = ReadFileVersions();
    ModelInit(1);
    ZaiItems in(Items(text.text));
    std::vector<GeneStep> gene;
    std::vector<Rei46Step> rei46;
    std::vector<EJikuStep> ejiku;
    try {
        ReadGroups(in, gene, rei46, ejiku);
    } catch (const EndOfData&) {
        // A file may end after any value.
    } catch (const BadData& bad) {
        // The order matters: the old state comes back first, then the reset clears the members
        // again. Without the restore, general items already overwritten by ReadGroups would stay;
        // without the second reset, the old members would return.
        gModel = before;
        ReadFileVersions() = linksBefore;
        ModelInit(1);
        if (error) *error = "ファイル \"" + path + "\" の " + bad.message;
        return -1;
    }
    VQdezeDado* doc = Document();
    // The steps run in the order of the file. Without a document, or without this object in it,
    // they are dropped and the import still succeeds.
    if (VQGene* g = doc ? doc->Gene() : nullptr)
        for (const GeneStep& step : gene) step(*g);
    if (VQRei46* r = doc ? doc->Rei46() : nullptr)
        for (const Rei46Step& step : rei46) step(*r);
    if (VQEJiku* j = doc ? doc->VIVozorud() : nullptr)
        for (const EJikuStep& step : ejiku) step(*j);
    return 1;
}

int16_t OldDataImport(const std::string& path, std::string* error) {
    std::string file = path;
    if (file.empty()) {
        int filterIndex = 1;
        file = VQmyLib::ShowOpenFileDlg(kFilterOldWall, "",
                                        Platform::Settings().Get("File", "DataPath", DataFolder),
                                        filterIndex);
        // A cancelled dialog returns 0 with no error text.
        if (file.empty()) return 0;
    }
    const std::string ext = LowerExt(file);
    int32_t result = 0;
    // The extension alone picks the reader; an unlisted one leaves the result at 0, so the import
    // fails without a reason in error.
    if (ext == "zah" || ext == "vqh" || ext == "hai" || ext == "vqi") {
        MemberReadReport report;
        VQdezeDado* doc = Document();
        result = MemberPartRead(file, &report, doc ? doc->VIVozorud() : nullptr);
        // Skipped members are listed whether or not the read succeeded.
        for (const std::string& s : report.skipped) ErrNgMsg(home::kRun, s);
        if (result <= 0 && error) *error = report.error;
        if (const std::string moved = MemberMoveText(report); result > 0 && !moved.empty()) {
            gModel.DataChangedState = 2;
            MsgBox(file + "\r\n" + moved, kInformation);
        }
    } else if (ext == "zai") {
        result = ZaiFileRead(file, error);
    }
    // The readers' codes are folded here: 0 and negative become 0, positive becomes -1. The
    // document takes the path only after a successful read.
    if (result <= 0) return 0;
    if (VQdezeDado* doc = Document()) doc->FileSet(file);
    return -1;
}

int16_t ProjectFileNameSet(const std::string& path, int16_t readSwitch) {
    if (path.empty()) return -1;
    if (readSwitch == -1) {
        std::string error;
        // The path is not empty here, so no dialog opens. On failure the function returns before
        // the document's file name changes.
        if (OldDataImport(path, &error) == 0) {
            MsgBox(error.empty() ? std::string("データの読み込みに失敗しました。")
                                 : "データの読み込みに失敗しました。\r\n" + error,
                   kOkOnly);
            return 0;
        }
    }
    if (VQdezeDado* doc = Document()) doc->FileName(path);
    return -1;
}

int16_t VQdezeDado::OldDududaStart(const std::string& oldFile, const std::string& templateFile) {
    const std::string settings =
        templateFile.empty() ? ProgramFolder() + "/database/zaisample.vqi" : templateFile;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(settings, ec)) {
        MsgBox(settings + "\r\nファイルが見つかりません。\r\n(旧DUDUDA)", kCritical);
        return 0;
    }
    // Tested here because ProjectFileNameSet would also import the other member formats. It stops
    // an empty name too, for which that function would report success.
    if (LowerExt(oldFile) != "zai") return 0;
    // The header (project, module, origin, storeys and heights) and the
    // members are read as one by the ".zai" reader.
    if (ProjectFileNameSet(oldFile, -1) != -1) return 0;
    // Must follow the import, since reading resets the model.
    gModel.MixStructureKind = 0;
    gModel.FirstWoodStorey = 1;
    if (gene_) {
        // ReadGroups puts the storey count, module and heights into gModel only and queues no step
        // for them, so they are handed over here. The file has three heights; the fourth is passed
        // as 0.
        gene_->Kaisuu(gModel.StoreyCount);
        gene_->Module(gModel.ModuleLength);
        gene_->FLHeights(
            {gModel.StoreyHeights[0], gModel.StoreyHeights[1], gModel.StoreyHeights[2], 0.0f});
    }
    return -1;
}

}  // namespace zel
