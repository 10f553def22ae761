#include "cad/draw_settings.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "cad/jw_folder.h"
#include "cad/jwcad.h"
#include "cad/vqdxf.h"
#include "common/app_folders.h"
#include "common/fileio.h"
#include "common/numrules.h"
#include "common/vqmylib_files.h"
#include "common/work_run.h"
#include "model/axis_coord.h"
#include "model/wooddata.h"
#include "platform/encoding.h"
#include "platform/platform.h"
#include "specs/vqshd.h"

namespace zel {

namespace {

constexpr const char* kSection = "Draw";
constexpr const char* kSetTitle = "図面作成";
constexpr const char* kCrLf = "\r\n";
constexpr const char* kDxfFilter =
    "DXFﾌｧｲﾙ(*.dxf)|*.dxf|座標ﾌｧｲﾙ用(*.txt)|*.txt|外部変形用(*.dat)|*.dat|";

std::string Get(const char* key, const char* def) {
    return Platform::Settings().Get(kSection, key, def);
}

// A stored index or switch: the numeric value rounded to a whole number.
int StoredWhole(const char* key, const char* def) {
    const double v = RoundHalfEven(Val(Get(key, def)));
    if (!(v > INT_MIN && v < INT_MAX)) return 0;
    return static_cast<int>(v);
}

// A stored list index; a value outside the list chooses nothing.
int StoredIndex(const char* key, const char* def, size_t count) {
    const int i = StoredWhole(key, def);
    return i >= 0 && static_cast<size_t>(i) < count ? i : -1;
}

float Num(const std::string& text) {
    const double v = Val(text);
    return std::isfinite(v) && std::fabs(v) < 3.0e38 ? static_cast<float>(v) : 0.0f;
}

// Sizes that must be numbers: a text that is not one fails the run.
float StrictNumber(const std::string& text) {
    if (!IsNumeric(text)) throw std::invalid_argument("型が一致しません。");
    return CSng(Val(text));
}

void Info(const std::string& text) { MsgBox(text, kInformation, kSetTitle); }

bool FileExists(const std::string& path) {
    struct stat st {};
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string Lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

std::string WithoutTrailingSlash(std::string s) {
    while (s.size() > 1 && s.back() == '/') s.pop_back();
    return s;
}

// The chosen work folder, or a run's own folder below it (this run's or
// another's), compared in lower case.
bool InWorkFolders(const std::string& folder) {
    const std::string f = Lower(WithoutTrailingSlash(folder));
    const std::string base = Lower(WithoutTrailingSlash(WorkFolderChosen()));
    if (f.empty() || base.empty()) return false;
    if (f == base || f == Lower(WithoutTrailingSlash(WorkFolder))) return true;
    const std::filesystem::path p(f);
    return p.parent_path().string() == base && WorkRunSlotOf(p.filename().string()) > 0;
}

const char* SkipBlanks(const char* p) {
    while (*p == ' ' || *p == '\t') ++p;
    return p;
}

// A whole number; null when there is none or it is out of range.
const char* ReadWhole(const char* p, long long& out) {
    char* end = nullptr;
    if (!(*p == '-' || *p == '+' || (*p >= '0' && *p <= '9'))) return nullptr;
    errno = 0;
    out = std::strtoll(p, &end, 10);
    if (end == p || errno == ERANGE) return nullptr;
    return end;
}

// Blanks, at most one comma, blanks; null when the item does not end here.
const char* Separator(const char* p) {
    const char* q = SkipBlanks(p);
    if (*q == ',') return SkipBlanks(q + 1);
    return q == p ? nullptr : q;
}

// Runs over every line of the work file, in UTF-8; lines that are not
// CP932 are skipped.
template <typename F>
void EachShdLine(const std::string& path, F&& f) {
    std::string bytes;
    if (!ReadFileAll(path, bytes, nullptr, 64u * 1024u * 1024u)) return;
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = bytes.find('\n', start);
        if (end == std::string::npos) end = bytes.size();
        std::string_view line(bytes.data() + start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const Conversion c = Cp932ToUtf8(line);
        if (c.ok) f(c.text);
        start = end + 1;
    }
}

HardwareLabels LabelsRead(const std::string& path, int16_t first, int16_t last) {
    const int32_t columns = gMembers.plain[kind::kColm].Capacity();
    HardwareLabels labels(columns, first, last);
    EachShdLine(path, [&](const std::string& line) {
        int16_t storey = 0;
        int32_t column = 0;
        std::string label;
        if (ShdLineParse(line, storey, column, label)) labels.Set(column, storey, label);
    });
    return labels;
}

}  // namespace

// ---- lists ----

const std::vector<std::string>& PaperList() {
    static const std::vector<std::string> list{"A1", "A2", "A3"};
    return list;
}

const std::vector<std::string>& ScaleList() {
    static const std::vector<std::string> list{"50", "100", "200"};
    return list;
}

std::vector<std::string> FontNoList() {
    std::vector<std::string> list;
    for (int i = 1; i <= 10; ++i) list.push_back("文字種 " + std::to_string(i));
    return list;
}

std::vector<std::string> LevelList() {
    std::vector<std::string> list;
    for (int L = 1; L <= gModel.StoreyCount + 1; ++L) list.push_back(std::to_string(L) + " F");
    return list;
}

// ---- settings ----

void PaperClick(DrawForm& f, int index) {
    f.cmbPaper = index;
    if (index >= 0) f.paperNo = static_cast<int16_t>(index + 1);
}

void ScaleClick(DrawForm& f, int index) {
    f.cmbScale = index;
    if (index >= 0 && static_cast<size_t>(index) < ScaleList().size())
        f.scale = Num(ScaleList()[static_cast<size_t>(index)]);
}

void OutClick(DrawForm& f, int16_t out) {
    f.optOut = out;
    if (out == 1) f.chkKiso = false;
}

void DrawSettingsLoad(DrawForm& f) {
    f.shdPath = VQmyLib::MkFullPathName(WorkFolder, kShdFile);
    PaperClick(f, StoredIndex("Paper", "1", PaperList().size()));
    ScaleClick(f, StoredIndex("Scale", "0", ScaleList().size()));
    f.cmbFontNo = StoredIndex("FontNo", "2", 10);
    f.txtChrSize = Get("FontSize", "3.0");
    f.txtChrW = Get("FontW", "1.0");
    f.txtChrD = Get("FontD", "0.5");
    // A width is never written without a depth.
    f.chkMemB = StoredWhole("ChkMemB", "1") != 0;
    if (f.chkMemB) f.chkMemH = true;
    f.txtMemB = Get("MemB", "120");
    f.chkMemH = StoredWhole("ChkMemH", "1") != 0;
    if (!f.chkMemH) f.chkMemB = false;
    f.chkClm = StoredWhole("ChkColm", "0") != 0;
    f.txtColmB = Get("ColmB", "120");
    f.txtGB = Get("GB", "150");
    f.chkTuka = StoredWhole("ChkTuka", "1") != 0;
    f.txtTuka = Get("Tuka", "120");
    f.chkEwall = StoredWhole("ChkEwall", "1") != 0;
    f.chkKai = StoredWhole("ChkKai", "0") != 0;
    f.chkKiso = StoredWhole("ChkKiso", "1") != 0;
    f.optBrace = StoredWhole("optBrace", "0") == 0 ? 0 : 1;
    f.txtMemH[2] = Get("GirdH2", "180");
    f.txtMemH[1] = Get("GirdH1", "240");
    f.txtMemH[0] = Get("GirdH0", "270");
    f.txtKisoB = Get("KisoB", "150");
    f.txtKisoA = Get("KisoA", "150");
    f.txtKisoHA = Get("KisoHA", "100");
    f.chkSHD = !FileExists(f.shdPath);
}

void DrawSettingsSave(const DrawForm& f) {
    if (!f.chkReg) return;
    SettingsStore& s = Platform::Settings();
    auto flag = [](bool b) { return std::string(b ? "1" : "0"); };
    if (f.cmbPaper >= 0) s.Save(kSection, "Paper", std::to_string(f.cmbPaper));
    if (f.cmbScale >= 0) s.Save(kSection, "Scale", std::to_string(f.cmbScale));
    if (f.cmbFontNo >= 0) s.Save(kSection, "FontNo", std::to_string(f.cmbFontNo));
    s.Save(kSection, "FontSize", f.txtChrSize);
    s.Save(kSection, "FontW", f.txtChrW);
    s.Save(kSection, "FontD", f.txtChrD);
    s.Save(kSection, "ChkMemB", flag(f.chkMemB));
    s.Save(kSection, "MemB", f.txtMemB);
    s.Save(kSection, "ChkMemH", flag(f.chkMemH));
    s.Save(kSection, "ChkColm", flag(f.chkClm));
    s.Save(kSection, "ColmB", f.txtColmB);
    s.Save(kSection, "GB", f.txtGB);
    s.Save(kSection, "ChkTuka", flag(f.chkTuka));
    s.Save(kSection, "Tuka", f.txtTuka);
    s.Save(kSection, "ChkEwall", flag(f.chkEwall));
    s.Save(kSection, "ChkKai", flag(f.chkKai));
    s.Save(kSection, "ChkKiso", flag(f.chkKiso));
    s.Save(kSection, "optBrace", f.optBrace == 0 ? "0" : "-1");
    s.Save(kSection, "GirdH2", f.txtMemH[2]);
    s.Save(kSection, "GirdH1", f.txtMemH[1]);
    s.Save(kSection, "GirdH0", f.txtMemH[0]);
    s.Save(kSection, "KisoB", f.txtKisoB);
    s.Save(kSection, "KisoA", f.txtKisoA);
    s.Save(kSection, "KisoHA", f.txtKisoHA);
}

int16_t DrawSettingsSet(DrawForm& f, VQDxf& dxf, jwcad& jw) {
    if (f.chkMemB && Num(f.txtMemB) == 0) {
        Info("梁巾を設定ください");
        return 0;
    }
    if (f.chkMemH) {
        for (int L = gModel.FirstWoodStorey + 1; L <= gModel.StoreyCount + 1; ++L) {
            if (L < 2 || L > 4) continue;
            if (Num(f.txtMemH[static_cast<size_t>(L - 2)]) == 0) {
                Info(std::to_string(L) + "階の梁成を設定ください。");
                return 0;
            }
        }
    }
    if (f.paperNo == 0 || f.scale == 0) {
        Info("用紙番号 または 縮尺 を設定してください。");
        return 0;
    }
    const float height = Num(f.txtChrSize);
    const float ratio = Num(f.txtChrW);
    const auto scale = static_cast<int16_t>(RoundHalfEven(f.scale));
    const float clmB = StrictNumber(f.txtColmB);
    const float tukaB = StrictNumber(f.txtTuka);
    const float kisoB = StrictNumber(f.txtKisoB);
    const auto kai = static_cast<int16_t>(f.chkKai ? f.cmbKai + 1 : 0);
    const auto flag = [](bool b) { return static_cast<int16_t>(b ? 1 : 0); };
    if (f.optOut == 0) {
        jw.SetDrawScale(scale);
        jw.SetFontSize(height);
        jw.SetFontWidth(ratio * height);
        jw.SetFontSpace(Num(f.txtChrD));
        jw.SetClmFlag(flag(f.chkClm));
        jw.SetTukaFlag(flag(f.chkTuka));
        jw.SetGirdBDraw(flag(f.chkMemB));
        jw.SetClmB(clmB);
        jw.SetTukaB(tukaB);
        jw.SetGirdB(f.txtMemB);
        jw.SetGirdHDraw(flag(f.chkMemH));
        for (int16_t L = 2; L <= 4; ++L) jw.SetGirdH(L, f.txtMemH[static_cast<size_t>(L - 2)]);
        jw.SetEWDraw(flag(f.chkEwall));
        jw.SetSHDDraw(flag(f.chkSHD));
        jw.SetKisoFGWidth(kisoB);
        jw.SetKai(kai);
        jw.SetKisoSame(flag(f.chkKiso));
        jw.SetKisoHDAnchorPos(Num(f.txtKisoHA));
        jw.SetKisoAnchorPos(Num(f.txtKisoA));
        jw.SetDrawGirdB(Num(f.txtGB));
        jw.SetFuseBraceHoukou(static_cast<int16_t>(f.optBrace == 0 ? 0 : 1));
        if (f.cmbFontNo < 0) f.cmbFontNo = 1;
        jw.SetFontNo(static_cast<int16_t>(f.cmbFontNo + 1));
        jw.SetNedaPit(f.nedaPit);
        jw.JikuOffGroup(Num(f.txtOff[0]), Num(f.txtOff[1]), Num(f.txtOff[2]), f.cmbGroup);
    } else {
        dxf.DrawScale(scale);
        dxf.PaperSize(f.paperNo);
        dxf.FontSize(height);
        dxf.FontWidth(ratio);
        dxf.ClmFlag(flag(f.chkClm));
        dxf.TukaFlag(flag(f.chkTuka));
        dxf.GirdBDraw(flag(f.chkMemB));
        dxf.ClmB(clmB);
        dxf.TukaB(tukaB);
        dxf.GirdB(f.chkMemB ? f.txtMemB : std::string());
        dxf.GirdHDraw(flag(f.chkMemH));
        for (int L = 2; L <= 4; ++L) dxf.GirdH(L, f.txtMemH[static_cast<size_t>(L - 2)]);
        dxf.EWDraw(flag(f.chkEwall));
        dxf.SHDDraw(flag(f.chkSHD));
        dxf.Kai(kai);
        dxf.KisoSame(flag(f.chkKiso));
        dxf.KisoHDAnchorPos(Num(f.txtKisoHA));
        dxf.KisoFGWidth(kisoB);
        dxf.KisoAnchorPos(Num(f.txtKisoA));
        dxf.DrawGirdB(Num(f.txtGB));
        dxf.FuseBraceHoukou(static_cast<int16_t>(f.optBrace == 0 ? 0 : 1));
        dxf.NedaPit(f.nedaPit);
        dxf.JikuOffGroup(Num(f.txtOff[0]), Num(f.txtOff[1]), Num(f.txtOff[2]));
    }
    return 1;
}

// ---- output file ----

std::string DrawPathClean(const std::string& path) {
    namespace fs = std::filesystem;
    if (path.empty() || path.front() != '/') return "";
    for (const char c : path)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return "";
    const fs::path p = fs::path(path).lexically_normal();
    const std::string name = p.filename().string();
    if (name.empty() || name == "." || name == "..") return "";
    std::error_code ec;
    if (!fs::is_directory(p.parent_path(), ec)) return "";
    if (fs::is_directory(p, ec)) return "";
    return p.string();
}

std::string DrawFileNameGet(const DrawForm& f) {
    SettingsStore& s = Platform::Settings();
    std::string initDir = s.Get("DXF", "InitDir", "");
    // Until a folder is kept, the drawing starts where the project is.
    if (!VQmyLib::ExistDir(initDir)) initDir = UserFilesFolder();
    std::string path;
    for (;;) {
        const std::string chosen =
            VQmyLib::ShowSaveFileDlg(kDxfFilter, "名前を付けて保存", initDir, 1, "");
        if (!chosen.empty()) {
            path = DrawPathClean(chosen);
            if (!path.empty()) break;
            MsgBox(chosen + kCrLf + "このﾌｧｲﾙ名では保存できません。", kExclamation,
                   "保存ﾌｧｲﾙ名の設定");
            continue;
        }
        if (MsgBox(std::string("ｷｬﾝｾﾙされました") + kCrLf + "再度実行しますか？",
                   kYesNo + kInformation, "保存ﾌｧｲﾙ名の設定") != kResYes)
            return "";
    }
    const std::string folder = VQmyLib::MkDrvDirName(path);
    if (s.Get("DXF", "InitDir", "").empty()) s.Save("DXF", "InitDir", folder);
    if (f.chkWork && InWorkFolders(folder))
        MsgBox(WithoutTrailingSlash(folder) + "に保存したﾌｧｲﾙは、次回起動時に消去されます。" +
               kCrLf + "必要なら、移動しておいてください。");
    return path;
}

// ---- hardware labels ----

bool ShdLineParse(const std::string& line, int16_t& storey, int32_t& column, std::string& label) {
    const char* p = SkipBlanks(line.c_str());
    long long s = 0, c = 0;
    p = ReadWhole(p, s);
    if (!p || !(p = Separator(p))) return false;
    p = ReadWhole(p, c);
    if (!p) return false;
    if (*p != '\0' && !(p = Separator(p))) return false;
    if (s < INT16_MIN || s > INT16_MAX || c < INT32_MIN || c > INT32_MAX) return false;
    std::string text(p);
    if (!text.empty() && text.front() == '"') {
        const size_t close = text.find('"', 1);
        text = close == std::string::npos ? text.substr(1) : text.substr(1, close - 1);
    } else {
        const size_t comma = text.find(',');
        if (comma != std::string::npos) text.resize(comma);
    }
    storey = static_cast<int16_t>(s);
    column = static_cast<int32_t>(c);
    label = std::move(text);
    return true;
}

HardwareLabels FloorPlanLabelsRead(const std::string& path) {
    if (!FileExists(path)) return {};
    return LabelsRead(path, 1, gModel.StoreyCount);
}

HardwareLabels FoundationLabelsRead(const std::string& path) {
    // A record naming a column outside the slots is skipped, as in the
    // floor plan, rather than ending the drawing.
    return LabelsRead(path, gModel.FirstWoodStorey, gModel.FirstWoodStorey);
}

// ---- frame lines ----

std::string JikuCountLabel(const DrawForm& f) {
    return "登録数： " + std::to_string(f.lstJiku.size());
}

bool JikuLineAdd(DrawForm& f) {
    const float v = Num(f.txtJiku);
    float x = 0, y = 0;
    const bool isX = f.optXY == 0;
    switch (f.chkOffSet) {
        case 0:
            (isX ? x : y) = JikuToAbs(isX ? 0 : 1, v);
            break;
        case 1:
            (isX ? x : y) = v + gModel.AxisOrigin[isX ? 0 : 1];
            break;
        default:
            (isX ? x : y) = v;
            break;
    }
    if ((y == 0 && x < gModel.AxisOrigin[0]) || (x == 0 && y < gModel.AxisOrigin[1])) {
        MsgBox("通りの位置が不適当です。", kCritical, "軸組図作成");
        return false;
    }
    f.lstJiku.push_back(y != 0 ? "Y-" + ShortestText(y) : "X-" + ShortestText(x));
    return true;
}

// ---- drawing buttons ----

namespace {

// The hardware question of a button: false when the user stops.
bool HardwareAsked(DrawForm& f, const char* title) {
    if (f.chkSHD || FileExists(f.shdPath)) return true;
    const std::string q = std::string("金物ﾌｧｲﾙがありません。") + kCrLf +
                          "一貫計算をしてから実行ください。" + kCrLf + "金物の出力を省略しますか ?";
    if (MsgBox(q, kYesNo + kInformation, title) != kResYes) return false;
    f.chkSHD = true;
    return true;
}

}  // namespace

namespace {

// What tells the floor-plan and the foundation-plan buttons apart.
struct PlanButton {
    const char* title;   // of the hardware question
    const char* jwName;  // the fixed Jw_cad file
    const char* done;
    const char* failed;
    bool foundation;
};

std::string PlanProgressText(int16_t level) {
    if (level == 0) return "基礎伏図を作成しています。";
    return std::to_string(level) + " 階 伏図を作成しています。";
}

int16_t PlanRun(DrawForm& f, DrawWriters& w, const PlanButton& b) {
    if (!HardwareAsked(f, b.title)) return 0;
    bool busy = false;
    auto setBusy = [&](bool on) {
        if (busy != on && w.busy) w.busy(on);
        busy = on;
    };
    auto progress = [&w](int16_t level) {
        if (w.progress) w.progress(PlanProgressText(level));
    };
    auto quiet = [&w] {
        w.dxf.FuseProgress(nullptr);
        w.jw.FuseProgress(nullptr);
        if (w.progress) w.progress("");
    };
    try {
        std::string path, folder;
        if (f.optOut == 0) {
            folder = JwFolderCheck();
            if (folder.empty()) return 0;
            if (f.chkFileName) {
                path = DrawFileNameGet(f);
                if (path.empty()) return 0;
            } else {
                path = VQmyLib::MkFullPathName(folder, b.jwName);
            }
        } else {
            path = DrawFileNameGet(f);
            if (path.empty()) return 0;
        }
        if (DrawSettingsSet(f, w.dxf, w.jw) == 0) return 0;
        setBusy(true);
        HardwareLabels labels;
        if (!f.chkSHD)
            labels =
                b.foundation ? FoundationLabelsRead(f.shdPath) : FloorPlanLabelsRead(f.shdPath);
        int32_t status = 0;
        std::string why;
        if (f.optOut == 1) {
            w.dxf.FuseProgress(progress);
            status = b.foundation ? w.dxf.KisoFuseZu(path, labels) : w.dxf.SanWrite(path, labels);
            why = w.dxf.LastError();
        } else {
            w.jw.FuseProgress(progress);
            status = b.foundation ? w.jw.KisoFuseZu(path, labels) : w.jw.SanWrite(path, labels);
            why = w.jw.LastError();
        }
        quiet();
        setBusy(false);
        // The completion message only for a file that was written; a
        // refusal has said why already.
        if (status == 0) {
            MsgBox(b.done);
            return 1;
        }
        if (status != kPlanRefused) MsgBox(std::string(b.failed) + kCrLf + why);
        return 0;
    } catch (const std::exception& e) {
        quiet();
        setBusy(false);
        MsgBox(std::string(b.failed) + kCrLf + e.what());
        return 0;
    }
}

}  // namespace

int16_t FusezuRun(DrawForm& f, DrawWriters& w) {
    return PlanRun(f, w,
                   {"伏図作成", "vqtojwf.dat", "伏図の作成を終了しました。",
                    "伏図の作成に失敗しました。", false});
}

int16_t KisoFuseRun(DrawForm& f, DrawWriters& w) {
    return PlanRun(f, w,
                   {"基礎伏図作成", "vqtojwk.dat", "基礎伏図の作成を終了しました。",
                    "基礎伏図の作成に失敗しました。", true});
}

int16_t JikugumiRun(DrawForm& f, DrawWriters& w) {
    std::vector<std::string> lines = f.lstJiku;
    if (lines.empty()) {
        lines = JikuLineSplit(GridLineList());
        if (lines.empty()) {
            MsgBox(std::string("耐力壁が不明です。") + kCrLf + "軸組図の通りを指定ください。",
                   kCritical, "軸組図作成");
            return 0;
        }
    }
    const std::string failed = "軸組図の作成に失敗しました。";
    bool busy = false;
    auto setBusy = [&](bool on) {
        if (busy != on && w.busy) w.busy(on);
        busy = on;
    };
    auto progress = [&w](const std::string& line) {
        if (w.progress) w.progress("軸組図 " + line + " を作成しています。");
    };
    try {
        std::string path;
        if (f.optOut == 0) {
            const std::string folder = JwFolderCheck();
            if (folder.empty()) return 0;
            if (f.chkFileName) {
                path = DrawFileNameGet(f);
                if (path.empty()) return 0;
            } else {
                path = VQmyLib::MkFullPathName(folder, "vqtojwj.dat");
            }
        } else {
            path = DrawFileNameGet(f);
            if (path.empty()) return 0;
        }
        setBusy(true);
        if (DrawSettingsSet(f, w.dxf, w.jw) == 0) {
            setBusy(false);
            return 0;
        }
        int32_t count = 0;
        bool refused = false;
        std::string why;
        if (f.optOut == 1) {
            w.dxf.JikuProgress(progress);
            count = w.dxf.JikuGumi(path, lines);
            w.dxf.JikuProgress(nullptr);
            refused = w.dxf.JikuRefused();
            why = w.dxf.LastError();
        } else {
            w.jw.JikuProgress(progress);
            count = w.jw.JikuGumi(path, lines);
            w.jw.JikuProgress(nullptr);
            refused = w.jw.JikuRefused();
            why = w.jw.LastError();
        }
        setBusy(false);
        if (w.progress) w.progress("");
        if (count != 0) {
            MsgBox("軸組図の作成を終了しました。");
            return 1;
        }
        // Nothing was written: a file already standing there is the user's
        // and stays; a refusal has said why already.
        if (refused) return 0;
        if (!why.empty())
            MsgBox(failed + kCrLf + why);
        else
            MsgBox("指定の軸に部材がみつかりませんでした");
        return 0;
    } catch (const std::exception& e) {
        setBusy(false);
        MsgBox(failed + kCrLf + e.what());
        return 0;
    }
}

}  // namespace zel
