// Finish-load lists (roofs, floors, balconies, outer and inner walls,
// ceilings) and the live-load table. Rows are numbered from 1; a row with an
// empty name is a deleted row that the next save removes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zel {

// Refusals of the list editors' row commands, and their title.
inline constexpr const char* kRowNumberRefusal = "番号が不適当です。";
inline constexpr const char* kDuplicateNameRefusal = "同一名称のデータは登録できません。";
inline constexpr const char* kRowRegisterTitle = "ﾃﾞｰﾀ登録";

// A row of a finish list. Lists of five fields (walls) have no floor load
// and no live-load number; ceilings (three fields) have no loads at all.
struct FinishLoadRecord {
    std::string name;
    int16_t slabLoad = 0;   // N/m², floor (slab) design
    int16_t frameLoad = 0;  // N/m², frame design
    int16_t jisinLoad = 0;  // N/m², seismic design
    int16_t liveLoad = 0;   // row of the live-load table, 0 = none
    std::string noteString;
    int16_t finishKind = 0;  // roofs: 1 light, 2 heavy
};

// What adding a row text came to.
enum class RowAddResult { kAdded, kRefused, kError };

// The pattern all six finish lists share.
class FinishList {
public:
    virtual ~FinishList() = default;

    int16_t Count() const { return static_cast<int16_t>(rows_.size()); }
    void CountClear() { rows_.clear(); }

    std::string Name(int16_t n) const;
    void SetName(int16_t n, const std::string& name);
    int16_t FrameLoad(int16_t n) const;
    void SetFrameLoad(int16_t n, int16_t value);
    virtual int16_t JisinLoad(int16_t n) const;
    void SetJisinLoad(int16_t n, int16_t value);
    std::string NoteString(int16_t n) const;
    void SetNoteString(int16_t n, const std::string& text);
    int16_t FinishKind(int16_t n) const;
    virtual void SetFinishKind(int16_t n, int16_t kind);

    // The row's fields in file order joined by ","; "" for a deleted row.
    std::string ListString(int16_t n) const;
    // Not empty, exactly the list's number of fields, a trimmed name that is
    // not empty and not listed yet. The fields (trimmed name first) are
    // handed back.
    bool DataCheck(const std::string& text, std::vector<std::string>* fields = nullptr) const;
    // Appends the row when the check passes.
    RowAddResult AddRow(const std::string& text);
    virtual bool Delete(int16_t n);
    void DataReSet(const std::vector<std::string>& texts);
    virtual int16_t IsFinish(const std::string& name) const;
    virtual int16_t NoDamyCount() const;
    virtual int16_t DamyIndex(int16_t n) const;
    void ReFresh();
    // Appends the list's section (nothing for an empty list).
    bool Save(std::string& out);

    int16_t Modify() const { return modify_; }
    void ModifyClear() { modify_ = 0; }
    const std::string& Key() const { return key_; }

protected:
    FinishList(std::string key, int fields) : key_(std::move(key)), fields_(fields) {}
    bool InList(int16_t n) const { return n >= 1 && n <= Count(); }
    int16_t SlabLoadOf(int16_t n) const;
    void SetSlabLoadOf(int16_t n, int16_t value);
    int16_t LiveLoadOf(int16_t n) const;
    void SetLiveLoadOf(int16_t n, int16_t value);
    // Rule A: dummy when the frame or seismic load is not positive.
    int16_t DamyIndexA(int16_t n) const;

    std::string key_;
    int fields_;
    std::vector<FinishLoadRecord> rows_;
    int16_t modify_ = 0;
};

class VQRoof : public FinishList {
public:
    VQRoof() : FinishList("ROOF", 7) {}
    int16_t SlabLoad(int16_t n) const { return SlabLoadOf(n); }
    void SetSlabLoad(int16_t n, int16_t v) { SetSlabLoadOf(n, v); }
    int16_t LiveLoad(int16_t n) const { return LiveLoadOf(n); }
    void SetLiveLoad(int16_t n, int16_t v) { SetLiveLoadOf(n, v); }
    // True when added, false when refused.
    bool Add(const std::string& text) { return AddRow(text) == RowAddResult::kAdded; }
    // Only 1 (light) and 2 (heavy) are taken.
    void SetFinishKind(int16_t n, int16_t kind) override;
};

class VQFlor : public FinishList {
public:
    VQFlor() : FinishList("FLOR", 7) {}
    int16_t SlabLoad(int16_t n) const { return SlabLoadOf(n); }
    void SetSlabLoad(int16_t n, int16_t v) { SetSlabLoadOf(n, v); }
    int16_t LiveLoad(int16_t n) const { return LiveLoadOf(n); }
    void SetLiveLoad(int16_t n, int16_t v) { SetLiveLoadOf(n, v); }
    void Add(const std::string& text) { AddRow(text); }
    int16_t NoDamyCount() const override;
    int16_t DamyIndex(int16_t n) const override;
};

class VQBalc : public FinishList {
public:
    VQBalc() : FinishList("BALC", 7) {}
    int16_t SlabLoad(int16_t n) const { return SlabLoadOf(n); }
    void SetSlabLoad(int16_t n, int16_t v) { SetSlabLoadOf(n, v); }
    // Beyond the list: a message naming the row, and 0.
    int16_t LiveLoad(int16_t n) const;
    void SetLiveLoad(int16_t n, int16_t v) { SetLiveLoadOf(n, v); }
    int16_t JisinLoad(int16_t n) const override;
    void Add(const std::string& text) { AddRow(text); }
    // Removes the row at once; later rows move down.
    bool Delete(int16_t n) override;
    int16_t NoDamyCount() const override;
    int16_t DamyIndex(int16_t n) const override;
};

class VQWall : public FinishList {
public:
    VQWall() : FinishList("", 5) {}
    const std::string& ClsKeyName() const { return key_; }
    void SetClsKeyName(const std::string& key) { key_ = key; }
    void Add(const std::string& text) { AddRow(text); }
};

class VQInWall : public FinishList {
public:
    VQInWall() : FinishList("INWALL", 5) {}
    void Add(const std::string& text) { AddRow(text); }
    // The given name is trimmed first.
    int16_t IsFinish(const std::string& name) const override;
};

class VQCeiling : public FinishList {
public:
    VQCeiling() : FinishList("CEILING", 3) {}
    void Add(const std::string& text) { AddRow(text); }
    int16_t NoDamyCount() const override { return 0; }
    int16_t DamyIndex(int16_t) const override { return 0; }
};

// Live loads per room kind, N/m².
struct LiveLoadRecord {
    std::string name;
    int16_t slab = 0;
    int16_t frame = 0;
    int16_t jisin = 0;
};

class VQLL {
public:
    int16_t LLCount() const { return static_cast<int16_t>(rows_.size()); }
    void CountClear() { rows_.clear(); }
    std::string LLname(int16_t n) const;
    void SetLLname(int16_t n, const std::string& name);
    int16_t LLSlab(int16_t n) const;
    void SetLLSlab(int16_t n, int16_t v);
    int16_t LLFrame(int16_t n) const;
    void SetLLFrame(int16_t n, int16_t v);
    int16_t LLJisin(int16_t n) const;
    void SetLLJisin(int16_t n, int16_t v);
    std::string LLList(int16_t n) const;
    // A non-empty text of exactly four fields; equal room names may repeat.
    bool LLDataCheck(const std::string& text, std::vector<std::string>* fields = nullptr) const;
    // kError when a load does not fit a 16-bit integer (nothing is added).
    RowAddResult LLAdd(const std::string& text);
    bool LLDel(int16_t n);
    // kError at the first row whose load does not fit; the rows before it stay.
    RowAddResult LLReSet(const std::vector<std::string>& texts);
    void ReFresh();
    bool Save(std::string& out);
    int16_t Modify() const { return modify_; }
    void ModifyClear() { modify_ = 0; }

private:
    bool InList(int16_t n) const { return n >= 1 && n <= LLCount(); }
    std::vector<LiveLoadRecord> rows_;
    int16_t modify_ = 0;
};

}  // namespace zel
