// The reader of the file Jw_cad hands back: layer groups give the level,
// layers the member kind, circles become columns and struts and line
// records line members.
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "cad/jwcad.h"
#include "common/apptype.h"
#include "common/fileio.h"
#include "common/numrules.h"
#include "common/vqmylib_text.h"
#include "model/wooddata.h"
#include "platform/encoding.h"
#include "platform/platform.h"

namespace zel {

namespace {

std::string Lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

bool StartsWith(const std::string& s, const char* head) { return s.rfind(head, 0) == 0; }

std::string Trimmed(const std::string& s) {
    const size_t b = s.find_first_not_of(" \t");
    if (b == std::string::npos) return "";
    const size_t e = s.find_last_not_of(" \t");
    return s.substr(b, e - b + 1);
}

// A coordinate (drawing millimetres) within the plan the axis system holds.
// A field that is no number ("nan", "inf", "12abc") is refused: Val would
// read it as 0 and put the member on the grid's first axis.
float Coordinate(const std::string& field) {
    if (!IsNumeric(field))
        throw std::runtime_error("値 \"" + field.substr(0, 40) + "\" は数値ではありません。");
    const double v = Val(field);
    if (!(std::fabs(v) <= DrawingImport::kMaxCoordinate))
        throw std::runtime_error("数値 \"" + field.substr(0, 40) + "\" が範囲外です（±" +
                                 std::to_string(static_cast<long>(DrawingImport::kMaxCoordinate)) +
                                 " mm まで）。");
    return static_cast<float>(v);
}

// Why the bytes of a file cannot be an exchange file, before they are split
// into commands; empty when they can.
std::string NotExchangeText(const std::string& bytes) {
    if (bytes.empty()) return "ファイルが空です。";
    if (bytes.rfind("\xEF\xBB\xBF", 0) == 0)
        return "UTF-8 のファイルです（JW から渡されるファイルは CP932 のテキストです）。";
    if (bytes.rfind("\xFF\xFE", 0) == 0 || bytes.rfind("\xFE\xFF", 0) == 0)
        return "UTF-16 のファイルです（JW から渡されるファイルは CP932 のテキストです）。";
    return "";
}

}  // namespace

int16_t jwcad::DataRead(const std::string& fileName) {
    wallQuantityFlag_ = CurrentAppType == kAppVedodiza || CurrentAppType == kAppVivozorud;
    readKai_ = 0;
    readKind_ = -1;
    lastError_.clear();
    membersRead_ = 0;
    moveText_.clear();
    import_ = std::make_unique<DrawingImport>();
    // Drawing (0, 0) is the grid origin until "hp" says otherwise: the
    // echo-back draws from there.
    import_->Reference(0, 0);
    import_->WayOut("基準点（指定がなければ図面の原点）を通り芯の左下の交点に置いてください。");
    std::unique_ptr<DrawingImport> read;
    size_t lineNo = 0;
    try {
        std::string bytes;
        if (!ReadFileAll(fileName, bytes, &lastError_)) return 0;
        lastError_ = NotExchangeText(bytes);
        if (!lastError_.empty()) return 0;
        if (const size_t line = LongLineNumber(bytes, kMaxReadLine)) {
            lastError_ = std::to_string(line) + " 行目が長すぎます（" +
                         std::to_string(kMaxReadLine) + " バイトまで）。";
            return 0;
        }
        std::vector<std::string> lines;
        SplitLines(bytes, lines);
        for (size_t i = 0; i < lines.size(); ++i) {
            if (lines[i].find('\0') != std::string::npos) {
                lastError_ = std::to_string(i + 1) +
                             " 行目に NUL 文字があります（テキストのファイルではありません）。";
                return 0;
            }
            Conversion text = Cp932ToUtf8(lines[i]);
            if (!text.ok) {
                lastError_ = std::to_string(i + 1) + " 行目に CP932 の文字でないバイトがあります。";
                return 0;
            }
            lines[i] = std::move(text.text);
        }
        if (lines.empty() || Lower(Trimmed(lines[0])) != "hq") {
            MsgBox(fileName + "は、JW からのファイルではありません。");
            return 0;
        }
        for (lineNo = 2; lineNo <= lines.size(); ++lineNo) {
            import_->SourceLine(lineNo);
            JwLineParse(lines[lineNo - 1]);
        }
        if (import_->Empty()) {
            lastError_ = "部材がありません（レイヤグループ 1～4 の部材の線と円を読み込みます）。";
            import_.reset();
            return 0;
        }
        read = std::move(import_);
    } catch (const DrawingFullError& e) {
        lastError_ = e.what();
        import_.reset();
        return 0;
    } catch (const std::exception& e) {
        lastError_ = std::to_string(lineNo) + " 行目の" + e.what();
        import_.reset();
        return 0;
    }
    const int16_t r = read->Commit(0, &lastError_);
    if (r != 0) {
        membersRead_ = read->Size();
        moveText_ = read->MoveText();
    }
    return r;
}

void jwcad::JwLineParse(const std::string& raw) {
    const std::string line = Trimmed(raw);
    if (line.empty()) return;
    std::vector<std::string> f;
    for (size_t b = 0;;) {
        const size_t e = line.find(' ', b);
        f.push_back(line.substr(b, e == std::string::npos ? std::string::npos : e - b));
        if (e == std::string::npos) break;
        b = e + 1;
    }
    const std::string cmd = Lower(f[0]);
    if (VQmyLib::IsAllDigit2(cmd)) {
        if (f.size() == 4)
            JwMemberImport(Coordinate(f[0]), Coordinate(f[1]), Coordinate(f[2]), Coordinate(f[3]));
        return;
    }
    if (StartsWith(cmd, "lgn") || StartsWith(cmd, "lyn")) return;
    if (StartsWith(cmd, "lg")) {
        // Groups 1 to 4 are the levels; any other group (0, 5 to F, where
        // framing elevations are drawn, or a longer number) ends the level,
        // so that its circles and lines stay out of the level before it.
        if (f.size() == 1)
            readKai_ = cmd.size() == 3 && cmd[2] >= '1' && cmd[2] <= '4'
                           ? static_cast<int16_t>(cmd[2] - '0')
                           : int16_t{0};
        return;
    }
    if (StartsWith(cmd, "ly")) {
        if (f.size() == 1) {
            const char c = cmd.back();
            int digit = 0;
            if (c >= '0' && c <= '9') digit = c - '0';
            if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
            // A group has layers 0 to F: a longer number is no layer of
            // ours, and its last digit would make a floor a bearing wall.
            readKind_ = cmd.size() > 3 ? int16_t{0} : static_cast<int16_t>(digit + 1);
        }
        return;
    }
    if (StartsWith(cmd, "hn")) {
        if (f.size() < 3) throw std::runtime_error("項目が足りません（hn は 3 項目必要です）。");
        return;
    }
    for (const char* skip : {"hk", "hs", "hcw", "hch", "hcd", "hcc"})
        if (StartsWith(cmd, skip)) return;
    if (StartsWith(cmd, "hp")) {
        if (f.size() < 5) throw std::runtime_error("項目が足りません（hp は 5 項目必要です）。");
        const float x = Coordinate(f[3]);
        const float y = Coordinate(f[4]);
        import_->Reference(x, y);
        return;
    }
    if (StartsWith(cmd, "lt") || StartsWith(cmd, "lc")) {
        // Pen 9 is kept for what is no member.
        if (cmd.back() == '9') readKind_ = 0;
        return;
    }
    if (StartsWith(cmd, "ci")) {
        if (f.size() < 3) return;
        // Columns and struts are the circles of their layers.
        if ((readKind_ == kind::kColm || readKind_ == kind::kTuka) &&
            DrawingImport::Takes(readKind_, readKai_, wallQuantityFlag_) &&
            !import_->Add(readKind_, readKai_, Coordinate(f[1]), Coordinate(f[2])))
            throw DrawingFullError(DrawingImport::FullText(readKind_, readKai_));
    }
}

void jwcad::JwMemberImport(float x1, float y1, float x2, float y2) {
    if (readKai_ == 0 || !import_) return;
    // Columns and struts come as circles, and no eaves line is read back.
    if (readKind_ == kind::kColm || readKind_ == kind::kTuka || readKind_ == kind::kEv) return;
    if (DrawingImport::Takes(readKind_, readKai_, wallQuantityFlag_) &&
        !import_->Add(readKind_, readKai_, x1, y1, x2, y2))
        throw DrawingFullError(DrawingImport::FullText(readKind_, readKai_));
}

}  // namespace zel
