// Reading a record line of plain values where it stands in a text: the
// part of the member reading asked of every record line of a file, inline
// in its callers.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "common/numrules.h"
#include "model/records.h"

namespace zel {

namespace member_line {

// Powers of ten whose quotients give a plain decimal's correctly rounded
// value (at most 15 digits).
inline constexpr double kTens[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// A delimiter that cannot be part of a plain field nor end a line.
inline bool PlainDelimiter(char delim) {
    return !(static_cast<unsigned>(delim - '0') < 10u || delim == '-' || delim == '.' ||
             delim == '+' || delim == ' ' || delim == '\t' || delim == '\r' || delim == '\n');
}

inline bool LineEndByte(char c) { return c == '\r' || c == '\n'; }

// Fields read before, by their bytes (at most seven, so that the delimiter
// after them is among the eight bytes read at once), and their values: a
// plan's coordinates and sizes repeat from member to member. A key holds no
// zero byte, so 0 is an empty slot.
struct FieldSlot {
    uint64_t key;
    double value;
};
inline constexpr unsigned kFieldSlotBits = 10;
inline thread_local constinit FieldSlot tFieldSlots[1u << kFieldSlotBits] = {};

inline FieldSlot& FieldSlotOf(uint64_t key) {
    return tFieldSlots[(key * 0x9E3779B97F4A7C15ull) >> (64 - kFieldSlotBits)];
}

// A record line of plain fields only (every line a save writes), read in
// one pass where it stands: from p up to the line's end, a CR or LF, which
// must come before `end` (the caller's text ends with one), so that no field
// has to look for the end. The same record as MemberLineParse reads, p4,
// p5 and the zone as rec held them when the line has none. A plain field is
// '-'? digits ('.' digits)? of at most 15 digits, valued as the general
// number reading values it; level and number are whole numbers of at most 9
// characters, as the whole-number reading takes them. false, with nothing
// changed, for any other line: the general reading then takes it.
[[gnu::always_inline]] inline bool PlainRecordAt(const char* p, const char* end, char delim,
                                                 int16_t& level, int32_t& no, MemberRec& rec,
                                                 size_t& values, const char*& stop) {
    using Byte = unsigned char;
    int32_t whole[2];
    for (int32_t& w : whole) {
        // A level of one digit at once.
        if (static_cast<unsigned>(static_cast<Byte>(*p) - unsigned{'0'}) < 10u && p[1] == delim) {
            w = *p - '0';
            p += 2;
            continue;
        }
        const char* const begin = p;
        const bool negative = *p == '-';
        p += negative;
        unsigned d = static_cast<Byte>(*p) - unsigned{'0'};
        if (d > 9u) return false;
        uint64_t m = d;
        while ((d = static_cast<Byte>(*++p) - unsigned{'0'}) < 10u) m = m * 10 + d;
        if (p - begin > 9 || *p != delim) return false;  // fewer than 9 values, or no number
        ++p;
        w = negative ? -static_cast<int32_t>(m) : static_cast<int32_t>(m);
    }
    constexpr size_t kRead = 12;  // no record takes more values
    double v[kRead];
    const uint64_t delims = 0x0101010101010101ull * static_cast<Byte>(delim);
    // Fields starting at or before this have eight bytes to read at once.
    const uintptr_t wideEnd = reinterpret_cast<uintptr_t>(end) - 8;
    size_t count = 2;
    bool more = true;  // a delimiter came last: a value follows, empty or not
    for (;;) {
        unsigned d = static_cast<Byte>(*p) - unsigned{'0'};
        // A value of one digit, the most common in a record, at once.
        if (d < 10u && p[1] == delim) {
            v[count++] = d;
            p += 2;
            if (count < kRead) continue;
            break;
        }
        // A field read before, by its bytes up to the delimiter.
        const char* const field = p;
        uint64_t key = 0;
        if (reinterpret_cast<uintptr_t>(p) <= wideEnd) {
            uint64_t x;
            std::memcpy(&x, p, 8);
            const uint64_t y = x ^ delims;
            // The lowest byte flagged is the first delimiter (a borrow
            // reaches only the bytes above it).
            const uint64_t hit = (y - 0x0101010101010101ull) & ~y & 0x8080808080808080ull;
            if (hit != 0) {
                // The bytes below the delimiter's.
                key = x & (((hit & (~hit + 1)) >> 7) - 1);
                const FieldSlot& slot = FieldSlotOf(key);
                if (key != 0 && slot.key == key) {
                    v[count++] = slot.value;
                    p += (std::countr_zero(hit) >> 3) + 1;
                    if (count < kRead) continue;
                    break;
                }
            }
        }
        const bool negative = *p == '-';
        p += negative;
        d = static_cast<Byte>(*p) - unsigned{'0'};
        if (d > 9u) return false;
        uint64_t m = d;
        const char* const digits = p;
        while ((d = static_cast<Byte>(*++p) - unsigned{'0'}) < 10u) m = m * 10 + d;
        double x;
        if (*p != '.') {
            if (p - digits > 15) return false;
            // Whole values (most of a record) need no division.
            x = static_cast<double>(m);
        } else {
            const char* const point = p;
            while ((d = static_cast<Byte>(*++p) - unsigned{'0'}) < 10u) m = m * 10 + d;
            const ptrdiff_t decimals = p - point - 1;
            if (decimals == 0 || p - digits - 1 > 15) return false;
            x = static_cast<double>(m) / kTens[decimals];
        }
        v[count] = negative ? -x : x;
        if (key != 0 && *p == delim && static_cast<size_t>(p - field) < 8)
            FieldSlotOf(key) = {key, v[count]};
        ++count;
        if (*p == delim) {
            ++p;
            if (count < kRead) continue;
            break;
        }
        if (!LineEndByte(*p)) return false;
        more = false;
        break;
    }
    // Values after the twelfth are only counted.
    while (more) {
        while (*p != delim && !LineEndByte(*p)) ++p;
        ++count;
        more = *p == delim;
        p += more;
    }
    if (count < 9) return false;
    const int32_t lv = whole[0], n = whole[1];
    if (lv <= 0 || lv > 32767 || n <= 0) return false;
    int16_t zone = rec.zone;
    if (count >= 12) {
        const double z = RoundHalfEven(v[11]);
        if (z < -32768.0 || z > 32767.0) return false;
        zone = static_cast<int16_t>(z);
    }
    rec.x1 = static_cast<float>(v[2]);
    rec.y1 = static_cast<float>(v[3]);
    rec.x2 = static_cast<float>(v[4]);
    rec.y2 = static_cast<float>(v[5]);
    rec.p1 = static_cast<float>(v[6]);
    rec.p2 = static_cast<float>(v[7]);
    rec.p3 = static_cast<float>(v[8]);
    if (count >= 11) {
        rec.p4 = static_cast<float>(v[9]);
        rec.p5 = static_cast<float>(v[10]);
    }
    rec.zone = zone;
    values = count;
    level = static_cast<int16_t>(lv);
    no = n;
    stop = p;
    return true;
}

}  // namespace member_line

// A record line of plain values (as a save writes them) read where it
// stands in a text: from `at`, just after its "=", to the line's end, a CR
// or LF, which the text must hold at or after `at` and before `end`, the
// end of what may be read, and nothing copied. true with the record (p4, p5
// and the zone as rec held them when the line has none), its count of
// values and `stop` at that line end, as MemberLineParse reads the line;
// false, with nothing changed, for a line of any other form, which
// MemberLineParse then reads.
[[gnu::always_inline]] inline bool MemberLineReadAt(const char* at, const char* end, char delim,
                                                    int16_t& level, int32_t& no, MemberRec& rec,
                                                    size_t& values, const char*& stop) {
    return member_line::PlainDelimiter(delim) &&
           member_line::PlainRecordAt(at, end, delim, level, no, rec, values, stop);
}

}  // namespace zel
