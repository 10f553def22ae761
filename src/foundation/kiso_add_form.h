// The individual checks of the foundation dialog without its window: the
// record check, the record text the entry panels make, the dialog's lists
// of records by kind and their hand-over to the foundation object, the
// ground-beam test of an interval and its column-force totals.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace zel {

class FieldSink;
class VQKiso;

// The dialog's records by kind 0..4 (ground beam, footing, mat slab,
// uplift, footing width); row r of a kind is element r - 1. A blank text is
// a row that was deleted and not yet packed.
using KisoDataList = std::array<std::vector<std::string>, 5>;

// Kind names in messages: "地中梁", "ﾌｰﾁﾝｸﾞ", "ﾍﾞﾀ基礎", "引き抜き", "ﾌｰﾁﾝｸﾞ巾".
std::string KisoAddKindName(int kind);

// How many value boxes a record of the kind holds after its kind and mode;
// its title and comment follow them. 0 for no kind.
constexpr int KisoAddBoxCount(int kind) {
    constexpr int kBoxes[] = {7, 3, 6, 6, 8};
    return kind >= 0 && kind <= 4 ? kBoxes[kind] : 0;
}

// The findings on a record text for the dialog's foundation kind, each
// ending in CR LF; "" when it is valid.
std::string AddDataCheck(const VQKiso& kiso, int16_t foundationKind, const std::string& text);

// One finding of the check on a record's own values: the field of the
// file's line it is about (1 the kind) and the text the dialog shows.
struct AddDataRefusal {
    int field = 0;
    std::string text;
};
// The part of the check that reads the record alone (its mode and boxes),
// in the order the dialog tells them; neither the foundation's kind nor the
// column forces.
std::vector<AddDataRefusal> AddDataBoxCheck(const std::string& text);
// A record of a kind that the foundation's kind leaves out (a mat slab's
// panel under a strip footing, a strip's width under a mat slab): the
// calculations skip it.
bool AddDataOtherKind(int kind, int16_t foundationKind);

// ---- the stored records as the data check holds them ----

// The mode and the boxes of each record's kind (its title and comment
// after them are texts), each by the record.
void KisoAddValues(const VQKiso& kiso, FieldSink& out);
// The ground beam's width (field 5) or depth (6) of each ground-beam record.
void KisoGroundBeamValues(const VQKiso& kiso, int field, FieldSink& out);
// Each record the calculations take whose boxes the dialog's check refuses,
// one finding a box: "基礎の個別検討 引き抜き [区間A] [KISO2 8番目] :
// 地中梁背が設定されていないかゼロです。".
void KisoAddRecordFindings(const VQKiso& kiso, std::vector<std::string>& out);

// The record text of an entry panel: kind, mode, the boxes, the title and
// the comment (line breaks as the placeholder); a ground beam ends with ",".
std::string AddDataRecord(int kind, int16_t mode, const std::vector<std::string>& boxes,
                          const std::string& title, const std::string& comment);

// The foundation object's records sorted into the lists.
KisoDataList KisoDataListLoad(const VQKiso& kiso);

// Closes the gaps of blank rows in a kind's list, keeping the order.
void AddListPack(KisoDataList& list, int kind);

// Hands every listed record to the foundation object, numbered 1, 2, ...
// in kind order, and packs the lists. A stored record that no longer fits
// (another foundation kind, moved beams, changed forces) is kept: the
// calculations skip what does not apply and the user deletes it.
void AddDataStore(VQKiso& kiso, KisoDataList& list);

// The stored records of a kind that the check refuses now, one line each
// with the kind, the title and the finding; "" when all fit.
std::string AddDataFindings(const VQKiso& kiso, int16_t foundationKind, const KisoDataList& list,
                            int kind);

// True when the interval runs along ground beams (level 1, continuing one
// another); otherwise "指定区間に連続する地中梁がありません" and false.
bool KisoGirdCheck(const VQKiso& kiso, float x1, float y1, float x2, float y2);

// The column-force totals of an interval in kN: ΣWL the long-term total,
// ΣWS that plus the largest short-term addition (at least 0).
std::array<float, 2> KisoAxialTotals(const VQKiso& kiso, float x1, float y1, float x2, float y2);

// The four coordinate texts of an interval panel converted from one input
// mode to another (0 axis numbers, 1 absolute, 2 relative; -1 none), to 4
// decimals.
std::array<std::string, 4> KaddPosConvert(const std::array<std::string, 4>& boxes, int16_t from,
                                          int16_t to);
// Box 7 of the footing-width panel: the interval length ("0.000") for a
// strip, or for a mat slab with a diagonal the area.
std::string KaddLengthText(int16_t foundationKind, float x1, float y1, float x2, float y2);

}  // namespace zel
