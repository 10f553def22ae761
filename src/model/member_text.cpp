#include "model/member_text.h"

#include <array>
#include <bit>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "common/numrules.h"
#include "common/shortest_chars.h"
#include "model/member_line_read.h"
#include "model/wooddata.h"

namespace zel {

namespace {
// By hand, and inline here: called for every field of every record line of
// a file.
inline std::string_view TrimBlanks(std::string_view s) {
    auto blank = [](char c) { return c == ' ' || c == '\t'; };
    size_t b = 0, e = s.size();
    while (b < e && blank(s[b])) ++b;
    while (e > b && blank(s[e - 1])) --e;
    return s.substr(b, e - b);
}
}  // namespace

namespace fields {

void Split(std::string_view s, char delim, std::vector<std::string_view>& out) {
    out.clear();
    size_t start = 0;
    for (;;) {
        const size_t p = s.find(delim, start);
        if (p == std::string_view::npos) {
            out.push_back(s.substr(start));
            return;
        }
        out.push_back(s.substr(start, p - start));
        start = p + 1;
    }
}

bool WholeNumber(std::string_view s, int32_t& out) {
    // Plain digits, as every record line has them, need no general reading:
    // at most 9 characters with the sign, so no overflow.
    const std::string_view t = TrimBlanks(s);
    if (!t.empty() && t.size() <= 9) {
        const bool negative = t[0] == '-';
        size_t i = negative ? 1 : 0;
        int32_t v = 0;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9') v = v * 10 + (t[i++] - '0');
        if (i == t.size() && t.size() > (negative ? 1u : 0u)) {
            out = negative ? -v : v;
            return true;
        }
    }
    const double v = RoundHalfEven(Val(s));
    if (!std::isfinite(v) || v < -2147483648.0 || v > 2147483647.0) return false;
    out = static_cast<int32_t>(v);
    return true;
}

namespace {
// A plain decimal ("-12.345") of at most 15 digits: its digits and the power
// of ten below them are exact doubles, so one division gives the correctly
// rounded value, the one the general reading gives. Anything else is left
// to that reading.
constexpr double kTens[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                            1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

bool PlainDecimal(std::string_view s, double& v) {
    const char* p = s.data();
    const char* const end = p + s.size();
    const bool negative = p < end && *p == '-';
    if (negative) ++p;
    // Digits, then a point and digits: more than 15 wrap m but are refused.
    uint64_t m = 0;
    const char* const whole = p;
    while (p < end && static_cast<unsigned>(*p - '0') < 10u)
        m = m * 10 + static_cast<uint64_t>(*p++ - '0');
    const auto wholeDigits = p - whole;
    if (wholeDigits == 0) return false;
    ptrdiff_t decimals = 0;
    if (p < end && *p == '.') {
        const char* const fraction = ++p;
        while (p < end && static_cast<unsigned>(*p - '0') < 10u)
            m = m * 10 + static_cast<uint64_t>(*p++ - '0');
        decimals = p - fraction;
        if (decimals == 0) return false;
    }
    if (p != end || wholeDigits + decimals > 15) return false;
    const double d = static_cast<double>(m) / kTens[decimals];
    v = negative ? -d : d;
    return true;
}

bool Number(std::string_view s, double& v) {
    s = TrimBlanks(s);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    if (s.empty()) return false;
    if (PlainDecimal(s, v)) return true;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    return r.ec == std::errc() && r.ptr == s.data() + s.size() && std::isfinite(v);
}
}  // namespace

bool Single(std::string_view s, float& out) {
    double v = 0;
    if (!Number(s, v) || std::fabs(v) > static_cast<double>(FLT_MAX)) return false;
    out = static_cast<float>(v);
    return true;
}

bool Int16(std::string_view s, int16_t& out) {
    double v = 0;
    if (!Number(s, v)) return false;
    v = RoundHalfEven(v);
    if (v < -32768.0 || v > 32767.0) return false;
    out = static_cast<int16_t>(v);
    return true;
}

}  // namespace fields

namespace {

void SetStatus(LineStatus* status, LineStatus v) {
    if (status) *status = v;
}

}  // namespace

namespace {
// The values of a line written at a running pointer (kept in a register:
// a save writes hundreds of thousands of values). Each value fits a
// delimiter and kShortestChars.
inline char* PutInt(char* at, int32_t v) {
    if (static_cast<uint32_t>(v) < 10u) {
        *at = static_cast<char>('0' + v);
        return at + 1;
    }
    return std::to_chars(at, at + 11, v).ptr;
}
inline char* Put(char* at, char delim, int32_t v) {
    *at = delim;
    return PutInt(at + 1, v);
}
inline char* Put(char* at, char delim, float v) {
    *at = delim;
    return at + 1 + ShortestChars(v, at + 1);
}
// Texts the first table lost to another value of its slot, in slots of
// their own: two values of a plan that share a slot there (both ends of
// many members) would otherwise have their texts made again each time they
// take turns.
thread_local constinit shortest_detail::Slot tSecondSlots[1u << shortest_detail::kSlotBits] = {};

[[gnu::noinline]] size_t SecondChance(float v, char* buf) {
    const uint32_t bits = std::bit_cast<uint32_t>(v);
    shortest_detail::Slot& slot =
        tSecondSlots[(bits * 0x85EBCA6Bu) >> (32 - shortest_detail::kSlotBits)];
    if (slot.bits == bits && slot.len != 0) {
        // Back in the first table too: it lost the text to a value it may
        // not see again.
        shortest_detail::tSlots[shortest_detail::SlotOf(bits)] = slot;
        std::memcpy(buf, slot.text, sizeof slot.text);
        return slot.len;
    }
    // Made, and kept in the first table, as ShortestChars makes it; a value
    // that is not finite is made each time (its texts are counted).
    const size_t n = shortest_detail::Miss(v, buf);
    if (n <= sizeof slot.text && std::isfinite(v)) {
        slot.bits = bits;
        slot.len = static_cast<uint32_t>(n);
        std::memcpy(slot.text, buf, sizeof slot.text);
    }
    return n;
}

// ShortestChars with the table at hand, and the second table before a text
// is made.
inline char* Put(char* at, const shortest_detail::Slot* table, float v) {
    at[0] = ',';
    const uint32_t bits = std::bit_cast<uint32_t>(v);
    if (bits == 0) {
        at[1] = '0';
        return at + 2;
    }
    const shortest_detail::Slot& slot = table[shortest_detail::SlotOf(bits)];
    if (slot.bits == bits) {
        std::memcpy(at + 1, slot.text, sizeof slot.text);
        return at + 1 + slot.len;
    }
    return at + 1 + SecondChance(v, at + 1);
}

// One by one, not in a loop over a list: no copy of the values first.
[[gnu::always_inline]] inline char* MemberValues(char* at, int16_t level, int32_t no,
                                                 const MemberRec& r, char delim) {
    at = PutInt(at, level);
    at = Put(at, delim, no);
    at = Put(at, delim, r.x1);
    at = Put(at, delim, r.y1);
    at = Put(at, delim, r.x2);
    at = Put(at, delim, r.y2);
    at = Put(at, delim, r.p1);
    at = Put(at, delim, r.p2);
    at = Put(at, delim, r.p3);
    at = Put(at, delim, r.p4);
    at = Put(at, delim, r.p5);
    return Put(at, delim, int32_t{r.zone});
}

// The values of a polygon line after its level and number.
char* PolyValuesAfterNumber(char* at, const PolyRec& r, char delim) {
    static_assert(std::tuple_size_v<decltype(r.x)> == 7, "a polygon line holds 33 values");
    at = Put(at, delim, int32_t{r.i2});
    at = Put(at, delim, int32_t{r.i1});
    at = Put(at, delim, int32_t{r.i3});
    at = Put(at, delim, r.p1);
    at = Put(at, delim, r.p2);
    at = Put(at, delim, r.p3);
    at = Put(at, delim, r.area);
    at = Put(at, delim, r.gx);
    at = Put(at, delim, r.gy);
    for (size_t k = 0; k < r.x.size(); ++k) {
        at = Put(at, delim, r.x[k]);
        at = Put(at, delim, r.y[k]);
        at = Put(at, delim, r.z[k]);
    }
    return Put(at, delim, int32_t{r.zone});
}

char* PolyValues(char* at, int16_t level, int32_t no, const PolyRec& r, char delim) {
    at = PutInt(at, level);
    return PolyValuesAfterNumber(Put(at, delim, no), r, delim);
}

// The 34 values of a polygon line at most.
constexpr size_t kValuesRoom = 36 * (kShortestChars + 1);
}  // namespace

void MemberTextAppend(std::string& s, int16_t level, int32_t no, const MemberRec& r, char delim) {
    char buf[kValuesRoom];
    s.append(buf, static_cast<size_t>(MemberValues(buf, level, no, r, delim) - buf));
}

void PolyMemberTextAppend(std::string& s, int16_t level, int32_t no, const PolyRec& r, char delim) {
    char buf[kValuesRoom];
    s.append(buf, static_cast<size_t>(PolyValues(buf, level, no, r, delim) - buf));
}

MemberLineWriter::MemberLineWriter(std::string& out, std::string_view key)
    : out_(out), at_(out.data() + out.size()), limit_(out.data()) {
    std::string prefix(key);
    prefix += "-F =";
    if (prefix.size() <= 32) {
        std::memcpy(head_, prefix.data(), prefix.size());
        prefixSize_ = prefix.size();
    } else {
        longPrefix_ = std::move(prefix);
    }
}

MemberLineWriter::~MemberLineWriter() { out_.resize(static_cast<size_t>(at_ - out_.data())); }

namespace {
// Room for the longest line: the head, the values and the line end.
constexpr size_t kLineRoom = 64 + kValuesRoom + 2;
}  // namespace

void MemberLineWriter::MakeRoom() {
    // The text is written in place: room for the longest line is kept past
    // what is written, grown about a kilobyte and a half at a time. A key
    // too long for head_ is appended before every line.
    size_t used = static_cast<size_t>(at_ - out_.data());
    if (!longPrefix_.empty()) {
        out_.resize(used);
        out_ += longPrefix_;
        used = out_.size();
    }
    if (out_.size() - used < kLineRoom) out_.resize(used + kLineRoom + 1536);
    at_ = out_.data() + used;
    limit_ = longPrefix_.empty() ? out_.data() + (out_.size() - kLineRoom + 1) : out_.data();
}

inline char* MemberLineWriter::LineStart() {
    if (at_ >= limit_) MakeRoom();
    return at_;
}

inline void MemberLineWriter::LineEnd(char* at) {
    at[0] = '\r';
    at[1] = '\n';
    at_ = at + 2;
}

void MemberLineWriter::HeadMade(int16_t level, int32_t no) {
    char* at = PutInt(head_ + prefixSize_, level);
    at = Put(at, ',', no);
    headSize_ = static_cast<size_t>(at - head_);
    level_ = level;
}

inline char* MemberLineWriter::Head(char* at, int16_t level, int32_t no) {
    static_assert(32 + 6 + 1 + 11 < sizeof head_, "a head and one more digit fit");
    if (no == next_ && level == level_) {
        // The number before and one: its last digits that were 9 become 0,
        // the one before them counts on, or a 1 goes before them all.
        char* d = head_ + headSize_ - 1;
        while (*d == '9') *d-- = '0';
        if (*d == ',') {
            d[1] = '1';
            head_[headSize_++] = '0';
        } else {
            ++*d;
        }
    } else {
        HeadMade(level, no);
    }
    next_ = no >= 0 ? int64_t{no} + 1 : INT64_MIN;
    if (headSize_ <= 32)
        std::memcpy(at, head_, 32);
    else
        std::memcpy(at, head_, sizeof head_);
    return at + headSize_;
}

namespace {
// p1 to p5 and the zone, as three words (the last two overlap: no padding
// byte is read).
constexpr size_t kTailAt = offsetof(MemberRec, p1);
constexpr size_t kTailEnd = offsetof(MemberRec, zone) + sizeof(MemberRec::zone);
static_assert(kTailEnd - kTailAt > 16 && kTailEnd - kTailAt <= 24);
inline void TailKey(const MemberRec& r, uint64_t* key) {
    const char* const p = reinterpret_cast<const char*>(&r);
    std::memcpy(&key[0], p + kTailAt, 8);
    std::memcpy(&key[1], p + kTailAt + 8, 8);
    std::memcpy(&key[2], p + kTailEnd - 8, 8);
}
}  // namespace

char* MemberLineWriter::TailMade(char* at, const MemberRec& r, const uint64_t* key) {
    char* const start = at;
    at = Put(at, ',', r.p1);
    at = Put(at, ',', r.p2);
    at = Put(at, ',', r.p3);
    at = Put(at, ',', r.p4);
    at = Put(at, ',', r.p5);
    at = Put(at, ',', int32_t{r.zone});
    tailSize_ = static_cast<size_t>(at - start);
    // A value that is not finite is made each time: its texts are counted.
    tailKept_ = std::isfinite(r.p1) && std::isfinite(r.p2) && std::isfinite(r.p3) &&
                std::isfinite(r.p4) && std::isfinite(r.p5) && tailSize_ <= sizeof tail_;
    if (tailKept_) {
        std::memcpy(tail_, start, tailSize_);
        std::memcpy(tailKey_, key, sizeof tailKey_);
    }
    return at;
}

[[gnu::always_inline]] inline void MemberLineWriter::AddLine(const shortest_detail::Slot* table,
                                                             int16_t level, int32_t no,
                                                             const MemberRec& r) {
    char* at = Head(LineStart(), level, no);
    at = Put(at, table, r.x1);
    at = Put(at, table, r.y1);
    at = Put(at, table, r.x2);
    at = Put(at, table, r.y2);
    uint64_t key[3];
    TailKey(r, key);
    if (tailKept_ &&
        ((key[0] ^ tailKey_[0]) | (key[1] ^ tailKey_[1]) | (key[2] ^ tailKey_[2])) == 0) {
        if (tailSize_ <= 32)
            std::memcpy(at, tail_, 32);
        else
            std::memcpy(at, tail_, sizeof tail_);
        at += tailSize_;
    } else {
        at = TailMade(at, r, key);
    }
    LineEnd(at);
}

void MemberLineWriter::Add(int16_t level, int32_t no, const MemberRec& r) {
    AddLine(ShortestSlots(), level, no, r);
}

int32_t MemberLineWriter::AddLevel(int16_t level, const MemberRec* r, int32_t capacity) {
    int32_t i = 0;
    const shortest_detail::Slot* const table = ShortestSlots();
    for (; i < capacity && !IsEmptySlot(r[i].x1); ++i) AddLine(table, level, i + 1, r[i]);
    return i;
}

void MemberLineWriter::Add(int16_t level, int32_t no, const PolyRec& r) {
    LineEnd(PolyValuesAfterNumber(Head(LineStart(), level, no), r, ','));
}

std::string MemberText(int16_t level, int32_t no, const MemberRec& r, char delim) {
    std::string s;
    MemberTextAppend(s, level, no, r, delim);
    return s;
}

std::string PolyMemberText(int16_t level, int32_t no, const PolyRec& r, char delim) {
    std::string s;
    PolyMemberTextAppend(s, level, no, r, delim);
    return s;
}

std::string MemberListText(int16_t level, const std::vector<MemberRec>& list,
                           const std::vector<PolyRec>& polys, char delim) {
    std::string out;
    auto add = [&out](const std::string& line) {
        if (line.empty()) return;
        if (!out.empty()) out += "\r\n";
        out += line;
    };
    for (size_t i = 0; i < list.size() && !IsEmptySlot(list[i].x1); ++i)
        add(MemberText(level, static_cast<int32_t>(i + 1), list[i], delim));
    for (size_t i = 0; i < polys.size() && polys[i].x[0] != 0.0f; ++i)
        add(PolyMemberText(level, static_cast<int32_t>(i + 1), polys[i], delim));
    return out;
}

int32_t MemberLineParse(std::string_view line, char delim, int16_t& level, int32_t& no,
                        MemberRec& rec, LineStatus* status, size_t* values) {
    // A line of plain values (none a save writes is longer) is read from a
    // copy that ends as a line of a text does.
    constexpr size_t kCopied = 256;
    if (!line.empty() && line.size() < kCopied && member_line::PlainDelimiter(delim)) {
        // Zeros after the line end: its last fields are read eight bytes
        // at a time as well.
        char buf[kCopied + 8];
        std::memcpy(buf, line.data(), line.size());
        std::memset(buf + line.size(), 0, 8);
        buf[line.size()] = '\n';
        MemberRec r = rec;
        int16_t lv = 0;
        int32_t n = 0;
        size_t count = 0;
        const char* stop = nullptr;
        if (member_line::PlainRecordAt(buf, buf + line.size() + 8, delim, lv, n, r, count, stop) &&
            stop == buf + line.size()) {
            level = lv;
            no = n;
            rec = r;
            if (values) *values = count;
            SetStatus(status, LineStatus::kOk);
            return n;
        }
    }
    line = TrimBlanks(line);
    if (values) *values = 1;
    if (line.empty()) {
        SetStatus(status, LineStatus::kEmpty);
        return 0;
    }
    // The first twelve values and how many there are, in one pass: no
    // record takes more.
    std::array<std::string_view, 12> it;
    size_t count = 0;
    for (size_t start = 0;;) {
        size_t p = start;
        while (p < line.size() && line[p] != delim) ++p;
        if (count < it.size()) it[count] = line.substr(start, p - start);
        ++count;
        if (p == line.size()) break;
        start = p + 1;
    }
    if (values) *values = count;
    if (count < 9) {
        SetStatus(status, LineStatus::kShort);
        return 0;
    }
    int32_t lv = 0, n = 0;
    if (!fields::WholeNumber(it[0], lv) || !fields::WholeNumber(it[1], n)) {
        SetStatus(status, LineStatus::kBadNumber);
        return 0;
    }
    if (lv <= 0 || lv > 32767) {
        SetStatus(status, LineStatus::kBadLevel);
        return 0;
    }
    MemberRec r = rec;
    float* const f[] = {&r.x1, &r.y1, &r.x2, &r.y2, &r.p1, &r.p2, &r.p3, &r.p4, &r.p5};
    const size_t nf = count >= 11 ? 9 : 7;
    for (size_t i = 0; i < nf; ++i) {
        if (!fields::Single(it[i + 2], *f[i])) {
            SetStatus(status, LineStatus::kBadNumber);
            return 0;
        }
    }
    if (count >= 12 && !fields::Int16(it[11], r.zone)) {
        SetStatus(status, LineStatus::kBadNumber);
        return 0;
    }
    if (n <= 0) {
        SetStatus(status, LineStatus::kNoNumber);
        return 0;
    }
    level = static_cast<int16_t>(lv);
    no = n;
    rec = r;
    SetStatus(status, LineStatus::kOk);
    return n;
}

int32_t PolyLineParse(std::string_view line, char delim, int16_t& level, int32_t& no, PolyRec& rec,
                      LineStatus* status, int storeyCount) {
    std::vector<std::string_view> it;
    fields::Split(fields::Trim(line), delim, it);
    if (it.size() < 33) {
        SetStatus(status, it.size() == 1 && fields::Trim(it[0]).empty() ? LineStatus::kEmpty
                                                                        : LineStatus::kShort);
        return 0;
    }
    int32_t lv = 0, n = 0;
    if (!fields::WholeNumber(it[0], lv) || !fields::WholeNumber(it[1], n)) {
        SetStatus(status, LineStatus::kBadNumber);
        return 0;
    }
    if (storeyCount < 0) storeyCount = gModel.StoreyCount;
    if (lv > storeyCount + 1 || lv <= 0) {
        SetStatus(status, LineStatus::kBadLevel);
        return 0;
    }
    if (n <= 0) {
        SetStatus(status, LineStatus::kNoNumber);
        return 0;
    }
    PolyRec r;
    bool ok =
        fields::Int16(it[2], r.i2) && fields::Int16(it[3], r.i1) && fields::Int16(it[4], r.i3);
    float* const f[] = {&r.p1, &r.p2, &r.p3, &r.area, &r.gx, &r.gy};
    for (size_t i = 0; ok && i < 6; ++i) ok = fields::Single(it[5 + i], *f[i]);
    for (size_t k = 0; ok && k < 7; ++k) {
        ok = fields::Single(it[11 + 3 * k], r.x[k]) && fields::Single(it[12 + 3 * k], r.y[k]) &&
             fields::Single(it[13 + 3 * k], r.z[k]);
    }
    ok = ok && fields::Int16(it[32], r.zone);
    if (!ok) {
        SetStatus(status, LineStatus::kBadNumber);
        return 0;
    }
    level = static_cast<int16_t>(lv);
    no = n;
    rec = r;
    SetStatus(status, LineStatus::kOk);
    return n;
}

int32_t MemberTextParse(std::string_view text, char delim, std::vector<MemberTextRec>& recs,
                        std::vector<PolyTextRec>& polys, std::string* error) {
    std::vector<MemberTextRec> newRecs;
    std::vector<PolyTextRec> newPolys;
    int16_t head = 0;
    int lineNo = 0;
    bool noted = false;
    text = fields::Trim(text);
    while (!text.empty()) {
        const size_t eol = text.find("\r\n");
        std::string_view line = fields::Trim(text.substr(0, eol));
        text = eol == std::string_view::npos ? std::string_view{} : text.substr(eol + 2);
        ++lineNo;
        const size_t slash = line.find('/');
        if (slash != std::string_view::npos) {
            int32_t h = 0;
            if (fields::WholeNumber(line.substr(0, slash), h) && h >= -32768 && h <= 32767)
                head = static_cast<int16_t>(h);
            else
                head = 0;
            line = fields::Trim(line.substr(slash + 1));
        }
        if (line.empty()) continue;
        size_t commas = 0;
        for (char c : line) commas += c == ',';
        LineStatus st = LineStatus::kOk;
        if (commas <= 30) {
            MemberTextRec e;
            e.head = head;
            if (MemberLineParse(line, delim, e.level, e.no, e.rec, &st) <= 0) e = {head, 0, 0, {}};
            newRecs.push_back(e);
        } else {
            PolyTextRec e;
            e.head = head;
            if (PolyLineParse(line, delim, e.level, e.no, e.rec, &st) <= 0) e = {head, 0, 0, {}};
            newPolys.push_back(e);
        }
        if (st == LineStatus::kBadNumber && error && !noted) {
            *error = "部材データ " + std::to_string(lineNo) + " 行目に数値でない値があります。";
            noted = true;
        }
    }
    const auto result = static_cast<int32_t>(100 * newRecs.size() + newPolys.size());
    if (!newRecs.empty()) recs.swap(newRecs);
    if (!newPolys.empty()) polys.swap(newPolys);
    return result;
}

}  // namespace zel
