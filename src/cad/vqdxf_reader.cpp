// The DXF drawing reader: lines, circles, block insertions and the module
// text of a drawing made in the user's CAD become members of the model.
#include <cmath>
#include <exception>
#include <string>
#include <string_view>

#include "cad/drawing_import.h"
#include "cad/dxf_structure.h"
#include "cad/vqdxf.h"
#include "common/apptype.h"
#include "common/fileio.h"
#include "common/numrules.h"
#include "model/axis_table.h"
#include "model/wooddata.h"
#include "platform/encoding.h"
#include "platform/platform.h"

namespace zel {

namespace {

constexpr const char* kReadTitle = "DXFﾌｧｲﾙ 読み込み";
// DataRead puts this first in its refusal boxes; for most refusals the file path and the reason
// follow below it.
constexpr const char* kReadFailed = "このDXFファイルを正しく読み込めませんでした。";
// Which drawings the read takes: the program's other drawings hold texts
// of their own.
constexpr const char* kReadTakes =
    "読み込めるのは、DXFｴｺｰﾊﾞｯｸと同じ形の図面（部材の線と円、文字はﾓｼﾞｭｰﾙ長さの数値だけ）です。"
    "作図の伏図・基礎伏図・軸組図は読み込めません。";

// What moves a drawing whose members land outside the plan: drawing
// millimetres count from the drawing's origin, or from the module text.
constexpr const char* kReadWayOut =
    "図面の原点を通り芯の左下に置くか、ﾓｼﾞｭｰﾙ寸法の文字を原点に置いてください。";

// Why a drawing could not be read (Japanese, naming the line).
struct DxfReadError {
    // Fail puts the line number in front. DataRead catches the error and shows this text as it
    // stands below the file path, so it has to read as a complete sentence.
    std::string why;
};

// Compares line type names: ASCII letters match in either case, so "CONTINUOUS" equals
// "Continuous", while bytes from 0x80 up must be identical. The casts to unsigned char keep those
// bytes from reaching tolower as negative values.
bool SameWord(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const auto x = static_cast<unsigned char>(a[i]);
        const auto y = static_cast<unsigned char>(b[i]);
        if (x < 0x80 && y < 0x80 ? std::tolower(x) != std::tolower(y) : x != y) return false;
    }
    return true;
}

// The last character of a layer name as a level (0 when it is no digit).
int LayerLevel(std::string_view layer) {
    // Only the last byte counts: "HARI-2" gives 2, while layer "0" and a name ending in a letter
    // both give 0. A CP932 trail byte starts at 0x40, so the second half of a Japanese character
    // is not mistaken for a digit.
    if (layer.empty()) return 0;
    const char c = layer.back();
    return c >= '0' && c <= '9' ? c - '0' : 0;
}

// Settings names are UTF-8 and drawing values CP932, so names are converted before they are
// compared. A name that cannot be converted comes back empty; the block name tests therefore also
// require the name in the drawing to be non-empty.
std::string Cp932Of(const std::string& utf8) {
    Conversion c = Utf8ToCp932(utf8);
    return c.ok ? c.text : std::string();
}

// A text of the drawing for a message: UTF-8, at most about forty bytes.
std::string Shown(const std::string& cp932) {
    std::string t = Cp932ToUtf8(cp932).text;
    if (t.size() <= 40) return t;
    // Steps by whole characters so that none is cut in half. With three-byte characters n goes
    // from 39 to 42, so the result can run slightly past forty bytes before the ellipsis.
    size_t n = 0;
    while (n < 40) n += Utf8CharLen(t, n);
    return t.substr(0, n) + "…";
}

bool WallQuantityType() {
    return CurrentAppType == kAppVedodiza || CurrentAppType == kAppVivozorud;
}

}  // namespace

// The items of a drawing: a group code line and a value line each, read
// from the CP932 bytes (the structure is ASCII; names and texts stay CP932).
class DxfItemReader {
public:
    // Keeps a view, not a copy: the bytes must outlive the reader. In return, a value taken from
    // an item stays valid after later calls of Next, which DataRead relies on for the section
    // name.
    explicit DxfItemReader(std::string_view bytes) : t_(bytes) {}

    // The next item; false at the end of the data.
    bool Next() {
        // A group code line without a value line after it counts as the end of the data. DataRead
        // then finds no EOF item and refuses the file as cut short.
        std::string_view codeLine;
        if (!Line(codeLine)) return false;
        const size_t codeNo = lineNo_;
        std::string_view value;
        if (!Line(value)) return false;
        codeLine = DxfTrim(codeLine);
        bool neg = false;
        if (!codeLine.empty() && (codeLine.front() == '-' || codeLine.front() == '+')) {
            neg = codeLine.front() == '-';
            codeLine.remove_prefix(1);
        }
        // Six digits at most keep the sum below within int32_t (999999 at the largest), so the
        // 16-bit range can be tested afterwards without overflow. The sign is already removed and
        // not counted.
        if (codeLine.empty() || codeLine.size() > 6)
            Fail(codeNo, "のグループコードが数値ではありません。");
        int32_t v = 0;
        for (char c : codeLine) {
            if (c < '0' || c > '9') Fail(codeNo, "のグループコードが数値ではありません。");
            v = v * 10 + (c - '0');
        }
        if (neg) v = -v;
        if (v < -32768 || v > 32767) Fail(codeNo, "のグループコードが範囲外です。");
        code = static_cast<int16_t>(v);
        this->value = DxfTrim(value);
        return true;
    }
    // The next item, which must be there.
    void Need() {
        // The loops that look for ENDSEC, ENDBLK or the next group code 0 have no end test of
        // their own. They stop on a truncated file because this throws.
        if (!Next()) throw DxfReadError{"EOF がありません（ファイルが途中で終わっています）。"};
    }
    bool Is(int16_t c, std::string_view word) const { return code == c && value == word; }

    float Number() const {
        const std::string v(value);
        // Numbers are checked when they are asked for, not in Next, so a malformed value in an
        // item nobody uses does not refuse the drawing.
        if (!IsNumeric(v)) Fail(lineNo_, "の値 \"" + Printable(v) + "\" は数値ではありません。");
        const double d = Val(v);
        // The bound lies just under the largest float, so the cast below cannot go out of range.
        if (!std::isfinite(d) || std::fabs(d) > 3.4e38)
            Fail(lineNo_, "の数値 \"" + Printable(v) + "\" が範囲外です。");
        return static_cast<float>(d);
    }
    // A coordinate (drawing millimetres) within the plan the axis system holds.
    float Coordinate() const {
        const float f = Number();
        // Written as a negated "within" test so that a NaN would fail it too.
        if (!(std::fabs(f) <= DrawingImport::kMaxCoordinate))
            Fail(lineNo_, "の座標 \"" + Printable(std::string(value)) + "\" が範囲外です（±" +
                              std::to_string(static_cast<long>(DrawingImport::kMaxCoordinate)) +
                              " mm まで）。");
        return f;
    }
    int16_t Integer() const {
        const float f = Number();
        // The range is tested on the float before CInt narrows it to 16 bits: 32767 passes, 32768
        // is refused.
        if (f < -32768.0f || f > 32767.0f)
            Fail(lineNo_, "の数値 \"" + Printable(std::string(value)) + "\" が範囲外です。");
        return CInt(f);
    }
    [[noreturn]] void Fail(size_t line, const std::string& what) const {
        throw DxfReadError{std::to_string(line) + " 行目" + what};
    }
    // After Next this is the line of the value; the group code stands one line above. Errors about
    // the code itself use the number saved before the value was read.
    size_t LineNo() const { return lineNo_; }

    int16_t code = 0;
    std::string_view value;

private:
    static std::string Printable(const std::string& cp932) {
        Conversion c = Cp932ToUtf8(cp932.substr(0, 40));
        return c.ok ? c.text : std::string("?");
    }
    bool Line(std::string_view& out) {
        // An empty line inside the data is still a line and gives an empty value. Only the end of
        // the bytes returns false, so a line break at the very end adds no further line.
        if (pos_ >= t_.size()) return false;
        const size_t b = pos_;
        while (pos_ < t_.size() && t_[pos_] != '\r' && t_[pos_] != '\n') ++pos_;
        out = t_.substr(b, pos_ - b);
        // CR LF, LF or CR ends a line.
        if (pos_ < t_.size() && t_[pos_] == '\r') {
            ++pos_;
            if (pos_ < t_.size() && t_[pos_] == '\n') ++pos_;
        } else if (pos_ < t_.size()) {
            ++pos_;
        }
        ++lineNo_;
        return true;
    }

    std::string_view t_;
    size_t pos_ = 0;
    size_t lineNo_ = 0;
};

namespace {

// A word that opens or closes a section, table or block has no place
// inside a block: kept, it would end every later floor plan there.
void StrayWordCheck(const DxfItemReader& in) {
    // The word counts only under group code 0; as a name or text it is harmless. ENDBLK is let
    // through because BlocksRead ends the block on it. A block that lacks its ENDBLK is stopped
    // here at the next structure word instead of swallowing what follows.
    if (in.code == 0 && in.value != "ENDBLK" && IsDxfStructureWord(in.value))
        in.Fail(in.LineNo(), "の \"" + std::string(in.value.substr(0, 40)) +
                                 "\" はブロック（BLOCK～ENDBLK）の中に置けません。");
}

}  // namespace

int16_t VQDxf::DataRead(const std::string& file, std::string& settingsFile) {
    // Must be set before the entities are read: DxfEntitiesRead passes it to DrawingImport::Takes
    // to decide which kinds are accepted.
    wallQuantityFlag_ = WallQuantityType();
    // Filled in for the caller: a given path is kept, otherwise the stored setting is used,
    // otherwise the drawing itself. This happens before the read, so the caller has a path even
    // when the drawing is refused.
    if (settingsFile.empty()) {
        settingsFile = Platform::Settings().Get("File", "DXFDEF", "");
        if (settingsFile.empty()) settingsFile = file;
    }

    // Cleared first and set again only after a successful Commit, so a refused read does not leave
    // the count and move text of an earlier one.
    membersRead_ = 0;
    moveText_.clear();
    // Members gather in this local object and are handed over by Commit at the very end, after the
    // checks and the storey question.
    DrawingImport read;
    read.WayOut(kReadWayOut);
    float module = 0;
    int16_t n = -1;
    // BlocksRead replaces blocksText_ before the rest of the drawing has proved readable. Each
    // refusal from here on must put this copy back, or the kept blocks would come from a drawing
    // that was not taken.
    std::string blocksBefore = blocksText_;
    try {
        std::string bytes;
        std::string error;
        if (!ReadFileAll(file, bytes, &error)) throw DxfReadError{error};
        if (const size_t line = LongLineNumber(bytes, kMaxDrawingLine))
            throw DxfReadError{std::to_string(line) + " 行目が長すぎます（" +
                               std::to_string(kMaxDrawingLine) + " バイトまで）。"};
        // The conversion serves only as a test; the reader works on the original bytes. The search
        // for a zero byte turns away binary files that might still convert.
        const Conversion text = Cp932ToUtf8(bytes);
        if (!text.ok || bytes.find('\0') != std::string::npos)
            throw DxfReadError{"ASCII 形式の DXF ファイルではありません。"};

        DxfItemReader in(bytes);
        bool eof = false;
        // BlocksRead and DxfEntitiesRead both return with the reader on ENDSEC, so this loop goes
        // on with the item after it. Sections with other names are passed over item by item here.
        while (!eof && in.Next()) {
            if (in.Is(0, "EOF")) {
                eof = true;
            } else if (in.Is(0, "SECTION")) {
                in.Need();
                const std::string_view name = in.value;
                if (name == "BLOCKS") {
                    BlocksRead(in);
                } else if (name == "ENTITIES") {
                    n = DxfEntitiesRead(in, read, module);
                } else if (name == "HEADER" || name == "CLASSES" || name == "TABLES" ||
                           name == "OBJECTS") {
                    do in.Need();
                    while (!in.Is(0, "ENDSEC"));
                }
            }
        }
        // Without the closing EOF the file may be cut off, and a partial model would look like a
        // complete one.
        if (!eof) throw DxfReadError{"EOF がありません（ファイルが途中で終わっています）。"};
    } catch (const DxfReadError& e) {
        blocksText_ = blocksBefore;
        MsgBox(std::string(kReadFailed) + "\r\n\r\n" + file + "\r\n" + e.why, kInformation,
               kReadTitle);
        return 0;
    } catch (const std::exception&) {
        // DxfReadError has no base class and is caught above; this takes what the library throws,
        // such as a failed allocation, where no line can be named.
        blocksText_ = blocksBefore;
        MsgBox(kReadFailed, kInformation, kReadTitle);
        return 0;
    }

    // n is the highest level less one, because the level above the top storey is drawn too. A
    // layer ending in 6 gives n = 5 and is refused here; one ending in 5 gives 4 and passes.
    if (n >= 5) {
        blocksText_ = blocksBefore;
        MsgBox("このDXFファイルには " + std::to_string(n) + " 階分のデータが存在します。\r\n\r\n" +
                   "DXFのﾚｲﾔｰ名が不適当です。",
               kCritical, "DXF DATA READ");
        return 0;
    }
    // A drawing with nothing to read, or with a member the project cannot
    // hold, is refused before the storey question: it would empty the project.
    std::string fault = read.Empty()
                            ? std::string("部材がありません。\r\n") + kReadTakes + LookedForText()
                            : read.StoreFault(module);
    if (!fault.empty()) {
        blocksText_ = blocksBefore;
        MsgBox(std::string(kReadFailed) + "\r\n\r\n" + file + "\r\n" + fault, kInformation,
               kReadTitle);
        return 0;
    }
    // A project whose storey count is still 0 has nothing to disagree with, so no question is
    // asked.
    if (gModel.StoreyCount > 0 && gModel.StoreyCount != n) {
        const int answer =
            MsgBox("このDXFファイルには " + std::to_string(n) + " 階分のデータが存在しますが、" +
                       "一般事項の階数は、" + std::to_string(gModel.StoreyCount) +
                       "階建てとなっています。\r\n\r\n続けますか",
                   kYesNo + kInformation, kReadTitle);
        if (answer == kResNo) {
            blocksText_ = blocksBefore;
            return 0;
        }
    }
    // fault is empty at this point, so any text in it afterwards comes from Commit. A result of 0
    // means refusal, with or without a reason.
    const int16_t r = read.Commit(module, &fault);
    if (r == 0) {
        blocksText_ = blocksBefore;
        // Every refusal is told here, in one box: the command adds none.
        MsgBox(std::string(kReadFailed) + "\r\n\r\n" + file + (fault.empty() ? "" : "\r\n" + fault),
               kInformation, kReadTitle);
    } else {
        membersRead_ = read.Size();
        moveText_ = read.MoveText();
    }
    return r;
}

// Rebuilds the BLOCKS section with only the three blocks named in the settings and stores it in
// blocksText_. Expects the reader on the section name and leaves it on ENDSEC. Each piece starts
// with its own line break, so the finished text ends without one.
void VQDxf::BlocksRead(DxfItemReader& in) {
    std::string text = "  0\r\nSECTION\r\n  2\r\nBLOCKS";
    const std::array<std::string, 3> names = {Cp932Of(s_.blockName[0]), Cp932Of(s_.blockName[1]),
                                              Cp932Of(s_.blockName[2])};
    in.Need();
    for (;;) {
        if (in.Is(0, "ENDSEC")) break;
        if (!in.Is(0, "BLOCK")) {
            in.Need();
            continue;
        }
        // Looks for the block's name. Items before it are dropped, since a kept block gets a fresh
        // header on layer 0. A block without a name stops at its ENDBLK.
        do {
            in.Need();
            StrayWordCheck(in);
        } while (in.code != 2 && !(in.code == 0 && in.value == "ENDBLK"));
        const std::string name(in.value);
        // The test for code 2 matters: after a nameless block, name holds the word "ENDBLK". The
        // comparison is exact, unlike that of line types.
        const bool keep = in.code == 2 && !name.empty() &&
                          (name == names[0] || name == names[1] || name == names[2]);
        if (keep) text += "\r\n  0\r\nBLOCK\r\n  8\r\n0\r\n  2\r\n" + name;
        // Up to and including ENDBLK; a kept block copies the items it needs.
        while (!(in.code == 0 && in.value == "ENDBLK")) {
            in.Need();
            StrayWordCheck(in);
            if (!keep) continue;
            const int16_t c = in.code;
            std::string value;
            switch (c) {
                case 0:
                case 3:
                case 6:
                case 8:
                    value = std::string(in.value);
                    break;
                case 10:
                case 11:
                case 20:
                case 21:
                case 40:
                    // Numbers are parsed and written anew, so a malformed one in a kept block
                    // refuses the drawing. Blocks that are not kept are skipped before this check.
                    value = ShortestText(in.Number());
                    break;
                case 62:
                case 70:
                    value = std::to_string(in.Integer());
                    break;
                default:
                    // Continues the while loop, not just the switch: an item with any other group
                    // code is left out of the kept text.
                    continue;
            }
            std::string codeText = std::to_string(c);
            // Right-aligns the code to three places: 0 becomes "  0" and 62 becomes " 62". The min
            // keeps the unsigned subtraction from wrapping for a longer code.
            codeText.insert(0, 3 - std::min<size_t>(3, codeText.size()), ' ');
            text += "\r\n" + codeText + "\r\n" + value;
        }
        in.Need();
    }
    text += "\r\n  0\r\nENDSEC";
    // The whole text is checked before it is stored; a throw here or earlier leaves blocksText_ as
    // it was.
    const std::string fault = DxfKeptTextFault(text, DxfKeptText::kBlocksSection);
    if (!fault.empty()) throw DxfReadError{"ブロックの部: " + fault};
    blocksText_ = std::move(text);
}

std::string VQDxf::LookedForText() const {
    // MemberLine packs a line type number and a colour as number * 100 + colour: 207 would be line
    // type 2 in colour 7.
    auto colourOf = [this](int kind) { return std::to_string(MemberLine(kind) % 100); };
    std::string t = "\r\n\r\n探した画層: 名前の最後の文字が階の数字 1～4 のもの（例: HARI-2 は 2階）";
    t += "\r\n探した図形: 部材の線種と色の LINE（梁は " + LineName(MemberLine(kind::kGird) / 100) +
         "・色 " + colourOf(kind::kGird) + "、耐力壁は " +
         LineName(MemberLine(kind::kEwall) / 100) + "・色 " + colourOf(kind::kEwall) +
         " など）、柱は色 " + colourOf(kind::kColm) + " の CIRCLE かブロック " +
         s_.blockName[0] + " の INSERT、束は色 " + colourOf(kind::kTuka) +
         " の CIRCLE かブロック " + s_.blockName[2] + " の INSERT";
    int32_t left = 0;
    std::string byType;
    for (const auto& [type, count] : entitiesLeft_) {
        // Totals the counts left by DxfEntitiesRead and lists them by type, as in "ARC 3, TEXT 1".
        left += count;
        byType += (byType.empty() ? "" : ", ") + Shown(type) + " " + std::to_string(count);
    }
    t += "\r\n部材にしなかった図形: " + std::to_string(left) + " 個";
    if (!byType.empty()) t += "（" + byType + "）";
    if (entitiesWithoutLevel_ > 0)
        t += "\r\nうち画層名の最後が階の数字でないもの: " + std::to_string(entitiesWithoutLevel_) +
             " 個";
    t += "\r\n変換のしかたと変換の表はﾍﾙﾌﾟの「DXF ファイルの読み込み」の"
         "「ほかの CAD の平面図を読める形にする」にあります。";
    return t;
}

// Gathers the items of one entity, then decides what it becomes. The inner loop stops on the next
// group code 0, so the outer loop must not step again before looking at it. module is written only
// for a usable module text.
int16_t VQDxf::DxfEntitiesRead(DxfItemReader& in, DrawingImport& out, float& module) {
    entitiesLeft_.clear();
    entitiesWithoutLevel_ = 0;
    const bool wallOnly = wallQuantityFlag_;
    const std::string block0 = Cp932Of(s_.blockName[0]);
    const std::string block2 = Cp932Of(s_.blockName[2]);
    const int colmColour = MemberLine(kind::kColm) % 100;
    const int tukaColour = MemberLine(kind::kTuka) % 100;
    std::vector<std::string> lineNames;
    for (const std::string& name : s_.lineNames) lineNames.push_back(Cp932Of(name));

    int highest = 0;
    // The first text that is no module length: the read goes on to the end,
    // so that the refusal says what else the drawing holds.
    std::string textFault;
    in.Need();
    while (!in.Is(0, "ENDSEC")) {
        if (in.code != 0) {
            in.Need();
            continue;
        }
        const std::string type(in.value);
        const size_t typeLine = in.LineNo();
        const bool known = type == "CIRCLE" || type == "LINE" || type == "INSERT" || type == "TEXT";
        std::string layer, lineType, name, text;
        float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        int colour = 0;
        bool hasLineType = false;
        size_t textLine = 0, x1Line = 0;
        // The entity's items, up to the next group code 0.
        for (in.Need(); in.code != 0; in.Need()) {
            // Entities of other types are read past without looking at their values, so an odd
            // number in them does no harm.
            if (!known) continue;
            switch (in.code) {
                case 1:
                    if (type == "TEXT") {
                        text = std::string(in.value);
                        textLine = in.LineNo();
                    }
                    break;
                case 2:
                    name = std::string(in.value);
                    break;
                case 6:
                    lineType = std::string(in.value);
                    hasLineType = true;
                    break;
                case 8:
                    layer = std::string(in.value);
                    break;
                case 10:
                    // A TEXT is placed by its second point, codes 11 and 21; its first point is
                    // ignored.
                    if (type != "TEXT") {
                        x1 = in.Coordinate();
                        x1Line = in.LineNo();
                    }
                    break;
                case 20:
                    if (type != "TEXT") y1 = in.Coordinate();
                    break;
                case 11:
                    if (type == "LINE" || type == "TEXT") x2 = in.Coordinate();
                    break;
                case 21:
                    if (type == "LINE" || type == "TEXT") y2 = in.Coordinate();
                    break;
                case 62:
                    if (type == "CIRCLE" || type == "LINE") colour = in.Integer();
                    break;
                default:
                    break;
            }
        }
        const int level = LayerLevel(layer);
        // What becomes no member is counted for the refusal of an empty read.
        auto left = [&] {
            ++entitiesLeft_[type];
            if (level == 0) ++entitiesWithoutLevel_;
        };
        if (!known) {
            left();
            continue;
        }
        if (type == "TEXT") {
            // Done for each TEXT before its content is looked at. One without codes 11 and 21
            // gives the point 0, 0.
            out.Reference(x2, y2);
            if (!text.empty()) {
                const std::string shown = Shown(text);
                if (!IsNumeric(text)) {
                    if (textFault.empty())
                        textFault = std::to_string(textLine) + " 行目の文字 \"" + shown +
                                    "\" はﾓｼﾞｭｰﾙ長さの数値ではありません。\r\n" + kReadTakes;
                    left();
                    continue;
                }
                // Millimetres in the drawing, metres in the model: "910" gives 0.91.
                const double v = Val(text) / 1000.0;
                // Zero or a negative length only brings a warning and the read goes on; a positive
                // length that cannot be laid out refuses the drawing.
                if (v > 0) {
                    // Only a module the axis system can lay out: a tiny
                    // one would not fit the axis table, a huge one puts
                    // the axes beyond the plan.
                    JikuTable axes;
                    std::array<float, 2> origin{0.0f, 0.0f};
                    std::string why;
                    // A value too large for a float becomes 0 instead of an undefined cast, and
                    // the test below refuses it. A tiny value that rounds to 0 as a float is
                    // caught the same way.
                    const float m = v <= 3.4e38 ? static_cast<float>(v) : 0.0f;
                    if (!(m > 0.0f) || !JikuTableSetUp(axes, m, origin, true, &why))
                        in.Fail(textLine, "のﾓｼﾞｭｰﾙ長さ \"" + shown +
                                              "\" mm では軸を設定できません。" +
                                              (m > 0.0f && !why.empty() ? "\r\n" + why : ""));
                    // With several module texts the last usable one counts.
                    module = m;
                } else {
                    // Every axis spacing is divided by the module.
                    MsgBox("ﾓｼﾞｭｰﾙ長さ " + Cp932ToUtf8(text).text +
                               " mm は使えません（0 より大きくしてください）。\r\n" +
                               "ﾓｼﾞｭｰﾙ長さは変えずに読み込みます。",
                           kExclamation, kReadTitle);
                }
            }
            continue;
        }
        // Raised before the entity is classified, so a circle, line or insertion that becomes no
        // member still counts towards the storeys.
        highest = std::max(highest, level);
        // An entity without a point is named by its type's line.
        out.SourceLine(x1Line != 0 ? x1Line : typeLine);
        auto point = [&](int kind) {
            // An entity not taken is only counted, but a full member table ends the read: dropping
            // members silently would give an incomplete model.
            if (!DrawingImport::Takes(kind, level, wallOnly)) return left();
            if (!out.Add(kind, level, x1, y1))
                throw DxfReadError{DrawingImport::FullText(kind, level)};
        };
        if (type == "CIRCLE") {
            if (colour == colmColour)
                point(kind::kColm);
            else if (colour == tukaColour)
                point(kind::kTuka);
            else
                left();
        } else if (type == "INSERT") {
            if (!name.empty() && name == block0)
                point(kind::kColm);
            else if (!name.empty() && name == block2)
                point(kind::kTuka);
            else
                left();
        } else if (hasLineType) {
            int lineNo = 0;
            for (size_t i = 0; i < lineNames.size(); ++i)
                if (SameWord(lineNames[i], lineType)) {
                    // Line type numbers start at 1, leaving 0 for "not found". When two settings
                    // names are the same, the first one wins.
                    lineNo = static_cast<int>(i) + 1;
                    break;
                }
            if (lineNo == 0) {
                left();
                continue;
            }
            // The same packing as MemberLine: the second line type name with colour 7, or -7,
            // gives 207.
            const int code = lineNo * 100 + std::abs(colour);
            int k = 0;
            // The lowest matching kind wins. kTuka is skipped because it is read from circles and
            // insertions. Without a match k stays 0, and Takes has to turn that down.
            for (int c = 2; c <= kMemberLineCount; ++c)
                if (c != kind::kTuka && MemberLine(c) == code) {
                    k = c;
                    break;
                }
            if (!DrawingImport::Takes(k, level, wallOnly)) {
                left();
                continue;
            }
            if (!out.Add(k, level, x1, y1, x2, y2))
                throw DxfReadError{DrawingImport::FullText(k, level)};
        } else {
            // A LINE without its own group code 6 ends here; the line type of its layer is not
            // looked up.
            left();
        }
    }
    // Thrown only now because LookedForText reports the counts, which are complete once the
    // section has been read to its end.
    if (!textFault.empty()) throw DxfReadError{textFault + LookedForText()};
    // Levels up to 3 mean 2 storeys. Without any level the result is -1, the value n starts with
    // in DataRead.
    return static_cast<int16_t>(highest - 1);
}

}  // namespace zel
