// The material and load database: finish and live-load lists, wood species,
// concrete, steel, foundation data, reference books, deflection limits,
// connection data, designers and office, and its CP932 text file (.vdb).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "materials/connection_data.h"
#include "materials/finish_lists.h"
#include "materials/vq_wood.h"
#include "materials/vqezone.h"

namespace zel {

// One of the seven simple lists: a name and up to two values per row.
class SimpleMaterialList {
public:
    enum Flags { kPlain = 0, kStrictValue = 1, kUniqueName = 2, kZeroForDeleted = 4 };
    SimpleMaterialList(int fields, int flags = kPlain) : fields_(fields), flags_(flags) {}

    int16_t Count() const { return static_cast<int16_t>(rows_.size()); }
    std::string Name(int16_t n) const;
    bool SetName(int16_t n, const std::string& name);
    // Value k (1 or 2) of the row; 0 outside the list.
    float Value(int16_t n, int k) const;
    bool SetValue(int16_t n, int k, float value);
    bool DataCheck(const std::string& text, std::vector<std::string>* fields = nullptr) const;
    // kError: a strict value that is not a number, or the list is full.
    RowAddResult Add(const std::string& text);
    bool Del(int16_t n);
    void ReSet(const std::vector<std::string>& texts);
    std::string List(int16_t n) const;
    void ReFresh();
    void Save(const std::string& key, std::string& out);

private:
    struct Row {
        std::string name;
        float v1 = 0, v2 = 0;
    };
    bool InList(int16_t n) const { return n >= 1 && n <= Count(); }
    int fields_;
    int flags_;
    std::vector<Row> rows_;
};

// The twelve deflection limits (span / n; 0 or less: no check), file order.
struct DeflectionLimitSet {
    enum Index {
        // beams
        kGL,
        k07S,
        kGPS,
        kGPK,
        k35S,
        // rafters and purlins
        kTarukiGL,
        kTaruki07S,
        kTarukiGPS,
        kTarukiGPW,
        // joists
        kNedaGL,
        kNeda07S,
        kNedaGPS,
        kCount
    };
    std::array<int16_t, kCount> n{600, 300, 225, 300, 225, 400, 200, 150, 150, 600, 300, 225};
};

class VQdatabase {
public:
    VQdatabase();
    VQdatabase(const VQdatabase&) = delete;
    VQdatabase& operator=(const VQdatabase&) = delete;

    // --- file -----------------------------------------------------------------
    const std::string& FileName() const { return fileName_; }
    // A missing file falls back to the program's sample database; the path is
    // taken only when its first line is the database tag.
    void SetFileName(const std::string& path);
    // Reads the file whole; on any failure shows the message and leaves the
    // database as it was.
    bool Read();
    // Writes the database to target (empty: FileName, handed back).
    bool Save(std::string& target);
    bool Save() {
        std::string t;
        return Save(t);
    }
    // Compaction of the seven simple lists.
    void ReFresh();
    // Before the object is dropped: asks to save unsaved changes.
    void Release();

    int16_t Modify();
    void SetModify(int16_t flag) { modify_ = flag; }
    int16_t ReadFlag() const { return readFlag_; }
    const std::string& Memo() const { return d_.memo; }
    void SetMemo(const std::string& memo) { d_.memo = memo; }
    float StanderdCo() const { return d_.co; }
    void SetStanderdCo(float v) { d_.co = v; }
    float StanderdWindLn() const { return d_.windLn; }
    void SetStanderdWindLn(float v) { d_.windLn = v; }

    // --- owned lists ----------------------------------------------------------
    VQRoof& FinishRoof() { return d_.roof; }
    VQFlor& FinishFlor() { return d_.flor; }
    VQBalc& FinishBalc() { return d_.balc; }
    VQWall& FinishWall() { return d_.wall; }
    VQInWall& FinishInWall() { return d_.inWall; }
    VQCeiling& FinishCeiling() { return d_.ceiling; }
    VQLL& LL() { return d_.ll; }
    VQ_Wood& Wood() { return d_.wood; }
    VQEZone& EZone() { return *ezone_; }
    // Kind 1 roof ... 6 ceiling; 0 for any other kind.
    int16_t IsFinish(int16_t kind, const std::string& name);
    bool FinishDataCheck(int16_t kind, const std::string& text);

    // --- deflection limits ----------------------------------------------------
    int16_t Delta(int k) const { return d_.delta.n[k]; }
    void SetDelta(int k, int16_t v) { d_.delta.n[k] = v; }
    int16_t Delta_GL() const { return Delta(DeflectionLimitSet::kGL); }
    int16_t Delta_07S() const { return Delta(DeflectionLimitSet::k07S); }
    int16_t Delta_GPS() const { return Delta(DeflectionLimitSet::kGPS); }
    int16_t Delta_GPK() const { return Delta(DeflectionLimitSet::kGPK); }
    int16_t Delta_35S() const { return Delta(DeflectionLimitSet::k35S); }
    int16_t Delta_Taruki_GL() const { return Delta(DeflectionLimitSet::kTarukiGL); }
    int16_t Delta_Taruki_07S() const { return Delta(DeflectionLimitSet::kTaruki07S); }
    int16_t Delta_Taruki_GPS() const { return Delta(DeflectionLimitSet::kTarukiGPS); }
    int16_t Delta_Taruki_GPW() const { return Delta(DeflectionLimitSet::kTarukiGPW); }
    int16_t Delta_Neda_GL() const { return Delta(DeflectionLimitSet::kNedaGL); }
    int16_t Delta_Neda_07S() const { return Delta(DeflectionLimitSet::kNeda07S); }
    int16_t Delta_Neda_GPS() const { return Delta(DeflectionLimitSet::kNedaGPS); }
    void SetDelta_GL(int16_t v) { SetDelta(DeflectionLimitSet::kGL, v); }
    void SetDelta_07S(int16_t v) { SetDelta(DeflectionLimitSet::k07S, v); }
    void SetDelta_GPS(int16_t v) { SetDelta(DeflectionLimitSet::kGPS, v); }
    void SetDelta_GPK(int16_t v) { SetDelta(DeflectionLimitSet::kGPK, v); }
    void SetDelta_35S(int16_t v) { SetDelta(DeflectionLimitSet::k35S, v); }
    void SetDelta_Taruki_GL(int16_t v) { SetDelta(DeflectionLimitSet::kTarukiGL, v); }
    void SetDelta_Taruki_07S(int16_t v) { SetDelta(DeflectionLimitSet::kTaruki07S, v); }
    void SetDelta_Taruki_GPS(int16_t v) { SetDelta(DeflectionLimitSet::kTarukiGPS, v); }
    void SetDelta_Taruki_GPW(int16_t v) { SetDelta(DeflectionLimitSet::kTarukiGPW, v); }
    void SetDelta_Neda_GL(int16_t v) { SetDelta(DeflectionLimitSet::kNedaGL, v); }
    void SetDelta_Neda_07S(int16_t v) { SetDelta(DeflectionLimitSet::kNeda07S, v); }
    void SetDelta_Neda_GPS(int16_t v) { SetDelta(DeflectionLimitSet::kNedaGPS, v); }
    std::string GetDeltaValue() const;
    // Positions that are missing or not a 16-bit integer keep their limit.
    int16_t LetDeltaValue(const std::string& text);

    // --- simple lists ---------------------------------------------------------
#define ZEL_SIMPLE_LIST_COMMON(P, CountName, member)                                       \
    int16_t CountName() const { return d_.member.Count(); }                                \
    bool P##DataCheck(const std::string& t, std::vector<std::string>* f = nullptr) const { \
        return d_.member.DataCheck(t, f);                                                  \
    }                                                                                      \
    void P##Add(const std::string& t) { Touch(d_.member.Add(t) == RowAddResult::kAdded); } \
    bool P##Del(int16_t n) { return Touch(d_.member.Del(n)); }                             \
    void P##ReSet(const std::vector<std::string>& t) {                                     \
        d_.member.ReSet(t);                                                                \
        modify_ = -1;                                                                      \
    }                                                                                      \
    std::string P##List(int16_t n) const { return d_.member.List(n); }

    ZEL_SIMPLE_LIST_COMMON(Concrete, ConcreteCount, concrete)
    std::string ConcreteName(int16_t n) const { return d_.concrete.Name(n); }
    void SetConcreteName(int16_t n, const std::string& s) { Touch(d_.concrete.SetName(n, s)); }
    float ConcreteValue(int16_t n) const { return d_.concrete.Value(n, 1); }
    void SetConcreteValue(int16_t n, float v) { Touch(d_.concrete.SetValue(n, 1, v)); }

    ZEL_SIMPLE_LIST_COMMON(Bar, BarCount, bar)
    std::string BarName(int16_t n) const { return d_.bar.Name(n); }
    void SetBarName(int16_t n, const std::string& s) { Touch(d_.bar.SetName(n, s)); }
    float BarValue(int16_t n) const { return d_.bar.Value(n, 1); }
    void SetBarValue(int16_t n, float v) { Touch(d_.bar.SetValue(n, 1, v)); }

    ZEL_SIMPLE_LIST_COMMON(Kiso, KisoNameCount, kisoName)
    std::string KisoName(int16_t n) const { return d_.kisoName.Name(n); }
    void SetKisoName(int16_t n, const std::string& s) { Touch(d_.kisoName.SetName(n, s)); }

    ZEL_SIMPLE_LIST_COMMON(KisoF, KisoFCount, kisoF)
    std::string KisoFName(int16_t n) const { return d_.kisoF.Name(n); }
    void SetKisoFName(int16_t n, const std::string& s) { Touch(d_.kisoF.SetName(n, s)); }
    float KisoFValue(int16_t n) const { return d_.kisoF.Value(n, 1); }
    void SetKisoFValue(int16_t n, float v) { Touch(d_.kisoF.SetValue(n, 1, v)); }

    ZEL_SIMPLE_LIST_COMMON(Note, NoteCount, note)
    std::string NoteName(int16_t n) const { return d_.note.Name(n); }
    void SetNoteName(int16_t n, const std::string& s) { Touch(d_.note.SetName(n, s)); }

    ZEL_SIMPLE_LIST_COMMON(FGBar, FGBarCount, fgBar)
    std::string FGBarName(int16_t n) const { return d_.fgBar.Name(n); }
    void SetFGBarName(int16_t n, const std::string& s) { Touch(d_.fgBar.SetName(n, s)); }
    float FGBarArea(int16_t n) const { return d_.fgBar.Value(n, 1); }
    void SetFGBarArea(int16_t n, float v) { Touch(d_.fgBar.SetValue(n, 1, v)); }
    float FGBarF(int16_t n) const { return d_.fgBar.Value(n, 2); }
    void SetFGBarF(int16_t n, float v) { Touch(d_.fgBar.SetValue(n, 2, v)); }

    ZEL_SIMPLE_LIST_COMMON(BaseBar, BaseBarCount, baseBar)
    std::string BaseBarName(int16_t n) const { return d_.baseBar.Name(n); }
    void SetBaseBarName(int16_t n, const std::string& s) { Touch(d_.baseBar.SetName(n, s)); }
    float BaseBarArea(int16_t n) const { return d_.baseBar.Value(n, 1); }
    void SetBaseBarArea(int16_t n, float v) { Touch(d_.baseBar.SetValue(n, 1, v)); }
    float BaseBarF(int16_t n) const { return d_.baseBar.Value(n, 2); }
    void SetBaseBarF(int16_t n, float v) { Touch(d_.baseBar.SetValue(n, 2, v)); }
#undef ZEL_SIMPLE_LIST_COMMON

    // --- connection data --------------------------------------------------------
    ConnectionTable& MenzaiTable() { return d_.menzai; }
    ConnectionTable& NedaTable() { return d_.neda; }
    ConnectionTable& HiutiTable() { return d_.hiuti; }
    int16_t MenzaiDataCount() const { return d_.menzai.Count(); }
    std::string MenzaiDataName(int16_t n) const { return d_.menzai.Name(n); }
    void SetMenzaiDataName(int16_t n, const std::string& s) { d_.menzai.SetName(n, s); }
    std::string MenzaiData(int16_t n) const { return d_.menzai.Data(n); }
    ValueTextStatus SetMenzaiData(int16_t n, const std::string& t) {
        return d_.menzai.SetData(n, t);
    }
    ValueTextStatus MenzaiAdd(const std::string& name, const std::string& t) {
        return d_.menzai.Add(name, t);
    }
    void MenzaiDel(int16_t n) { d_.menzai.Del(n); }
    void MenzaiReSet(const std::vector<std::string>& names, const std::vector<std::string>& t) {
        d_.menzai.ReSet(names, t);
        modify_ = -1;
    }
    // Board part of a panel-nail name (up to and including the first "m ").
    std::string MemzaiName(int16_t n) const;
    // Nail part (after the first "m "), trimmed.
    std::string MemzaiKugi(int16_t n) const;

    int16_t NedaDataCount() const { return d_.neda.Count(); }
    std::string NedaDataName(int16_t n) const { return d_.neda.Name(n); }
    void SetNedaDataName(int16_t n, const std::string& s) { d_.neda.SetName(n, s); }
    std::string NedaData(int16_t n) const { return d_.neda.Data(n); }
    ValueTextStatus SetNedaData(int16_t n, const std::string& t) { return d_.neda.SetData(n, t); }
    ValueTextStatus NedaAdd(const std::string& name, const std::string& t) {
        return d_.neda.Add(name, t);
    }
    void NedaDel(int16_t n) { d_.neda.Del(n); }
    void NedaReSet(const std::vector<std::string>& names, const std::vector<std::string>& t) {
        d_.neda.ReSet(names, t);
        modify_ = -1;
    }

    int16_t HiutiDataCount() const { return d_.hiuti.Count(); }
    std::string HiutiDataName(int16_t n) const { return d_.hiuti.Name(n); }
    void SetHiutiDataName(int16_t n, const std::string& s) { d_.hiuti.SetName(n, s); }
    std::string HiutiData(int16_t n) const { return d_.hiuti.Data(n); }
    ValueTextStatus SetHiutiData(int16_t n, const std::string& t) { return d_.hiuti.SetData(n, t); }
    ValueTextStatus HiutiAdd(const std::string& name, const std::string& t) {
        return d_.hiuti.Add(name, t);
    }
    void HiutiDel(int16_t n) { d_.hiuti.Del(n); }
    void HiutiReSet(const std::vector<std::string>& names, const std::vector<std::string>& t) {
        d_.hiuti.ReSet(names, t);
        modify_ = -1;
    }

    // --- designers and office ---------------------------------------------------
    int16_t DesignersCount() const { return static_cast<int16_t>(d_.designers.size()); }
    std::string Designer(int16_t n) const;
    void SetDesigner(int16_t n, const std::string& record);
    // The new count; 0 for an empty or already listed record.
    int16_t DesignersAdd(const std::string& record);
    int16_t DesignersDel(const std::string& text);
    // Removes record n (1..count); the new count.
    int16_t DesignerRemove(int16_t n);
    bool DesignersSave(std::string& out) const;
    int16_t OfficeCount() const { return static_cast<int16_t>(d_.office.size()); }
    std::string Office(int16_t n) const;
    void SetOffice(int16_t n, const std::string& record);
    std::string OfficeName() const;
    int16_t OfficeAdd(const std::string& record);
    int16_t OfficeDel(const std::string& text);
    bool OfficeSave(std::string& out) const;

private:
    // Everything a read replaces; a read fills a copy and swaps it in whole.
    struct Data {
        std::string memo;
        std::string currentKey;
        float co = 0, windLn = 0;
        VQRoof roof;
        VQFlor flor;
        VQBalc balc;
        VQWall wall;
        VQInWall inWall;
        VQCeiling ceiling;
        VQLL ll;
        VQ_Wood wood;
        SimpleMaterialList concrete{2};
        SimpleMaterialList bar{2};
        SimpleMaterialList kisoName{1};
        SimpleMaterialList kisoF{2, SimpleMaterialList::kStrictValue};
        SimpleMaterialList note{1, SimpleMaterialList::kUniqueName};
        SimpleMaterialList fgBar{3, SimpleMaterialList::kZeroForDeleted};
        SimpleMaterialList baseBar{3, SimpleMaterialList::kZeroForDeleted};
        DeflectionLimitSet delta;
        ConnectionTable menzai = ConnectionTable::PanelNailDefaults();
        ConnectionTable neda = ConnectionTable::JoistEndDefaults();
        ConnectionTable hiuti = ConnectionTable::CornerBraceDefaults();
        std::vector<std::string> designers;
        std::vector<std::string> office;
    };

    bool Touch(bool changed) {
        if (changed) modify_ = -1;
        return changed;
    }
    static void ResetForRead(Data& d);
    static void ReadLines(const std::vector<std::string>& lines, Data& d);
    static void DataLineRead(const std::string& line, Data& d);
    void OwnedModifyClear();
    std::string FileText();
    static void LetDeltaInto(DeflectionLimitSet& delta, const std::string& text);

    std::string fileName_;
    Data d_;
    int16_t readFlag_ = 0;
    int16_t modify_ = 0;
    std::unique_ptr<VQEZone> ezone_;
};

// --- the program's one material database -------------------------------------
// Null until start-up has read it.
VQdatabase* MaterialDatabase();
// Makes db the global database; the old one is released first (it may ask
// to save its changes).
void MaterialDatabaseSet(std::unique_ptr<VQdatabase> db);
// Reads path into a new database and makes it the global one; on failure
// the database in use stays as it was.
bool MaterialDatabaseLoad(const std::string& path);
// Drops the global database without questions (tests).
void MaterialDatabaseReset();

}  // namespace zel
