// What the hold-down hardware dialog shows and stores, without a window: the
// options of the selection held twice (the hardware object and the general
// items, which win), the caption by the calculation method and the table
// print as a job of its own.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace zel {

class ProgressTarget;
class VQGene;
class VQShd;

struct ShdOptions {
    bool kanamono = true;
    bool vl = false;
    std::string beta1 = "0.5", beta2 = "0.8", beta3 = "1.0";
    std::string plus = "500";
};

// The object's options, then the general items' switch and β over them.
ShdOptions ShdOptionsShow(const VQShd& shd, const VQGene* gene);
// Writes the options to both; a box that is not a number keeps the value
// stored before, so the next selection never runs on a 0 it was not given.
// The spare force is rounded to the nearest newton.
void ShdOptionsStore(VQShd& shd, VQGene* gene, const ShdOptions& o);
// "柱接合金物の計算" with the method (0 standard, 1 detailed) appended.
std::string ShdCaption(int16_t method);
// The number in a box, or nothing when the box does not hold one.
bool ShdNumber(const std::string& text, double& value);

// The standard method's print: the options stored, a print job of its own
// titled "金物計算" and the hardware chapters, progress on `progress`. The
// caller has started the message collection. False when the job could not
// be opened (nothing printed).
bool ShdPrintJob(VQShd& shd, VQGene* gene, const ShdOptions& o, intptr_t window,
                 std::shared_ptr<ProgressTarget> progress);

}  // namespace zel
