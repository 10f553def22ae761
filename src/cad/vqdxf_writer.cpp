// The DXF drawing writer: header template, tables, entity primitives, layer
// registration and the assembly of one drawing file.
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "cad/dxf_structure.h"
#include "cad/vqdxf.h"
#include "common/app_folders.h"
#include "common/fileio.h"
#include "common/numrules.h"
#include "common/progfolder.h"
#include "model/cadfunc.h"
#include "platform/encoding.h"
#include "platform/platform.h"

namespace zel {

namespace {

constexpr const char* kCrLf = "\r\n";
// Template and table files are small; anything larger is not one.
constexpr std::size_t kMaxTableFile = 4u << 20;

// Paper sizes A0..A5 (mm): width, height.
constexpr std::array<std::array<int32_t, 2>, 6> kPapers = {
    {{1189, 841}, {841, 594}, {594, 420}, {420, 297}, {297, 210}, {210, 148}}};

bool IsControl(char32_t c) { return c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0); }

// Control characters blanked, still UTF-8.
std::string Blanked(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        const size_t n = Utf8CharLen(s, i);
        if (IsControl(Utf8CharAt(s, i))) {
            out += ' ';
        } else {
            out.append(s.substr(i, n));
        }
        i += n;
    }
    return out;
}

// CP932, a character it cannot hold written as "?".
std::string Cp932Lossy(std::string_view utf8) {
    Conversion c = Utf8ToCp932(utf8);
    if (c.ok) return std::move(c.text);
    std::string out;
    for (size_t i = 0; i < utf8.size();) {
        const size_t n = Utf8CharLen(utf8, i);
        Conversion one = Utf8ToCp932(utf8.substr(i, n));
        out += one.ok ? one.text : "?";
        i += n;
    }
    return out;
}

void ReplaceAll(std::string& text, std::string_view what, std::string_view by) {
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + by.size()))
        text.replace(at, what.size(), by);
}

std::string Joined(std::initializer_list<const char*> lines) {
    std::string out;
    for (const char* l : lines) {
        if (!out.empty()) out += kCrLf;
        out += l;
    }
    return out;
}

// A table file used as it is, without the line ends after its last line
// (the section around it adds its own; an empty line would be read as a
// group code).
std::string WithoutTrailingLineEnds(std::string text) {
    while (!text.empty() && (text.back() == '\r' || text.back() == '\n')) text.pop_back();
    return text;
}

std::string Trimmed(const std::string& s) {
    const size_t b = s.find_first_not_of(' ');
    if (b == std::string::npos) return "";
    return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

// The built-in LTYPE table, group codes without leading blanks.
std::string BuiltInLtypeTable() {
    struct Ltype {
        const char* name;
        const char* description;
        const char* count;
        const char* total;
        std::vector<const char*> elements;
    };
    const Ltype types[] = {
        {"CONTINUOUS", "実線", "0", "0.0", {}},
        {"DASHED", "--  --  --  --  --  --  --  --", "2", "2.5", {"1.25", "-1.25"}},
        {"DOT", "-   -   -   -   -   -   -   -", "2", "2.5", {"0.625", "-1.875"}},
        {"DASHDOT",
         "----- - ----- - ----- - ----- -",
         "4",
         "10.0",
         {"6.25", "-1.25", "1.25", "-1.25"}},
        {"DIVIDE", "----------  --  ----------  --", "4", "20.0", {"12.5", "-2.5", "2.5", "-2.5"}},
    };
    std::string t = Joined({"0", "TABLE", "2", "LTYPE", "70", "5"});
    for (const Ltype& l : types) {
        t += std::string(kCrLf) + Joined({"0", "LTYPE", "2", l.name, "70", "64", "3", l.description,
                                          "72", "65", "73", l.count, "40", l.total});
        for (const char* e : l.elements) t += std::string(kCrLf) + "49" + kCrLf + e;
    }
    t += std::string(kCrLf) + "0" + kCrLf + "ENDTAB";
    return Utf8ToCp932(t).text;
}

std::string BuiltInStyleTable() {
    return Joined({"  0",   "TABLE", "  2",      "STYLE", " 70",     "    1", "  0",
                   "STYLE", "  2",   "STANDARD", " 70",   "    64",  " 40",   "0.0",
                   " 41",   "1.0",   " 42",      "0.0",   " 50",     "0.0",   " 71",
                   "    0", "  3",   "TXT",      "  4",   "BIGFONT", "  0",   "ENDTAB"});
}

// Level of a LAYER entry: the last character of its name (line 4).
int EntryLevel(const std::string& entry) {
    size_t at = 0;
    for (int i = 0; i < 3 && at != std::string::npos; ++i) {
        at = entry.find(kCrLf, at);
        if (at != std::string::npos) at += 2;
    }
    if (at == std::string::npos) return 0;
    const size_t end = entry.find(kCrLf, at);
    const std::string name = entry.substr(at, end == std::string::npos ? end : end - at);
    const char c = name.empty() ? ' ' : name.back();
    return c >= '0' && c <= '9' ? c - '0' : 0;
}

void RemoveQuietly(const std::string& path) {
    std::error_code ec;
    std::filesystem::remove(path, ec);
}

}  // namespace

const char* DxfTableMessage(DxfDrawing drawing, DxfTable table) {
    static const char* const kTexts[3][4] = {
        {"伏図作成でヘッダーの定義で失敗しました。", "伏図作成で線の定義で失敗しました。",
         "伏図作成で文字ｽﾀｲﾙの定義で失敗しました。", "伏図作成でレイヤーの定義で失敗しました。"},
        {"基礎伏図作成でヘッダーの定義で失敗しました。", "基礎伏図作成で線の定義で失敗しました。",
         "基礎伏図作成で文字ｽﾀｲﾙの定義で失敗しました。",
         "基礎伏図作成でレイヤーの定義で失敗しました。"},
        {"軸組図作成でヘッダーの定義で失敗しました。", "軸組図作成で線の定義で失敗しました。",
         "軸組図作成で文字ｽﾀｲﾙの定義で失敗しました。",
         "軸組図作成でレイヤーの定義で失敗しました。"},
    };
    return kTexts[static_cast<int>(drawing)][static_cast<int>(table)];
}

std::string DxfValueText(std::string_view utf8) {
    // Layer and line-type names of every entity are plain ASCII: no converter.
    if (std::all_of(utf8.begin(), utf8.end(), [](char c) { return c >= 0x20 && c < 0x7F; }))
        return std::string(utf8);
    return Cp932Lossy(Blanked(utf8));
}

std::string DxfNumberText(float value) {
    if (value == 0.0f) value = 0.0f;  // no "-0"
    return StrText(value) + " ";
}

std::string DxfNumberTextD(double value) {
    if (value == 0.0) value = 0.0;
    const std::string s = ShortestTextD(value);
    return (value < 0.0 ? s : " " + s) + " ";
}

DxfDateTime DxfDateTime::Now() {
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

// ---- the entity file ----

DxfFile::~DxfFile() {
    if (f_) std::fclose(f_);
}

bool DxfFile::Open(const std::string& path) {
    if (f_) std::fclose(f_);
    path_ = path;
    buf_.clear();
    error_ = 0;
    f_ = std::fopen(path.c_str(), "wb");
    if (!f_) error_ = errno ? errno : EIO;
    return f_ != nullptr;
}

void DxfFile::Line(std::string_view bytes) {
    if (!f_ || error_) return;
    buf_.append(bytes);
    buf_ += kCrLf;
    if (buf_.size() >= (1u << 16)) Flush();
}

void DxfFile::Flush() {
    if (!f_ || error_ || buf_.empty()) return;
    errno = 0;
    if (std::fwrite(buf_.data(), 1, buf_.size(), f_) != buf_.size()) error_ = errno ? errno : EIO;
    buf_.clear();
}

bool DxfFile::Close() {
    if (!f_) return false;
    Flush();
    errno = 0;
    if (std::fclose(f_) != 0 && !error_) error_ = errno ? errno : EIO;
    f_ = nullptr;
    return error_ == 0;
}

// ---- paper and offsets ----

int32_t VQDxf::PaperWidth() const {
    return paperSize_ >= 0 && paperSize_ <= 5 ? kPapers[static_cast<size_t>(paperSize_)][0] : 0;
}

int32_t VQDxf::PaperHeight() const {
    return paperSize_ >= 0 && paperSize_ <= 5 ? kPapers[static_cast<size_t>(paperSize_)][1] : 0;
}

void VQDxf::JikuOffGroup(float, float, float) {
    const float module = gModel.ModuleLength;
    drawOffX_ = 5.0f * module - gModel.AxisOrigin[0];
    drawOffY_ = 5.0f * module - gModel.AxisOrigin[1];
    jikuOffX_ = 2.0f * module * 1000.0f;
    jikuOffY_ = jikuOffX_;
    jikuOffZ_ = 0;
}

double VQDxf::AutoCadTime(const DxfDateTime& d) {
    using namespace std::chrono;
    const sys_days day{year{d.year} / month{static_cast<unsigned>(d.month)} /
                       std::chrono::day{static_cast<unsigned>(d.day)}};
    const sys_days origin{year{1980} / January / 1};
    const double days = static_cast<double>((day - origin).count());
    return days + 2444240.0 + d.hour / 24.0 + d.minute / 24.0 / 60.0 +
           d.second / 24.0 / 60.0 / 60.0;
}

// ---- entity primitives ----

void VQDxf::DxfLineOut(DxfFile& f, const std::string& layer, float x1, float y1, float x2, float y2,
                       const std::string& lineType, int16_t colour) {
    f.Line("  0");
    f.Line("LINE");
    f.Line("  8");
    f.Text(layer);
    if (!lineType.empty()) {
        f.Line("  6");
        f.Text(lineType);
    }
    if (colour != 0) {
        f.Line(" 62");
        f.Number(colour);
    }
    f.Line(" 10");
    f.Number(x1);
    f.Line(" 20");
    f.Number(y1);
    f.Line(" 11");
    f.Number(x2);
    f.Line(" 21");
    f.Number(y2);
}

void VQDxf::DxfCircleOut(DxfFile& f, const std::string& layer, float x, float y, float radius,
                         const std::string& lineType, int16_t colour) {
    f.Line("  0");
    f.Line("CIRCLE");
    f.Line("  8");
    f.Text(layer);
    if (!lineType.empty()) {
        f.Line("  6");
        f.Text(lineType);
    }
    if (colour != 0) {
        f.Line(" 62");
        f.Number(colour);
    }
    f.Line(" 10");
    f.Number(x);
    f.Line(" 20");
    f.Number(y);
    f.Line(" 40");
    f.Number(radius);
}

void VQDxf::DxfTextOut(DxfFile& f, const std::string& layer, const std::string&,
                       const std::string& style, int16_t, float x1, float y1, float x2, float y2,
                       const std::string& text, float offset, int16_t placement) {
    const std::string value = DxfValueText(text);
    const auto n = static_cast<float>(value.size());
    const float w = n * fontSize_ * fontWidth_ * static_cast<float>(drawScale_) / 2.0f;
    const float theta = SegmentAngle(x1, y1, x2, y2);
    const float c = std::cos(theta), s = std::sin(theta);
    float x = (x1 + x2) / 2.0f, y = (y1 + y2) / 2.0f;
    if (placement == 0) {
        x = x1;
        y = y1;
    } else if (placement == 2) {
        x = x2 - w * c;
        y = y2 - w * s;
    } else if (placement == 1) {
        x -= w / 2.0f * c;
        y -= w / 2.0f * s;
    }
    x -= offset * s;
    y += offset * c;
    f.Line("  0");
    f.Line("TEXT");
    f.Line("  8");
    f.Text(layer);
    f.Line(" 10");
    f.Number(x);
    f.Line(" 20");
    f.Number(y);
    f.Line(" 40");
    f.Number(fontSize_ * static_cast<float>(drawScale_));
    f.Line("  1");
    f.Line(value);
    f.Line(" 50");
    f.NumberD(static_cast<double>(theta) * 180.0 / 3.141592654);
    f.Line(" 41");
    f.Number(fontWidth_);
    f.Line("  7");
    f.Text(style.empty() ? "STANDARD" : style);
}

void VQDxf::LayerRegister(const std::string& layer, int16_t colour, const std::string& lineType) {
    const std::string name = Blanked(layer);
    const std::string entry = "  0\r\nLAYER\r\n  2\r\n" + name + "\r\n70\r\n 64\r\n62\r\n" +
                              std::to_string(colour) + "\r\n6\r\n" + Blanked(lineType);
    if (topLayer_.empty()) topLayer_ = name;
    for (const std::string& e : layerList_)
        if (e == entry) return;
    if (!layerList_.empty() && layerList_.back().empty()) {
        layerList_.back() = entry;
    } else {
        layerList_.push_back(entry);
    }
}

// ---- tables ----

std::string VQDxf::DXFHeader() {
    tableFault_ = ProgramFolder() + "/database/dxfhead.dat";
    std::string text;
    if (!ReadFileAll(tableFault_, text, nullptr, kMaxTableFile)) return "";
    // The template is a HEADER section ending with "ENDSEC": what follows
    // it (line ends included) is dropped.
    if (text.size() < 11) return "";
    const size_t at = text.find("ENDSEC", text.size() - 11);
    if (at == std::string::npos) return "";
    text.resize(at + 6);
    ReplaceAll(text, "#SCALE#", std::to_string(drawScale_));
    if (paperSize_ >= 0 && paperSize_ <= 5) {
        ReplaceAll(text, "#PAPERWIDTH#", std::to_string(PaperWidth() * drawScale_));
        ReplaceAll(text, "#PAPERHEIGHT#", std::to_string(PaperHeight() * drawScale_));
    }
    ReplaceAll(text, "#TIME#", ShortestTextD(AutoCadTime(DxfDateTime::Now())));
    tableFault_.clear();
    return text;
}

std::string VQDxf::LtypeTableMake() {
    tableFault_.clear();
    if (s_.ltypeFile.empty()) {
        s_.lineNames.assign({"CONTINUOUS", "DASHED", "DOT", "DASHDOT", "DIVIDE"});
        return BuiltInLtypeTable();
    }
    // The names come from the file: five entries, the name of each the line
    // after its first "2". A file that does not give them leaves the names.
    tableFault_ = s_.ltypeFile;
    std::string bytes;
    if (!ReadFileAll(s_.ltypeFile, bytes, nullptr, kMaxTableFile)) return "";
    const Conversion text = Cp932ToUtf8(bytes);
    if (!text.ok) return "";
    std::string upper = text.text;
    for (char& c : upper)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    std::vector<std::string> lines;
    SplitLines(upper, lines);
    std::vector<std::string> names;
    for (size_t i = 0; i + 1 < lines.size(); ++i) {
        if (Trimmed(lines[i]) != "0" || Trimmed(lines[i + 1]) != "LTYPE") continue;
        for (size_t j = i + 2; j + 1 < lines.size(); ++j) {
            if (Trimmed(lines[j]) == "0") break;
            if (Trimmed(lines[j]) == "2") {
                names.push_back(Trimmed(lines[j + 1]));
                break;
            }
        }
    }
    if (names.size() != 5) return "";
    bytes = WithoutTrailingLineEnds(bytes);
    if (!TableFileWhole(bytes)) return "";
    s_.lineNames = names;
    tableFault_.clear();
    return bytes;
}

std::string VQDxf::StyleTableMake() {
    tableFault_.clear();
    if (s_.styleFile.empty()) return BuiltInStyleTable();
    tableFault_ = s_.styleFile;
    std::string bytes;
    if (!ReadFileAll(s_.styleFile, bytes, nullptr, kMaxTableFile)) return "";
    bytes = WithoutTrailingLineEnds(bytes);
    if (bytes.empty() || !TableFileWhole(bytes)) return "";
    tableFault_.clear();
    return bytes;
}

bool VQDxf::TableFileWhole(const std::string& bytes) {
    // Written as it is between the tables: a structure word out of place
    // would end the drawing early for every reader.
    const std::string fault = DxfKeptTextFault(bytes, DxfKeptText::kTable);
    if (fault.empty()) return true;
    tableFault_ += kCrLf + fault;
    return false;
}

std::string VQDxf::LayerTableMake() const {
    std::string t =
        "  0\r\nTABLE\r\n  2\r\nLAYER\r\n 70\r\n " + std::to_string(layerList_.size()) + kCrLf;
    // Grouped by level; levels above the roof are left out.
    const int top = gModel.StoreyCount + 1;
    std::vector<std::vector<const std::string*>> byLevel(static_cast<size_t>(std::max(top, 0) + 1));
    for (const std::string& e : layerList_) {
        if (e.empty()) continue;
        const int level = EntryLevel(e);
        if (level <= top) byLevel[static_cast<size_t>(level)].push_back(&e);
    }
    for (const auto& group : byLevel)
        for (const std::string* e : group) t += *e + kCrLf;
    t += "  0\r\nENDTAB";
    return Cp932Lossy(t);
}

std::string VQDxf::ElevationLayerTableMake() const {
    std::string t = "  0\r\nTABLE\r\n  2\r\nLAYER\r\n 70\r\n 16\r\n";
    for (const std::string& e : layerList_)
        if (!e.empty()) t += e + kCrLf;
    t += "  0\r\nENDTAB";
    return Cp932Lossy(t);
}

std::string VQDxf::DXFTables(const std::string& ltype, const std::string& style,
                             const std::string& layer) {
    std::string t = "  0\r\nSECTION\r\n  2\r\nTABLES";
    for (const std::string* part : {&ltype, &style, &layer})
        if (!part->empty()) t += kCrLf + *part;
    t += "\r\n  0\r\nENDSEC";
    return t;
}

// ---- assembly ----

bool VQDxf::TableFailed(DxfDrawing drawing, DxfTable table) {
    std::string text = DxfTableMessage(drawing, table);
    if (!tableFault_.empty()) text += kCrLf + tableFault_;
    MsgBox(text);
    return false;
}

bool VQDxf::DrawingTablesMake(DxfDrawing drawing) {
    header_ = DXFHeader();
    if (header_.empty()) return TableFailed(drawing, DxfTable::kHeader);
    ltype_ = LtypeTableMake();
    if (ltype_.empty()) return TableFailed(drawing, DxfTable::kLtype);
    style_ = StyleTableMake();
    if (style_.empty()) return TableFailed(drawing, DxfTable::kStyle);
    return true;
}

std::string VQDxf::EntitiesFilePath(const std::string& target) {
    std::string folder = WorkFolder;
    if (folder.empty()) folder = std::filesystem::path(target).parent_path().string();
    if (folder.empty()) folder = ".";
    return folder + "/Entities.100";
}

bool VQDxf::EntitiesBegin(DxfFile& f, const std::string& target) {
    lastError_.clear();
    if (!f.Open(EntitiesFilePath(target))) {
        lastError_ = f.Path() + "\r\n" + FileErrorReason(f.Error());
        return false;
    }
    layerList_.assign(1, "");
    topLayer_.clear();
    f.Line("  0");
    f.Line("SECTION");
    f.Line("  2");
    f.Line("ENTITIES");
    return true;
}

int32_t VQDxf::DrawingFinish(DxfFile& f, const std::string& target, DxfDrawing drawing) {
    const std::string temp = f.Path();
    f.Line("  0");
    f.Line("ENDSEC");
    f.Number(0);
    f.Line("EOF");
    if (!f.Close()) {
        lastError_ = temp + "\r\n" + FileErrorReason(f.Error());
        RemoveQuietly(temp);
        return kFileAccessError;
    }
    const std::string layer =
        drawing == DxfDrawing::kFramingElevation ? ElevationLayerTableMake() : LayerTableMake();
    if (layer.empty()) {
        tableFault_.clear();
        TableFailed(drawing, DxfTable::kLayer);
        RemoveQuietly(temp);
        return -1;
    }
    const std::string tables = DXFTables(ltype_, style_, layer);
    std::string entities;
    std::string why;
    if (!ReadFileAll(temp, entities, &why)) {
        lastError_ = why;
        RemoveQuietly(temp);
        return kFileAccessError;
    }
    std::string header = header_;
    ReplaceAll(header, "#TOPLAYER#", DxfValueText(topLayer_));
    std::string out;
    out.reserve(header.size() + tables.size() + blocksText_.size() + entities.size() + 8);
    out += header + kCrLf + tables + kCrLf;
    // The kept blocks only as one whole BLOCKS section: the drawing's own
    // entities use none of them.
    if (drawing == DxfDrawing::kFloorPlan && !blocksText_.empty() &&
        DxfKeptTextFault(blocksText_, DxfKeptText::kBlocksSection).empty())
        out += blocksText_ + kCrLf;
    out += entities;
    out += kCrLf;
    const bool written = WriteFileAtomic(target, out, &why);
    RemoveQuietly(temp);
    if (!written) {
        lastError_ = why;
        return kFileAccessError;
    }
    return 0;
}

}  // namespace zel
