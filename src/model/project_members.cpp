// The member part's line reader: a project file's member keys read line by
// line into a new model and store (records, DIM counts, axes, origin,
// auxiliary lines, wall values), each line the open skips or changes named
// with its line, and the open's entries (MemberPartReadText, MemberPartRead,
// MemberFileOpen) that run the range check and the number following after
// it and commit. Writing is member_part_write.cpp's, the save's check
// member_part_check.cpp's, the range check member_read_range.cpp's, the
// origin move member_origin_move.cpp's, the numbers member_numbers.cpp's.
#include "model/project_members.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/apptype.h"
#include "common/fileio.h"
#include "common/line_views.h"
#include "common/numrules.h"
#include "common/report_chapter.h"
#include "common/vqerror.h"
#include "model/member_part_reader.h"
#include "model/model_reset.h"
#include "model/polygon.h"
#include "model/struct_line.h"
#include "platform/ascii_lines.h"
#include "platform/encoding.h"
#include "platform/platform.h"

namespace zel {

namespace memberpart {

namespace {

// A value of the file (CP932) in the user's characters, for a message;
// bytes that are no CP932 text as '?'.
std::string FileValueText(std::string_view bytes) {
    if (IsAsciiText(bytes)) return std::string(bytes);
    Conversion c = Cp932ToUtf8(bytes);
    if (c.ok) return std::move(c.text);
    std::string t(bytes);
    // Only bytes from 0x80 up are replaced, so the ASCII digits and signs around them stay
    // readable in the message.
    for (char& ch : t)
        if (static_cast<unsigned char>(ch) >= 0x80) ch = '?';
    return t;
}

// The line of the text that starts at pos, up to the first CR or LF; pos
// then after its line end (CR, LF or CR LF).
std::string_view NextLine(std::string_view text, size_t& pos) {
    const char* const base = text.data();
    const size_t eol = static_cast<size_t>(FindLineEnd(base + pos, base + text.size()) - base);
    const std::string_view line = text.substr(pos, eol - pos);
    pos = eol;
    // The two tests in this order take CR LF as one line end and a lone CR or LF as one too, while
    // LF CR counts as two. RunRecordInPlace steps over line ends by the same rule; if they
    // differed, line numbers in messages would drift.
    if (pos < text.size() && text[pos] == '\r') ++pos;
    if (pos < text.size() && text[pos] == '\n') ++pos;
    return line;
}

// Where the open of a project starts the member read: the model as the
// general part leaves it, with the axes, origin and auxiliary lines reset,
// and member arrays as a new project has them.
ModelState ReadStartModel() {
    // Works on a copy, so resetting the axes and the zone count here leaves gModel as it is.
    ModelState m = gModel;
    ModelAxesInit(m);
    m.ZoneRecordCount = 0;
    return m;
}

MemberStore ReadStartStore() {
    MemberStore s;
    MemberStoreInit(s);
    return s;
}
}  // namespace

// An open (check false) starts from copies of the global model, store and versions, so a read that
// fails part way leaves the globals as they were until Commit. A check starts from the state of a
// new project instead, and follows the array sizes without storing records.
PartReader::PartReader(MemberPartWalls* walls, bool check)
    : m_(check ? ReadStartModel() : gModel),
      s_(check ? ReadStartStore() : gMembers),
      L_(check ? FileVersions{} : ReadFileVersions()),
      easyMode_(EasyMode),
      target_(walls),
      check_(check) {
    // Filled for both modes before the early return, since Keep looks here by kind to learn
    // whether the second point's range is to be tested.
    for (size_t k = 0; k < second_.size(); ++k) second_[k] = HoldsSecondPoint(static_cast<int>(k));
    if (!check) return;
    // In a check, DIM lines grow these shapes and leave the arrays of s_ alone. They start from
    // the new project's arrays, so a record number is judged against the sizes an open would have
    // at that line.
    for (size_t k = 0; k < s_.plain.size(); ++k) plainShape_[k] = ShapeOf(s_.plain[k]);
    for (size_t k = 0; k < s_.polys.size(); ++k) polyShape_[k] = ShapeOf(s_.polys[k]);
}

// Takes the text line by line and stops at the first refused line, whose message is then in
// report.error; skipped lines do not stop it. text_ stays a view for IndexLines, so the caller's
// text must live as long as lines are being read.
bool PartReader::Run(std::string_view text) {
    text_ = text;
    runHead_ = {};  // a view into the text read before
    size_t pos = 0;
    const char* const base = text.data();
    // When every line of the text ends with a line end (a file the
    // program writes does), the records of a run are read where they
    // stand: their reading stops at that end.
    const bool ended = !text.empty() && (text.back() == '\n' || text.back() == '\r');
    while (pos < text.size()) {
        if (ended && !runHead_.empty()) {
            // 0 means the line was not taken and pos and lineNo_ are unchanged, so the same line
            // goes on to the ordinary path below. A negative value is a refusal with its message
            // already set.
            const int read = RunRecordInPlace(base, pos, text.size());
            if (read < 0) return false;
            if (read > 0) continue;
        }
        const std::string_view line = NextLine(text, pos);
        ++lineNo_;
        // Cleared so that a message about this line cannot carry the key of the line before.
        key_ = {};
        // Refused before it is split: no line the program writes is this long.
        if (line.size() > kMaxTextLine) return Fail("行が長すぎます。");
        if (!OneLine(line)) return false;
    }
    return true;
}

// The short path for a line that begins with the same key and '=' as the last plain record line.
// It parses straight from the text without first searching for the line end. Anything it cannot
// take returns 0 before any member changes, so OneLine reads the line again and names what is
// wrong.
inline int PartReader::RunRecordInPlace(const char* base, size_t& pos, size_t size) {
    const char* const line = base + pos;
    if (!LineStartsWith(std::string_view(line, size - pos), runHead_)) return 0;
    int16_t level = 0;
    int32_t no = 0;
    MemberRec rec;
    size_t values = 0;
    const char* stop = nullptr;
    if (!MemberLineReadAt(line + runHead_.size(), base + size, ',', level, no, rec, values, stop) ||
        static_cast<size_t>(stop - line) > kMaxTextLine)
        return 0;
    pos = static_cast<size_t>(stop - base);
    if (pos < size && base[pos] == '\r') ++pos;
    if (pos < size && base[pos] == '\n') ++pos;
    ++lineNo_;
    // The line matched runHead_, the text of the last record line up to its '=', so the trimmed
    // key kept from that line is this line's key as well.
    key_ = lastKey_;
    return Keep(runKind_, level, no, rec, values) ? 1 : -1;
}

// Empties the member kinds that do not fit the building's structure. A mixed building loses level
// 1 of kPEwall, kEwall and kColm; any other loses kRcGird and kRcColm on every level, which the
// value 0 of "only" stands for. It uses the structure as settled at the end of the read, so it
// must run before m_ is moved away.
void PartReader::MixedStructureFilter() {
    auto clear = [&](MemberKind k, int only) {
        MemberArray& a = s_.plain[static_cast<size_t>(k)];
        if (!a.Created()) return;
        for (int lv = a.LevelLo(); lv <= a.LevelHi(); ++lv) {
            if (only != 0 && lv != only) continue;
            MemberRec* r = a.LevelData(lv);
            // The whole capacity is reset, and the level's entry in usedAt_ goes to 0 with it, so
            // that the count does not speak of records that are gone.
            for (int32_t i = 0; i < a.Capacity(); ++i) r[i] = MemberRec{};
            if (lv - a.LevelLo() < kUsedLevels)
                usedAt_[static_cast<size_t>(k)][static_cast<size_t>(lv - a.LevelLo())] = 0;
        }
    };
    if (m_.MixStructureKind != 0) {
        for (MemberKind k : {kind::kPEwall, kind::kEwall, kind::kColm}) clear(k, 1);
    } else {
        for (MemberKind k : {kind::kRcGird, kind::kRcColm}) clear(k, 0);
    }
}

// Hands the finished read to the globals. The messages, the filter and the closing of gaps work on
// m_ and s_ and so come first; afterwards m_ and L_ are moved from and s_ holds the former store,
// so it can run once per reader. Call it after Run and RangeSettled have both succeeded.
void PartReader::Commit() {
    WidenedNamed();
    if (newerUnitsSeen_ && olderUnitLine_ > 0)
        report.skipped.push_back(
            "部材ﾃﾞｰﾀ読込 : " + std::to_string(olderUnitLine_) +
            " 行目 EWALLUNIT は、EWALLUNIT321 の行があるため読み飛ばしました。");
    // Clears whole levels: no gap in a level it leaves.
    MixedStructureFilter();
    // RangeSettled marked the gaps; a plan it moved has records put into
    // slots since.
    if (planMoved_) MarkGaps();
    GapsClosed();
    gModel = std::move(m_);
    std::swap(gMembers, s_);
    ReadFileVersions() = std::move(L_);
    EasyMode = easyMode_;
    // Wall values wait in walls_ until here, so a refused file does not touch the caller's wall
    // object. With no target they are dropped.
    if (target_) {
        // ceiling is indexed by storey from 1. A storey whose height was missing, negative or
        // unreadable has no value here, and the target is not called for it.
        for (int16_t st = 1; st <= 3; ++st)
            if (walls_.ceiling[st]) target_->HinTenjyouH(st, *walls_.ceiling[st]);
        // The two wall unit keys can stand in either order in the file, so the choice between them
        // is made at the end: one EWALLUNIT321 line is enough to set aside everything EWALLUNIT
        // gave.
        const bool older = !newerUnitsSeen_;
        const auto& flag = older ? walls_.olderFlag : walls_.flag;
        if (flag) target_->EUnitFlag(*flag);
        for (const auto& u : older ? walls_.olderUnits : walls_.units)
            target_->EUnit(u.storeys, u.storey, u.roof, u.value);
    }
}

// Called when a value within range goes into a slot: a record set aside earlier for the same slot
// is then out of date. Its list entry is marked with kind 0 and not erased, because outsideAt_
// holds list indexes that an erase would shift.
void PartReader::SlotWritten(MemberKind k, int16_t level, int32_t no) {
    if (outsideAt_.empty()) return;
    const auto it = outsideAt_.find(SlotKey(k, level, no));
    if (it == outsideAt_.end()) return;
    if (IsPolygonKind(k))
        outsidePolys_[it->second].kind = 0;
    else
        outside_[it->second].kind = 0;
    outsideAt_.erase(it);
}

template <typename V, typename R>
void PartReader::KeepAside(V& list, MemberKind k, int16_t level, int32_t no, const R& rec) {
    // The index offered is the list's size before the push, which is where a new entry lands. A
    // slot that is already set aside is overwritten in place, so the last line wins here as it
    // does in the arrays. The kind is part of the key, so one map can serve both the plain and the
    // polygon list.
    const auto [it, fresh] = outsideAt_.emplace(SlotKey(k, level, no), list.size());
    if (fresh)
        list.push_back({k, level, no, rec});
    else
        list[it->second] = {k, level, no, rec};
}

// Returns false in every case, so that a caller can end the read with "return Fail(...)".
bool PartReader::Fail(const std::string& why) {
    report.error = Where() + why;
    return false;
}

// What an open merely skips is an error in a check: the open notes the line and reads on, while
// the check stops with the message that the line would be lost.
bool PartReader::Skip(const std::string& reason) {
    if (check_)
        return Fail(std::string(key_) + " の行は、" + reason + "ため開くときに読み飛ばされます。");
    report.skipped.push_back(Where() + reason + "ため読み飛ばしました。");
    return true;
}

// The same split as Skip, but for a single value: an open drops the value and goes on with the
// rest of the line, a check refuses. A caller must stop when it gets false.
bool PartReader::Passed(std::string_view item) {
    const std::string value = FileValueText(fields::Trim(item));
    if (!check_) {
        report.skipped.push_back(Where() + std::string(key_) + " の値 " + value +
                                 " は読み込めないため、その行のほかの値だけを読み込みました。");
        return true;
    }
    return Fail(std::string(key_) + " の値 " + value + " は開くときに読み込まれません。");
}

std::string PartReader::Where() const {
    return (check_ ? "" : "部材ﾃﾞｰﾀ読込 : ") + std::to_string(lineNo_) + " 行目 ";
}

// A status other than these two, such as kEmpty, passes without a message and the read goes on.
bool PartReader::SkipFor(LineStatus st) {
    if (st == LineStatus::kShort) return Skip("値の数が足りない");
    if (st == LineStatus::kBadNumber) return Skip("数値でない値がある");
    return true;
}

// Sends one line to the reader of its key. Lines without '=', with an empty value or with a key
// unknown here return true, so foreign lines do not stop the read. False comes back only when a
// message has been set by Fail.
bool PartReader::OneLine(std::string_view line) {
    // Record lines come in runs of one key: a line that begins as the
    // last record line did, up to its '=', holds that key.
    if (!runHead_.empty() && LineStartsWith(line, runHead_)) {
        const std::string_view value = fields::Trim(line.substr(runHead_.size()));
        if (value.empty()) return true;
        key_ = lastKey_;
        return Record(runKind_, value);
    }
    const size_t eq = line.find('=');
    if (eq == std::string_view::npos) return true;
    const std::string_view key = fields::Trim(line.substr(0, eq));
    const std::string_view value = fields::Trim(line.substr(eq + 1));
    if (value.empty()) return true;
    key_ = key;
    // Record lines come in runs of one key.
    if (!looked_ || key != lastKey_) {
        // looked_ is needed because lastKey_ starts empty: without it a first line with an empty
        // key would match and use lastTaken_ before any lookup.
        looked_ = true;
        lastKey_.assign(key);
        lastTaken_ = FileKeyExact(key);
    }
    const FileKeyInfo* taken = lastTaken_;
    // The run ends at each line that reaches this point, and just the plain record branch below
    // starts a new one. DIM lines, polygons and other keys therefore stay off the short path.
    runHead_ = {};
    if (taken && taken->kind != 0) {
        const MemberKind k = taken->kind;
        if (taken->key == FileKey::kMemberDim) return Dim(k, value);
        if (!IsPolygonKind(k)) {
            // The head keeps any blanks before the key and the '=' itself. The next line must
            // begin with exactly these characters to count as part of the run.
            runHead_ = line.substr(0, eq + 1);
            runKind_ = k;
            return Record(k, value);
        }
        // The layout of these depends on the data version.
        const bool versioned = k == kind::kEyuka3 || k == kind::kEbalc3 || k == kind::kEyane3;
        return versioned && OldLayout(k) ? OldPoly(k, value) : Poly(k, value);
    }
    if (check_) {
        // The general reader's, which an open runs first; in any case.
        const FileKeyInfo* any = taken ? taken : FileKeyAnyCase(key);
        if (any && any->key == FileKey::kDataVersion) {
            L_.dataVersionText = std::string(value);
            return true;
        }
    }
    // SecondLine also marks the key as seen, so it must be called once per line. For these keys
    // the first line wins, the reverse of member records, where the last one does.
    if (taken && SecondLine(taken->key)) return Skip(std::string(key) + " の行が二つ以上ある");
    const FileKey read = taken ? taken->key : FileKey::kNone;
    // The general part's lines are not this reader's: not split.
    if (ReadByValues(read)) fields::Split(value, ',', items_);
    // The cases that use items_[0] do not test the size; they rely on the value being non-empty,
    // as tested above, and on the split having been done for their key.
    switch (read) {
        case FileKey::kStruct:
            return Struct(value);
        case FileKey::kCeilingHeights:
            // Each of the first three values is judged by itself: with 2.7,-1,2.4 storeys 1 and 3
            // are set, while storey 2 is named in the report and stays without a value.
            for (size_t i = 0; i < items_.size() && i < 3; ++i) {
                float h = 0;
                // A negative height is not read (the walls keep theirs);
                // 0 is the older files' "not set".
                if (fields::Single(items_[i], h) && h < 0)
                    report.skipped.push_back(Where() + "F-CEILNG-H の " + std::to_string(i + 1) +
                                             " 番目の値 " + FileValueText(fields::Trim(items_[i])) +
                                             " は負の値のため読み込みませんでした。");
                else if (fields::Single(items_[i], h))
                    walls_.ceiling[i + 1] = h;
                else if (!Passed(items_[i]))
                    return false;
            }
            return true;
        case FileKey::kEwallUnit321:
            return EwallUnit321();
        case FileKey::kEwallUnit:
            return EwallUnit();
        case FileKey::kZoningDim:
            return ZoningDim();
        case FileKey::kModuleDim:
            return ModuleDim();
        case FileKey::kXModule:
            return Module(0);
        case FileKey::kYModule:
            return Module(1);
        case FileKey::kHojyoDim:
            return HojyoDim();
        case FileKey::kXHojyo:
            return Hojyo(m_.AuxLinesX);
        case FileKey::kYHojyo:
            return Hojyo(m_.AuxLinesY);
        case FileKey::kOffset:
            // x and y are read independently. originSet_ records which of them came from the file,
            // so one bad value leaves the other usable.
            for (size_t d = 0; d < 2 && d < items_.size(); ++d) {
                if (fields::Single(items_[d], m_.AxisOrigin[d]))
                    originSet_[d] = true;
                else if (!Passed(items_[d]))
                    return false;
            }
            return true;
        case FileKey::kEasyZh: {
            int32_t v = 0;
            // Limits the value to what int16_t holds before the cast. Anything else leaves
            // easyMode_ as it was, without a message.
            if (fields::WholeNumber(items_[0], v) && v >= -32768 && v <= 32767)
                easyMode_ = static_cast<int16_t>(v);
            return true;
        }
        default:
            return true;
    }
}

// Must list every key whose case in OneLine reads items_. A key left out would be read from the
// items of some earlier line.
bool PartReader::ReadByValues(FileKey k) {
    switch (k) {
        case FileKey::kCeilingHeights:
        case FileKey::kEwallUnit321:
        case FileKey::kEwallUnit:
        case FileKey::kZoningDim:
        case FileKey::kModuleDim:
        case FileKey::kXModule:
        case FileKey::kYModule:
        case FileKey::kHojyoDim:
        case FileKey::kXHojyo:
        case FileKey::kYHojyo:
        case FileKey::kOffset:
        case FileKey::kEasyZh:
            return true;
        default:
            return false;
    }
}

// Counts on the enumerators from kCeilingHeights to kOffset standing together: the distance from
// the first is the index into oneLineSeen_. A key outside that span is never reported as a second
// line, so a new one-line key must be placed inside it and the array sized to match.
bool PartReader::SecondLine(FileKey k) {
    const auto first = static_cast<int>(FileKey::kCeilingHeights);
    const int i = static_cast<int>(k) - first;
    if (i < 0 || i > static_cast<int>(FileKey::kOffset) - first) return false;
    const bool again = oneLineSeen_[static_cast<size_t>(i)];
    oneLineSeen_[static_cast<size_t>(i)] = true;
    return again;
}

// Tells two refusals apart: text that is not a number, and a number too large to be whole. For
// 1E400, strtod gives infinity, so the value is called out of range and not taken as a count.
bool PartReader::Number(std::string_view item, std::string_view what, int32_t& n) {
    const std::string t(fields::Trim(item));
    if (!IsNumeric(t))
        return Fail(std::string(what) + " の値 " + FileValueText(t) + " は数値ではありません。");
    // A number beyond every range is no count, not the 0 Val gives it.
    if (!std::isfinite(std::strtod(t.c_str(), nullptr)) || !fields::WholeNumber(t, n))
        return Fail(std::string(what) + " の値 " + FileValueText(t) + " は範囲外です。");
    return true;
}

bool PartReader::PlainCount(std::string_view item, int32_t limit, int32_t& n) {
    const std::string_view t = fields::Trim(item);
    // Nine digits reach at most 999,999,999, which fits int32_t, so the sum below cannot overflow.
    // On false n is untouched and the caller goes on to Count for the message.
    if (t.empty() || t.size() > 9) return false;
    int32_t v = 0;
    for (const char c : t) {
        if (c < '0' || c > '9') return false;
        // Leading zeros do no harm: 0120 runs through 0, 1, 12 and 120.
        v = v * 10 + (c - '0');
    }
    if (v > limit) return false;
    n = v;
    return true;
}

// Tests the upper limit only. A negative count passes, and the callers deal with it: Dim ignores
// the line, ZoningDim keeps the number but leaves the array, HojyoDim makes one entry.
bool PartReader::Count(std::string_view item, std::string_view what, int32_t limit, int32_t& n) {
    if (!Number(item, what, n)) return false;
    if (n > limit)
        return Fail(std::string(what) + " の件数 " + FileValueText(fields::Trim(item)) +
                    " は上限 " + std::to_string(limit) + " を超えています。");
    return true;
}

bool PartReader::Dim(MemberKind k, std::string_view value) {
    int32_t n = 0;
    // A count of plain digits within the limit, as the save writes it,
    // at once; any other by Count, which says what is wrong with it.
    if (!PlainCount(value.substr(0, value.find(',')), kMaxSectionCapacity, n)) {
        fields::Split(value, ',', items_);
        if (!Count(items_[0], std::string(SectionName(k)) + "DIM", kMaxSectionCapacity, n))
            return false;
    }
    if (n < 0) return true;
    // Kept so that WidenedNamed can point to the DIM line whose count turned out too small.
    dimLine_[static_cast<size_t>(k)] = lineNo_;
    const MemberKindInfo& info = MemberKindInfoOf(k);
    // Generic because it serves the plain arrays, the polygon arrays and the shapes of a check.
    // Only an array not yet created is reset to the kind's level range; an existing one, such as
    // one taken over from the open project, goes through Grow.
    auto grow = [&](auto& a) {
        if (!a.Created())
            a.Reset(info.levelLo, info.levelHi, n);
        else
            a.Grow(n);
    };
    if (check_) {
        grow(ShapeFor(k));
        return true;
    }
    if (IsPolygonKind(k))
        grow(s_.polys[static_cast<size_t>(k)]);
    else
        grow(s_.plain[static_cast<size_t>(k)]);
    return true;
}

// Finds the most exact reason for a line the parser refused: first the level, then the member
// number, then the parser's own status. With levelHi 3, a line starting "5,12" is skipped because
// level 5 is not within 1 to 3, and the number 12 is not looked at.
bool PartReader::PlaceSkip(std::string_view value, LineStatus st, int32_t levelHi) {
    if (st != LineStatus::kShort && st != LineStatus::kEmpty) {
        fields::Split(value, ',', items_);
        // As the parse reads them: a whole number, a text as 0.
        const auto fault = [this](std::string_view item, const char* what, int32_t hi) {
            const std::string t(fields::Trim(item));
            int32_t v = 0;
            if (fields::WholeNumber(t, v) && v >= 1 && v <= hi) return std::string();
            const std::string range = hi == INT32_MAX
                                          ? " が 1 以上でない"
                                          : " が 1～" + std::to_string(hi) + " の範囲にない";
            return std::string(key_) + " の" + what +
                   (IsNumeric(t) ? "の値 " + t + range
                                 : "の値「" + FileValueText(t) + "」が数値でない");
        };
        std::string why = fault(items_[0], "階", levelHi);
        if (why.empty() && items_.size() > 1) why = fault(items_[1], "部材番号", INT32_MAX);
        if (!why.empty()) return Skip(why);
    }
    // Level and number are both in order here, or the line is too short to judge them, so the
    // fault lies in the status itself.
    return SkipFor(st);
}

bool PartReader::Record(MemberKind k, std::string_view value) {
    int16_t level = 0;
    int32_t no = 0;
    MemberRec rec;
    LineStatus st = LineStatus::kOk;
    // The parser reports here how many values the line had; Keep needs the count to know which
    // trailing fields the line leaves out.
    size_t values = 1;
    if (MemberLineParse(value, ',', level, no, rec, &st, &values) < 1) return PlaceSkip(value, st);
    return Keep(k, level, no, rec, values);
}

// Shared by the ordinary and the short path, so both apply the same rules. The order is:
// structure, array bounds, duplicates, missing trailing values, range, store. A record the
// structure drops is skipped with a message in an open, while a check lets it pass.
inline bool PartReader::Keep(MemberKind k, int16_t level, int32_t no, MemberRec rec,
                             size_t values) {
    // The next save would lose the record without a word: said here.
    if (Dropped(k, level)) [[unlikely]]
        return check_ ||
               Skip(m_.MixStructureKind != 0 ? "混構造の建物の 1 階 (木造でない階) の部材である"
                                             : "混構造の部材だが、建物が混構造でない");
    if (check_) return CheckKeep(k, level, no, rec);
    // Zoning records live on level 1 whatever level the line gives. IndexLines makes the same
    // change, or a duplicate's earlier line would not be found under its key.
    if (k == kind::kZoning) level = 1;
    MemberArray& a = s_.plain[static_cast<size_t>(k)];
    if (!a.Has(level, no) && !Widened(k, level, no, a)) return OutOfArray(k, level, no, a);
    // Taken after Widened, since growing the array may move its storage and leave an earlier
    // reference dangling.
    MemberRec& slot = a.At(level, no);
    // Must come before the slot is written, because the test for a duplicate looks at what the
    // slot still holds. If an earlier record was set aside for its range, Earlier takes it from
    // there. Once the line index exists, records that are no duplicates enter their line too,
    // which keeps it current.
    if (FreshLevel(k, std::as_const(a), level) && Held(k, level, no, slot.x1)) [[unlikely]]
        Twice(k, level, no, EarlierLine(k, level, no),
              outsideAt_.empty() ? slot : Earlier(k, level, no, slot), rec);
    else if (linesIndexed_) [[unlikely]]
        lineAt_[SlotKey(k, level, no)] = lineNo_;
    // A shorter line leaves the slot's present values standing: one with 10 values keeps p4, p5
    // and zone, one with 11 keeps just zone. This is done before the range test so that a record
    // set aside carries them as well.
    if (values < 11) {
        rec.p4 = slot.p4;
        rec.p5 = slot.p5;
    }
    if (values < 12) rec.zone = slot.zone;
    // x1 = 9999 is the writer's deleted mark and stays; any other value
    // is a position, one outside the range among them.
    if (rec.x1 != kDeletedX) {
        // Counts records with a real position: x1 of 0 and the deleted mark are left out, while
        // one found out of range below is counted.
        if (rec.x1 != 0.0f) ++liveLines_;
        PointFault f = PointFault::kNone;
        const int point = StoreValueFaultPoint(second_[static_cast<size_t>(k)], rec, f);
        if (point >= 0) {
            const bool inX = f == PointFault::kXLow || f == PointFault::kXHigh;
            // Picks the coordinate to quote from the fault: point 0 is x1 or y1, point 1 is x2 or
            // y2, and inX chooses between the two.
            const float v = point == 0 ? (inX ? rec.x1 : rec.y1) : (inX ? rec.x2 : rec.y2);
            // False ends the read. Otherwise the record is set aside under its slot and the array
            // keeps what it had there.
            if (!OutOfRange(StoreFileFaultText(k, no, point, f, v))) return false;
            KeepAside(outside_, k, level, no, rec);
            return true;
        }
    }
    if (!outsideAt_.empty()) SlotWritten(k, level, no);
    slot = rec;
    return true;
}

// Makes room for a record number beyond the DIM count, so that the line is not lost. It declines
// for zoning, for a level the array does not have and for numbers outside 1 to
// kMaxSectionCapacity; the caller then reports through OutOfArray.
template <typename A>
bool PartReader::Widened(MemberKind k, int32_t level, int32_t no, A& a) {
    if (k == kind::kZoning || !a.HasLevel(level) || no < 1 || no > kMaxSectionCapacity)
        return false;
    Widening& w = widened_[static_cast<size_t>(k)];
    // Only the first widening of a kind is noted, and before Grow, while Capacity still gives the
    // old count.
    if (w.line == 0) {
        w.line = lineNo_;
        w.count = a.Capacity();
        w.dimLine = dimLine_[static_cast<size_t>(k)];
    }
    a.Grow(no);
    return true;
}

// Gives one message per widened kind, however many lines went past the count. With a count of 100
// and records 101 and 105, it names 100, the line of 101 and the capacity reached at the end. Must
// run while s_ still holds the arrays read.
void PartReader::WidenedNamed() {
    for (size_t k = 0; k < widened_.size(); ++k) {
        const Widening& w = widened_[k];
        if (w.line == 0) continue;
        const MemberKind kind = static_cast<MemberKind>(k);
        const int32_t now = IsPolygonKind(kind) ? s_.polys[k].Capacity() : s_.plain[k].Capacity();
        const std::string name = SectionName(kind);
        report.skipped.push_back(
            "部材ﾃﾞｰﾀ読込 : " + std::to_string(w.dimLine) + " 行目 " + name + "DIM の件数 " +
            std::to_string(w.count) + " を超える部材番号の行（" + std::to_string(w.line) +
            " 行目から）があるため、件数を " + std::to_string(now) + " として読み込みました。");
    }
}

// For plain kinds only: the index found is used on outside_, while polygons set aside are in
// outsidePolys_.
const MemberRec& PartReader::Earlier(MemberKind k, int16_t level, int32_t no,
                                     const MemberRec& slot) const {
    const auto it = outsideAt_.find(SlotKey(k, level, no));
    return it == outsideAt_.end() ? slot : outside_[it->second].rec;
}

// Only reports the duplicate; the caller stores the later record. With before above 0 the message
// names both lines, otherwise just the present one. A polygon comes without an earlier record, so
// nothing is added to report.replaced for it.
void PartReader::Twice(MemberKind k, int16_t level, int32_t no, int32_t before,
                       std::optional<MemberRec> earlier, const MemberRec& later) {
    const std::string what = std::string(key_) + " の階 " + std::to_string(level) + "・部材番号 " +
                             std::to_string(no);
    report.skipped.push_back(
        before > 0 ? "部材ﾃﾞｰﾀ読込 : " + std::to_string(before) + " 行目 " + what + " は " +
                         std::to_string(lineNo_) + " 行目にもあるため、後の行の部材を読み込みました。"
                   : Where() + what + " は前の行にもあるため、この行の部材を読み込みました。");
    if (earlier) report.replaced.push_back({k, level, no, *earlier, later});
}

// The polygon counterpart of the duplicate test in Keep. Call it after the array has room and
// before the slot is written, since it looks at the first x still stored there.
void PartReader::PolyLineMet(MemberKind k, PolyArray& a, int16_t level, int32_t no) {
    if (FreshLevel(k, std::as_const(a), level) && Held(k, level, no, a.At(level, no).x[0]))
        Twice(k, level, no, EarlierLine(k, level, no), std::nullopt, MemberRec{});
    else if (linesIndexed_)
        lineAt_[SlotKey(k, level, no)] = lineNo_;
}

int32_t PartReader::EarlierLine(MemberKind k, int16_t level, int32_t no) {
    if (!linesIndexed_) {
        IndexLines();
        linesIndexed_ = true;
    }
    // A slot not in the index is created with 0, which Twice takes as "line unknown".
    int32_t& at = lineAt_[SlotKey(k, level, no)];
    const int32_t before = at;
    at = lineNo_;
    return before;
}

// Goes through the text again from its start and notes the line of each member record. Its key
// split, line count and slot keys must follow those of the main read, or messages would name the
// wrong lines.
void PartReader::IndexLines() {
    // Lines counted as Run counts them.
    size_t pos = 0;
    int32_t n = 0;
    while (pos < text_.size() && n + 1 < lineNo_) {
        const std::string_view line = NextLine(text_, pos);
        ++n;
        const size_t eq = line.find('=');
        if (eq == std::string_view::npos) continue;
        const FileKeyInfo* info = FileKeyExact(fields::Trim(line.substr(0, eq)));
        if (!info || info->key != FileKey::kMemberRecord) continue;
        const std::string_view value = fields::Trim(line.substr(eq + 1));
        int16_t level = 0;
        int32_t no = 0;
        if (IsPolygonKind(info->kind)) {
            PolyRec r;
            if (PolyLineParse(value, ',', level, no, r) < 1) continue;
        } else {
            MemberRec r;
            if (MemberLineParse(value, ',', level, no, r) < 1) continue;
            if (info->kind == kind::kZoning) level = 1;
        }
        // Overwrites without asking, so the last of several earlier lines remains.
        lineAt_[SlotKey(info->kind, level, no)] = n;
    }
}

// The level limit named in a message is StoreyCount + 1, so a building of two storeys accepts
// levels 1 to 3. The count in m_ when the line is met is what applies.
bool PartReader::Poly(MemberKind k, std::string_view value) {
    int16_t level = 0;
    int32_t no = 0;
    PolyRec rec;
    LineStatus st = LineStatus::kOk;
    if (PolyLineParse(value, ',', level, no, rec, &st, m_.StoreyCount) < 1)
        return PlaceSkip(value, st, m_.StoreyCount + 1);
    return PolyKeep(k, level, no, rec);
}

bool PartReader::PolyKeep(MemberKind k, int16_t level, int32_t no, PolyRec rec) {
    if (k == kind::kEyane3) {
        // Rounds to 4 decimals before the range test and the store, so both see the same
        // coordinates.
        for (size_t v = 0; v < rec.x.size(); ++v) {
            rec.x[v] = RoundHalfEvenF(rec.x[v], 4);
            rec.y[v] = RoundHalfEvenF(rec.y[v], 4);
            rec.z[v] = RoundHalfEvenF(rec.z[v], 4);
        }
    }
    PolyArray& a = s_.polys[static_cast<size_t>(k)];
    // A check asks the shape and does not widen; an open may grow the array first, and gives up
    // the line only if that is not possible.
    if (check_ ? !polyShape_[static_cast<size_t>(k)].Has(level, no)
               : !a.Has(level, no) && !Widened(k, level, no, a))
        return OutOfArray(k, level, no, a);
    if (!check_) PolyLineMet(k, a, level, no);
    // Roof planes hold ridge numbers; a line of no vertex is a gap and a
    // first vertex at 9999 the deleted mark. A first vertex on x = 0
    // with others after it is a polygon on that line.
    if (k != kind::kYanemem && PolyVertices(rec) > 0 && rec.x[0] != kDeletedX) {
        ++liveLines_;
        PointFault f = PointFault::kNone;
        int v = StoreFaultVertex(rec, &f, false);
        // A check asks the axis snap the open applies, as of a plain record.
        if (check_ && v < 0 && !PolyFarInside(rec)) {
            const std::optional<AxesScope> axes = SnapAxes();
            if (axes) v = StoreFaultVertex(rec, &f, true);
        }
        // A first vertex at x = 0 that passed the tests above is still treated as vertex 0 being
        // too low in x. The polygon is set aside and does not go into the slot.
        if (v < 0 && rec.x[0] == 0.0f) {
            v = 0;
            f = PointFault::kXLow;
        }
        if (v >= 0) {
            const auto i = static_cast<size_t>(v);
            const bool inX = f == PointFault::kXLow || f == PointFault::kXHigh;
            if (!OutOfRange(StoreFileFaultText(k, no, v, f, inX ? rec.x[i] : rec.y[i])))
                return false;
            KeepAside(outsidePolys_, k, level, no, rec);
            return true;
        }
    }
    // Past this point the array is written, which a check must not do: its store has not grown
    // with the DIM lines.
    if (check_) return true;
    SlotWritten(k, level, no);
    a.At(level, no) = rec;
    return true;
}

// Reads the older layout of 23 values: level, number, three integers, then five groups of x, y and
// one more value at items 5 to 19, and item 22. Items 20 and 21 are not used.
bool PartReader::OldPoly(MemberKind k, std::string_view value) {
    fields::Split(value, ',', items_);
    if (items_.size() != 23) return Skip("値の数が合わない");
    int32_t lv = 0, no = 0;
    // The upper limit keeps the level within int16_t, to which it is cast below.
    if (!fields::WholeNumber(items_[0], lv) || !fields::WholeNumber(items_[1], no) || lv <= 0 ||
        lv > 32767 || no <= 0)
        return PlaceSkip(value, LineStatus::kBadLevel);
    PolyArray& a = s_.polys[static_cast<size_t>(k)];
    if (check_ ? !polyShape_[static_cast<size_t>(k)].Has(lv, no)
               : !a.Has(lv, no) && !Widened(k, lv, no, a))
        return OutOfArray(k, lv, no, a);
    if (!check_) PolyLineMet(k, a, static_cast<int16_t>(lv), no);
    // Starts from the slot's present record, so fields this layout does not carry keep their
    // values. Being a copy, it leaves the slot unchanged if a number turns out bad.
    PolyRec rec = check_ ? PolyRec{} : a.At(lv, no);
    float extra[8] = {};
    bool ok = fields::Int16(items_[2], rec.i2) && fields::Int16(items_[3], rec.i1) &&
              fields::Int16(items_[4], rec.i3);
    for (size_t v = 0; ok && v < 5; ++v) {
        // Each group's third value is no vertex height but a value of the whole record: items 7,
        // 10, 13, 16 and 19 land in extra[0] to extra[4] and become p1, p2, area, gx and gy below.
        ok = fields::Single(items_[5 + 3 * v], rec.x[v]) &&
             fields::Single(items_[6 + 3 * v], rec.y[v]) &&
             fields::Single(items_[7 + 3 * v], extra[v]);
    }
    ok = ok && fields::Single(items_[22], extra[7]);
    if (!ok) return SkipFor(LineStatus::kBadNumber);
    rec.p1 = extra[0];
    // kEbalc3 takes p2 from the last item, 22; the other kinds take it from item 10.
    rec.p2 = k == kind::kEbalc3 ? extra[7] : extra[1];
    rec.area = extra[2];
    rec.gx = extra[3];
    rec.gy = extra[4];
    if (!check_) a.At(lv, no) = rec;
    return true;
}

// In a check the line simply sets the model. In an open the project already has a structure and a
// module length, so a file that differs leads to a question, and the answer changes the reader's
// copy m_ until Commit.
bool PartReader::Struct(std::string_view value) {
    // Only the first STRUCT line counts, as for the general reader.
    if (structSeen_) return true;
    structSeen_ = true;
    StructLine st;
    std::string why;
    // Its texts are the file's: a refusal quotes them in the user's characters.
    if (!StructLineParse(IsAsciiText(value) ? value : FileValueText(value), st, &why))
        return Fail(why);
    if (check_) {
        // As the pre-read of an open takes them from this line.
        m_.StoreyCount = st.storeys;
        // Module length and structure kind are set only as far as the line has them: without a
        // fourth value the module stays, without a third the structure counts as not mixed.
        if (st.fields > 3) m_.ModuleLength = st.module;
        m_.MixStructureKind = st.fields > 2 ? st.mixStructure : int16_t{0};
        return true;
    }
    // A short line has no module length to compare, so the open leaves both settings alone.
    if (st.fields < 4) return true;
    const int16_t fileMix = st.mixStructure;
    // Only application type 4 can take over the file's structure, and then on a yes. For the
    // others a difference always ends in 0, not mixed. MixedStructureFilter later clears members
    // by the value settled here.
    if (fileMix != m_.MixStructureKind) {
        if (CurrentAppType == 4) {
            auto kindText = [](int32_t v) { return v != 0 ? "混構造" : "純木造"; };
            const std::string q = std::string("現在の構造は、") + kindText(m_.MixStructureKind) +
                                  " に設定されています。\r\nﾃﾞｰﾀﾌｧｲﾙの構造は、" +
                                  kindText(fileMix) + " に設定されています。\r\n変更しますか？";
            if (MsgBox(q, kYesNo + kInformation) == kResYes) m_.MixStructureKind = fileMix;
        } else {
            m_.MixStructureKind = 0;
        }
    }
    const float fileModule = st.module;
    if (fileModule != m_.ModuleLength) {
        const std::string q = "現在ﾓｼﾞｭｰﾙは、" + FormatNumber(m_.ModuleLength, "0.000") +
                              " に設定されています。\r\nﾃﾞｰﾀﾌｧｲﾙは、" +
                              FormatNumber(fileModule, "0.000") +
                              " に設定されています。\r\n変更しますか？";
        if (MsgBox(q, kYesNo + kInformation) == kResYes) m_.ModuleLength = fileModule;
    }
    return true;
}

// Checks one wall unit value and puts it on the list of the key being read, which readingOlder_
// selects; Commit passes on one of the two lists. A roof outside 1 to 2 is ignored, and a value
// not above 0 is left out with a message in an open.
bool PartReader::EUnit(int storeys, int storey, int roof, std::string_view item) {
    float v = 0;
    if (roof < 1 || roof > 2) return true;
    if (!fields::Single(item, v)) return Passed(item);
    // The wall object keeps a length only above 0: another keeps the
    // standard length, and is said.
    if (!(v > 0)) {
        if (!check_)
            report.skipped.push_back(Where() + std::string(key_) + " の値 " +
                                     FileValueText(fields::Trim(item)) +
                                     " は 0 以下のため、その単位壁量は標準の値のままです。");
        return true;
    }
    (readingOlder_ ? walls_.olderUnits : walls_.units)
        .push_back({static_cast<int16_t>(storeys), static_cast<int16_t>(storey),
                    static_cast<int16_t>(roof), v});
    return true;
}

// The first item is common to both wall unit keys; which flag it sets follows readingOlder_, so
// that must be set before the call.
bool PartReader::EUnitFlag() {
    int16_t f = 0;
    if (!fields::Int16(items_[0], f)) return Passed(items_[0]);
    (readingOlder_ ? walls_.olderFlag : walls_.flag) = f;
    return true;
}

bool PartReader::EwallUnit321() {
    readingOlder_ = false;
    newerUnitsSeen_ = true;
    if (!EUnitFlag()) return false;
    // 13 is the flag plus 2 roofs times 3 + 2 + 1 storeys. With any other number an open keeps
    // only the flag, yet the line still counts as the newer key and displaces EWALLUNIT.
    if (items_.size() != 13) {
        if (check_) return Skip("値の数が合わない");
        report.skipped.push_back(Where() +
                                 "EWALLUNIT321 の値の数が 13 でないため、1 番目の値"
                                 "だけを読み込みました。");
        return true;
    }
    // The values run by roof, then from three-storey to one-storey buildings, then by storey:
    // items 1 to 3 are roof 1 with three storeys, 4 and 5 with two, 6 with one, and 7 to 12 repeat
    // this for roof 2.
    size_t i = 1;
    for (int roof = 1; roof <= 2; ++roof)
        for (int sc = 3; sc >= 1; --sc)
            for (int st = 1; st <= sc; ++st)
                if (!EUnit(sc, st, roof, items_[i++])) return false;
    return true;
}

// Wraps the reading so that readingOlder_ goes back to false on each return path of EwallUnitRead.
// The line number is kept for Commit's message, should EWALLUNIT321 also appear.
bool PartReader::EwallUnit() {
    readingOlder_ = true;
    olderUnitLine_ = lineNo_;
    const bool ok = EwallUnitRead();
    readingOlder_ = false;
    return ok;
}

bool PartReader::EwallUnitRead() {
    if (!EUnitFlag()) return false;
    const size_t n = items_.size();
    // The four-value form has no roof of its own: its three lengths apply to the roof kind of the
    // model. If that is not set, the table below takes them as roof 1.
    if (n == 4 && m_.RoofKind > 0) {
        return EUnit(2, 1, m_.RoofKind, items_[1]) && EUnit(2, 2, m_.RoofKind, items_[2]) &&
               EUnit(1, 1, m_.RoofKind, items_[3]);
    }
    // Read down the columns: item 4, for example, is for a two-storey building, storey 1, roof 2.
    // A shorter line fills the first columns, and values after the sixth are ignored.
    const int sc[] = {2, 2, 1, 2, 2, 1};
    const int st[] = {1, 2, 1, 1, 2, 1};
    const int roof[] = {1, 1, 1, 2, 2, 2};
    for (size_t i = 1; i < n && i <= 6; ++i)
        if (!EUnit(sc[i - 1], st[i - 1], roof[i - 1], items_[i])) return false;
    return true;
}

bool PartReader::ZoningDim() {
    int32_t n = 0;
    if (!Count(items_[0], "ZONINGDIM", kMaxSectionCapacity, n)) return false;
    // Count has no lower limit, so a large negative number is raised to -32768 to fit int16_t.
    m_.ZoneRecordCount = static_cast<int16_t>(n < -32768 ? -32768 : n);
    // One level, 1, is what Keep relies on for zoning records. Since Widened declines zoning, n is
    // the highest number that can be read. A count of 0 or less leaves the array as it was.
    if (n > 0 && check_)
        plainShape_[kind::kZoning].Reset(1, 1, n);
    else if (n > 0)
        s_.plain[kind::kZoning].Reset(1, 1, n);
    return true;
}

bool PartReader::ModuleDim() {
    int32_t lb = 0, ub = 0;
    if (!Number(items_[0], "MODULEDIM", lb)) return false;
    if (items_.size() > 1 && !Count(items_[1], "MODULEDIM", kMaxAxisIndex, ub)) return false;
    // A 0 in either place means that no bounds are given. The product is formed in 64 bits because
    // lb has no limit yet at this point.
    const bool bounds = lb * static_cast<int64_t>(ub) != 0;
    // The table always starts at axis -3: a table starting later would
    // lack the axes before the origin.
    if (bounds && (lb > JikuTable::kFirst || lb < -kMaxAxisIndex))
        return Fail("MODULEDIM の下限 " + std::to_string(lb) + " は " +
                    std::to_string(-kMaxAxisIndex) + " から " + std::to_string(JikuTable::kFirst) +
                    " の範囲にありません。");
    // For -3,12 the upper end is 12 and each direction gets 12 + 3 + 1 = 16 entries. Without
    // bounds, or with a negative upper end, axes -3 to 0 remain.
    const int32_t hi = bounds && ub >= 0 ? ub : 0;
    // Sets both directions to 0, so axis positions read before this line are lost.
    for (auto& dir : m_.Axes.pos) dir.assign(static_cast<size_t>(hi - JikuTable::kFirst + 1), 0.0f);
    m_.Axes.stored = hi;
    return true;
}

bool PartReader::Module(int dir) {
    std::vector<float>& t = m_.Axes.pos[static_cast<size_t>(dir)];
    // kFirst is negative, so subtracting it adds to the size; the unsigned arithmetic wraps and
    // still gives the right count. With 8 items it is 11 entries, for axes -3 to 7.
    const size_t want = items_.size() - 1 - JikuTable::kFirst + 1;  // up to axis n - 1
    if (t.size() < want) t.resize(want, 0.0f);
    // The items are pairs of axis number and position. A last item without a partner is ignored,
    // and in an open a bad pair costs only itself.
    for (size_t j = 0; j + 1 < items_.size(); j += 2) {
        int32_t axis = 0;
        float d = 0;
        const bool axisRead = fields::WholeNumber(items_[j], axis);
        if (!axisRead || !fields::Single(items_[j + 1], d)) {
            if (!Passed(axisRead ? items_[j + 1] : items_[j])) return false;
            continue;
        }
        // Axis 5 goes to index 8. The 64-bit difference keeps a huge axis number from overflowing,
        // and an axis outside the table is passed over without a message.
        const int64_t idx = static_cast<int64_t>(axis) - JikuTable::kFirst;
        if (idx >= 0 && idx < static_cast<int64_t>(t.size())) t[static_cast<size_t>(idx)] = d;
    }
    return true;
}

bool PartReader::HojyoDim() {
    int32_t nx = 0, ny = 0;
    if (!Count(items_[0], "HOJYODIM", kMaxSectionCapacity, nx)) return false;
    if (items_.size() > 1 && !Count(items_[1], "HOJYODIM", kMaxSectionCapacity, ny)) return false;
    // Each direction keeps at least one entry, also for a count that is 0, negative or missing.
    // The assign clears values read before this line.
    m_.AuxLinesX.assign(static_cast<size_t>(nx < 1 ? 1 : nx), 0.0f);
    m_.AuxLinesY.assign(static_cast<size_t>(ny < 1 ? 1 : ny), 0.0f);
    return true;
}

// The table keeps the size HojyoDim gave it: further items are ignored, and entries without an
// item keep their value.
bool PartReader::Hojyo(std::vector<float>& t) {
    for (size_t i = 0; i < t.size() && i < items_.size(); ++i)
        if (!fields::Single(items_[i], t[i]) && !Passed(items_[i])) return false;
    return true;
}

}  // namespace memberpart

using memberpart::PartReader;
using memberpart::RidgesFollow;
using memberpart::SortedNumbers;

// Returns 1 when the text was read and committed, -1 otherwise. On a refusal or an exception
// Commit is not reached, so the global model and store keep their contents and the reason is in
// the report's error.
int32_t MemberPartReadText(const std::string& bytes, MemberReadReport* report,
                           MemberPartWalls* walls) {
    PartReader r(walls);
    bool ok = false;
    try {
        ok = r.Run(bytes) && r.RangeSettled();
    } catch (const std::exception& e) {
        r.report.error = std::string("部材ﾃﾞｰﾀ読込 : ") + e.what();
    }
    if (ok) {
        r.Commit();
        // Renumbering and ridge numbers follow the commit because they need the gaps closed there,
        // listed in report.closed. Both steps stand outside the try block, so an exception from
        // them reaches the caller.
        SortedNumbers(r.report.closed, r);
        RidgesFollow(r.report.closed, r.report.gone);
    }
    // Copied last, so the caller also gets whatever the steps above changed in the report.
    if (report) *report = r.report;
    return ok ? 1 : -1;
}

int32_t MemberPartRead(const std::string& path, MemberReadReport* report, MemberPartWalls* walls) {
    std::string bytes, error;
    if (!ReadFileAll(path, bytes, &error)) {
        if (report) {
            *report = MemberReadReport{};
            report->error = error;
        }
        // The report was emptied first, so no messages of an earlier read stay beside the file
        // error.
        return -1;
    }
    return MemberPartReadText(bytes, report, walls);
}

int32_t MemberFileOpen(std::string_view mode, const std::string& path, MemberReadReport* report,
                       MemberPartWalls* walls) {
    // find looks for mode as a piece of "RWP": an unknown mode returns 0 silently, while "W", "P"
    // or a piece such as "RW" passes and meets the message below. Only "R" reads.
    if (path.empty() || mode.empty() || std::string_view("RWP").find(mode) == std::string::npos)
        return 0;
    if (mode != "R") {
        MsgBox("引数が不適当です。");
        return 0;
    }
    MemberReadReport rep;
    const int32_t r = MemberPartRead(path, &rep, walls);
    // A caller that passes a report shows the messages itself. The -1 of a failed read becomes 0
    // here, as it does on the path below.
    if (report) {
        *report = std::move(rep);
        return r > 0 ? r : 0;
    }
    // Skipped lines are shown even when the read failed, and before the error that ended it.
    for (const std::string& s : rep.skipped) ErrNgMsg(home::kRun, s);
    if (r <= 0) {
        if (!rep.error.empty()) ErrFatalMsg(home::kRun, rep.error, "エラーメッセージ");
        return 0;
    }
    return r;
}

}  // namespace zel
