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

float Coordinate(const std::string& field) {
    const double v = Val(field);
    if (!std::isfinite(v) || std::fabs(v) > 3.4e38)
        throw std::runtime_error("数値 \"" + field.substr(0, 40) + "\" が範囲外です。");
    return static_cast<float>(v);
}

}  // namespace

int16_t jwcad::DataRead(const std::string& fileName) {
    wallQuantityFlag_ = CurrentAppType == kAppVedodiza || CurrentAppType == kAppVivozorud;
    readKai_ = 0;
    readKind_ = -1;
    import_ = std::make_unique<DrawingImport>();
    // Drawing (0, 0) is the grid origin until "hp" says otherwise: the
    // echo-back draws from there.
    import_->Reference(0, 0);
    std::unique_ptr<DrawingImport> read;
    try {
        std::string bytes;
        std::string error;
        if (!ReadFileAll(fileName, bytes, &error)) return 0;
        if (LongLineNumber(bytes, kMaxReadLine) || bytes.find('\0') != std::string::npos) return 0;
        Conversion text = Cp932ToUtf8(bytes);
        if (!text.ok) return 0;
        std::vector<std::string> lines;
        SplitLines(text.text, lines);
        if (lines.empty()) return 0;
        if (Lower(Trimmed(lines[0])) != "hq") {
            MsgBox(fileName + "は、JW からのファイルではありません。");
            return 0;
        }
        for (size_t i = 1; i < lines.size(); ++i) JwLineParse(lines[i]);
        read = std::move(import_);
    } catch (const DrawingFullError& e) {
        import_.reset();
        MsgBox(fileName + "\r\n" + e.what(), kInformation, "JW-CADﾌｧｲﾙ 読み込み");
        return 0;
    } catch (const std::exception&) {
        import_.reset();
        return 0;
    }
    return read->Commit(0);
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
        if (f.size() == 1) {
            const char c = cmd.back();
            if (c >= '1' && c <= '4') readKai_ = static_cast<int16_t>(c - '0');
        }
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
        if (f.size() < 3) throw std::runtime_error("hn の項目が足りません。");
        return;
    }
    for (const char* skip : {"hk", "hs", "hcw", "hch", "hcd", "hcc"})
        if (StartsWith(cmd, skip)) return;
    if (StartsWith(cmd, "hp")) {
        if (f.size() < 5) throw std::runtime_error("hp の項目が足りません。");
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
        int kind = 0;
        if (readKind_ == kind::kColm && readKai_ >= 1 && readKai_ <= 3)
            kind = kind::kColm;
        else if (readKind_ == kind::kTuka && readKai_ >= 2 && readKai_ <= 4 && !wallQuantityFlag_)
            kind = kind::kTuka;
        if (kind != 0 && !import_->Add(kind, readKai_, Coordinate(f[1]), Coordinate(f[2])))
            throw DrawingFullError(DrawingImport::FullText(kind, readKai_));
    }
}

void jwcad::JwMemberImport(float x1, float y1, float x2, float y2) {
    if (readKai_ == 0 || !import_) return;
    int lo = 0, hi = -1;
    bool notForWalls = false;
    switch (readKind_) {
        case kind::kGird:
            lo = 1;
            hi = 4;
            notForWalls = true;
            break;
        case kind::kCgrd:
            lo = 2;
            hi = 4;
            notForWalls = true;
            break;
        case kind::kEwall:
        case kind::kPEwall:
        case kind::kWall:
            lo = 1;
            hi = 3;
            break;
        case kind::kBwall:
            lo = 2;
            hi = 3;
            break;
        case kind::kMune:
            lo = 2;
            hi = 4;
            break;
        case kind::kMoya:
            lo = 2;
            hi = 4;
            notForWalls = true;
            break;
        default:
            return;
    }
    if (notForWalls && wallQuantityFlag_) return;
    if (readKai_ >= lo && readKai_ <= hi && !import_->Add(readKind_, readKai_, x1, y1, x2, y2))
        throw DrawingFullError(DrawingImport::FullText(readKind_, readKai_));
}

}  // namespace zel
