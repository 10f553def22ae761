// The conversion settings of the DXF exchange and their ".dxd" files.
#include "cad/vqdxf.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <system_error>

#include "common/fileio.h"
#include "common/numrules.h"
#include "platform/encoding.h"
#include "platform/platform.h"

namespace zel {

namespace {

constexpr const char* kLineClashTitle = "部材の線色と線種の組み合わせ設定";

// Layer base names of the member kinds 1..29 (index 0 unused).
constexpr std::array<const char*, 30> kKindLayerNames = {
    "",         "HASIRA", "HARI",   "CHIRI", "EWALL", "PEWALL", "KABE", "TESURI",
    "TUMAKABE", "INWALL", "EV",     "MUNE",  "TUKA",  "MOYA",   "",     "RCHASIRA",
    "RCHARI",   "EYUKA",  "EBALC",  "EYANE", "YUKA",  "BALC",   "YANE", "",
    "",         "GOUSEI", "KAIDAN", "",      "",      ""};

// Standard member line codes of kinds 1..29.
constexpr std::array<int16_t, 29> kStandardMemberLines = {
    101, 101, 301, 103, 204, 207, 203, 0, 0, 407, 404, 103, 303, 0, 0,
    0,   201, 501, 401, 403, 503, 307, 0, 0, 0,   0,   0,   0,   0};

// The position in this list is the hundreds part of a member line code: 204 means line type 2,
// DASHED, with colour slot 4.
const std::array<const char*, 5> kStandardLineNames = {"CONTINUOUS", "DASHED", "DOT", "DASHDOT",
                                                       "DIVIDE"};

// Walks whole characters, not bytes: the continuation bytes of Japanese text in UTF-8 also fall in
// 0x80 to 0x9F, and a byte test would refuse them.
bool HasControl(std::string_view s) {
    for (size_t i = 0; i < s.size(); i += Utf8CharLen(s, i)) {
        const char32_t c = Utf8CharAt(s, i);
        if (c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0)) return true;
    }
    return false;
}

std::string JoinedNames(const std::vector<std::string>& names) {
    std::string list;
    for (const std::string& n : names) list += n + ",";
    return list;
}

// Compares only the last four characters, lower-cased, so "A.DXD" passes.
bool DxdName(const std::string& file) {
    if (file.size() < 4) return false;
    std::string ext = file.substr(file.size() - 4);
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext == ".dxd";
}

// The values of a ".dxd" file one by one: a value ends at a comma or at the
// line end, leading blanks skipped; an empty line is an empty value.
class FieldReader {
public:
    explicit FieldReader(std::string_view text) : t_(text) {}
    // Nothing more: the end of the file.
    std::optional<std::string> Next() {
        // The end is tested before blanks are skipped, so "1," gives one value, while "1, " gives
        // "1" and then an empty value.
        if (pos_ >= t_.size()) return std::nullopt;
        while (pos_ < t_.size() && t_[pos_] == ' ') ++pos_;
        const size_t b = pos_;
        while (pos_ < t_.size() && t_[pos_] != ',' && t_[pos_] != '\r' && t_[pos_] != '\n') ++pos_;
        std::string v(t_.substr(b, pos_ - b));
        if (pos_ < t_.size()) {
            if (t_[pos_] == ',') {
                ++pos_;
            } else {
                // CR LF is consumed as one line end, and a lone CR or LF counts as well; otherwise
                // each CR LF would add an empty value and shift all later fields.
                if (t_[pos_] == '\r') ++pos_;
                if (pos_ < t_.size() && t_[pos_] == '\n') ++pos_;
            }
        }
        return v;
    }

private:
    // A view only: the text passed in must outlive the reader.
    std::string_view t_;
    size_t pos_ = 0;
};

// A read that failed part-way (as opposed to one that reached the end).
struct BadSettings {};

// Turns both a non-number and a value too large for 16 bits into BadSettings, the one exception
// type DefRead catches.
int16_t NumberField(const std::string& v) {
    if (!IsNumeric(v)) throw BadSettings{};
    try {
        return CInt(Val(v));
    } catch (const std::overflow_error&) {
        throw BadSettings{};
    }
}

std::string TextField(const std::string& v) {
    if (HasControl(v)) throw BadSettings{};
    return v;
}

}  // namespace

VQDxf::VQDxf(ProjectData* owner) : owner_(owner) {
    StanderdSet();
    // A settings file that ends early completes the standard settings.
    const std::string registered = Platform::Settings().Get("File", "DXFDEF", "");
    // The result can be ignored because a failed read leaves the standard settings set just above.
    // That call must come first, since DefRead starts from a copy of the current settings.
    if (!registered.empty()) DefRead(registered);
}

// ---- tables ----

int16_t VQDxf::Color(int i) const {
    // Slots count from 1, as in the member line codes; an index outside the table reads as 0.
    return i >= 1 && i <= ColorCount() ? s_.colors[static_cast<size_t>(i - 1)] : 0;
}

void VQDxf::Color(int i, int16_t value) {
    if (i >= 1 && i <= ColorCount()) s_.colors[static_cast<size_t>(i - 1)] = value;
}

std::string VQDxf::LineName(int i) const {
    return i >= 1 && i <= LineCount() ? s_.lineNames[static_cast<size_t>(i - 1)] : "";
}

void VQDxf::LineName(int i, const std::string& name) {
    if (i >= 1 && i <= LineCount()) s_.lineNames[static_cast<size_t>(i - 1)] = name;
}

int16_t VQDxf::MemberLine(int kind) const {
    return kind >= 1 && kind <= kMemberLineCount ? s_.memberLine[static_cast<size_t>(kind - 1)] : 0;
}

void VQDxf::MemberLine(int kind, int16_t code) {
    if (kind < 1 || kind > kMemberLineCount) return;
    // Splits a code such as 301 into line type 3 and colour 1. Code 0 splits into 0 and 0 and is
    // refused, so a kind cannot be cleared here; MemberLineReSet clears them all.
    MemberLineSet(kind, code / 100, code % 100, true);
}

int16_t VQDxf::MemberLineSet(int kind, int line, int colour, bool show) {
    if (line < 1 || line > LineCount() || colour < 1 || colour > ColorCount() || kind < 1 ||
        kind > kMemberLineCount)
        return 0;
    // Line type 2 with colour 4 gives 204. With both tables at their limit of 256 entries the code
    // is 25856, which still fits 16 bits.
    const auto code = static_cast<int16_t>(line * 100 + colour);
    auto refuse = [&](const std::string& text) -> int16_t {
        if (show) MsgBox(text, kCritical, kLineClashTitle);
        return 0;
    };
    // Columns and struts are both circles: only their codes tell them apart.
    if (kind == 1 && MemberLine(12) == code) return refuse("束にすでに設定されています。");
    // Kinds 1 and 12 are compared only with each other, so they may share a code with a line
    // member: in the standard set kinds 1 and 2 both hold 101.
    if (kind == 12 && MemberLine(1) == code) return refuse("柱にすでに設定されています。");
    if (kind != 1 && kind != 12) {
        for (int k = 2; k <= kMemberLineCount; ++k) {
            // Skipping the kind itself lets its present code be set again. Kinds without a line
            // hold 0 and cannot clash, as the smallest code is 101.
            if (k == kind || k == 12 || MemberLine(k) != code) continue;
            return refuse("線種 No." + std::to_string(line) + " = " + LineName(line) +
                          "\r\n線色 No." + std::to_string(colour) + " = " +
                          std::to_string(Color(colour)) +
                          "\r\n\r\n同一ﾃﾞｰﾀがすでに設定されています。");
        }
    }
    s_.memberLine[static_cast<size_t>(kind - 1)] = code;
    return code;
}

// With every code at 0, new ones can be assigned in any order; exchanging the codes of two line
// kinds directly would clash with the one not yet changed.
void VQDxf::MemberLineReSet() { s_.memberLine.fill(0); }

// Block names count from 0, unlike the colour and line type tables.
std::string VQDxf::BlockName(int i) const {
    return i >= 0 && i <= 2 ? s_.blockName[static_cast<size_t>(i)] : "";
}

void VQDxf::BlockName(int i, const std::string& name) {
    if (i >= 0 && i <= 2) s_.blockName[static_cast<size_t>(i)] = name;
}

// The trailing "/" is removed only for the letter check and is kept in the stored name: "lay/"
// becomes "LAY/". An empty name passes, since there is no letter to refuse.
void VQDxf::LayerName(const std::string& name) {
    std::string letters = name;
    if (!letters.empty() && letters.back() == '/') letters.pop_back();
    const bool ok = std::all_of(letters.begin(), letters.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    });
    if (!ok) {
        MsgBox("ﾚｲﾔｰ名は、ｱﾙﾌｧﾍﾞｯﾄの大文字としてください。", kCritical, "DXF ﾚｲﾔｰ名");
        return;
    }
    std::string upper = name;
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    s_.layerName = upper;
}

std::string VQDxf::FontName(int i) const {
    if (i == 0) return "standard";
    if (i == 1) return "bigfont";
    return "";
}

std::string VQDxf::KindLayerName(int kind) {
    // The name table has an unused entry 0, so the kind is the index itself, without the shift by
    // one used for memberLine.
    return kind >= 1 && kind <= kMemberLineCount ? kKindLayerNames[static_cast<size_t>(kind)] : "";
}

std::string VQDxf::GirdH(int level) const {
    // Levels 2, 3 and 4 are stored at 0, 1 and 2.
    return level >= 2 && level <= 4 ? s_.girdH[static_cast<size_t>(level - 2)] : "";
}

void VQDxf::GirdH(int level, const std::string& v) {
    if (level >= 2 && level <= 4) s_.girdH[static_cast<size_t>(level - 2)] = v;
}

void VQDxf::PaperSize(int16_t v) {
    if (v >= 0 && v <= 5) paperSize_ = v;
}

void VQDxf::Kai(int16_t v) {
    // The upper limit follows the current model: with two storeys, levels 0 to 3 are accepted and
    // anything else leaves the earlier choice.
    if (v == 0 || (v >= 1 && v <= gModel.StoreyCount + 1)) kai_ = v;
}

// Resets the tables and part of the drawing settings. The style, line type and block file names,
// the paper size and the level are not touched.
void VQDxf::StanderdSet() {
    s_.lineNames.assign(kStandardLineNames.begin(), kStandardLineNames.end());
    s_.lineNameList = JoinedNames(s_.lineNames);
    s_.blockName = {"COLUMN", "UNDERCLM", "TUKA"};
    s_.memberLine = kStandardMemberLines;
    s_.colors.resize(16);
    for (size_t i = 0; i < s_.colors.size(); ++i) s_.colors[i] = static_cast<int16_t>(i + 1);
    s_.layerName = "LAY";
    fontSize_ = 3.0f;
    fontWidth_ = 0.7f;
    s_.clmFlag = 0;
    girdBDraw_ = 1;
    girdB_ = "120";
    girdHDraw_ = 1;
    ewDraw_ = 1;
    shdDraw_ = 1;
    s_.girdH = {"270", "240", "180"};
}

// ---- settings files ----

bool VQDxf::DefRead(const std::string& file) {
    if (!DxdName(file)) return false;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return false;
    // A settings file is a few hundred bytes.
    std::string bytes;
    if (!ReadFileAll(file, bytes, nullptr, 1u << 20)) return false;
    // The whole file is decoded before it is split, because the control character check on the
    // text fields reads UTF-8.
    const Conversion text = Cp932ToUtf8(bytes);
    if (!text.ok) return false;

    // All values go into this copy, so a fault found half-way leaves the settings in use
    // unchanged.
    DxfSettings next = s_;
    FieldReader in(text.text);
    // Each step stops at the end of the file, which keeps what was read.
    auto read = [&]() -> bool {
        auto field = [&](std::string& v) {
            std::optional<std::string> f = in.Next();
            if (!f) return false;
            v = std::move(*f);
            return true;
        };
        std::string v;
        if (!field(v)) return false;
        const int16_t n = NumberField(v);
        if (n < 1 || n > kMaxTableCount) throw BadSettings{};
        // The old table is dropped as soon as the count is known. A file that gives count 8 and
        // ends after five colours leaves slots 6 to 8 at 0, not at their standard values.
        next.colors.assign(static_cast<size_t>(n), 0);
        for (int16_t& c : next.colors) {
            if (!field(v)) return false;
            c = NumberField(v);
        }
        if (!field(v)) return false;
        const int16_t m = NumberField(v);
        if (m < 1 || m > kMaxTableCount) throw BadSettings{};
        next.lineNames.assign(static_cast<size_t>(m), "");
        // Rebuilt name by name with the table, so that the joined list matches it even when the
        // file ends among the names.
        next.lineNameList.clear();
        for (std::string& name : next.lineNames) {
            if (!field(v)) return false;
            name = TextField(v);
            next.lineNameList += name + ",";
        }
        if (!field(v)) return false;
        // The value must be a number but is otherwise unused; reading it keeps the following
        // fields in step. Any file that reaches this point sets clmFlag to 1.
        NumberField(v);
        next.clmFlag = 1;
        for (std::string& b : next.blockName) {
            if (!field(v)) return false;
            b = TextField(v);
        }
        for (std::string* t : {&next.layerName, &next.styleFile}) {
            if (!field(v)) return false;
            *t = TextField(v);
        }
        for (int16_t& code : next.memberLine) {
            if (!field(v)) return false;
            code = NumberField(v);
        }
        for (std::string& h : next.girdH) {
            if (!field(v)) return false;
            h = TextField(v);
        }
        // These two come last, after the beam depths, while styleFile is read next to the layer
        // name; DefWrite must keep the same order.
        for (std::string* t : {&next.blocksStyleFile, &next.ltypeFile}) {
            if (!field(v)) return false;
            *t = TextField(v);
        }
        return true;
    };
    try {
        // The result is not needed: false means the file ended early and true that it was
        // complete, and both are accepted. Only BadSettings rejects the file.
        read();
    } catch (const BadSettings&) {
        return false;
    }
    s_ = std::move(next);
    return true;
}

// Builds the whole text in memory, in the field order DefRead expects, and touches the disk only
// after every value has passed. A field added here must be added there at the same place.
bool VQDxf::DefWrite(const std::string& file) {
    if (!DxdName(file)) return false;
    std::string out;
    bool ok = true;
    // The values are 16-bit or smaller, which a float holds exactly, so none is rounded on the way
    // to text.
    auto number = [&](int v) { out += StrText(static_cast<float>(v)) + " \r\n"; };
    auto text = [&](const std::string& v) {
        // The reader ends a value at a comma and a line end.
        if (v.find(',') != std::string::npos || HasControl(v)) ok = false;
        out += v + "\r\n";
    };
    number(ColorCount());
    for (int16_t c : s_.colors) number(c);
    number(LineCount());
    for (const std::string& n : s_.lineNames) text(n);
    // Fills the place of the number that DefRead checks and discards before the block names.
    number(1);
    for (const std::string& b : s_.blockName) text(b);
    text(s_.layerName);
    text(s_.styleFile);
    for (int16_t code : s_.memberLine) number(code);
    for (const std::string& h : s_.girdH) text(h);
    text(s_.blocksStyleFile);
    text(s_.ltypeFile);
    if (!ok) return false;
    const Conversion cp = Utf8ToCp932(out);
    // A failed conversion to CP932 stops the expression before the write, so the target file is
    // not touched.
    return cp.ok && WriteFileAtomic(file, cp.text);
}

}  // namespace zel
