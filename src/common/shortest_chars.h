// The shortest general text of a single (see ShortestText) made into a
// buffer of the caller's: writers of many numbers build a line at a time.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace zel {

inline constexpr size_t kShortestChars = 64;

namespace shortest_detail {
// Values of a plan repeat (a node shared by several members, section and
// material numbers): texts made are kept by the value's bits, per thread.
// Every text fits 16 bytes, so a hit copies a fixed 16.
struct alignas(32) Slot {
    uint32_t bits;
    uint32_t len;
    char text[16];
};
inline constexpr unsigned kSlotBits = 10;
inline constexpr uint32_t SlotOf(uint32_t bits) { return (bits * 2654435761u) >> (32 - kSlotBits); }
// An empty slot holds bits 0 with no text; 0.0 is the one value whose slot
// (0) that is, so slot 0 starts with its text.
extern thread_local constinit Slot tSlots[1u << kSlotBits];
size_t Miss(float value, char* buf);
}  // namespace shortest_detail

// This thread's table of texts made: a writer of many numbers takes it
// once, not for each number.
inline shortest_detail::Slot* ShortestSlots() { return shortest_detail::tSlots; }

// Writes the text to buf (at least kShortestChars long); its length. table:
// ShortestSlots() of this thread.
inline size_t ShortestChars(const shortest_detail::Slot* table, float value, char* buf) {
    const uint32_t bits = std::bit_cast<uint32_t>(value);
    // Zero, the most common value of a record, without the table.
    if (bits == 0) {
        buf[0] = '0';
        return 1;
    }
    const shortest_detail::Slot& slot = table[shortest_detail::SlotOf(bits)];
    if (slot.bits == bits) {
        std::memcpy(buf, slot.text, sizeof slot.text);
        return slot.len;
    }
    return shortest_detail::Miss(value, buf);
}

inline size_t ShortestChars(float value, char* buf) {
    return ShortestChars(ShortestSlots(), value, buf);
}

}  // namespace zel
