/*
 * Holds the logic of the general settings that goes beyond a plain get or set: value checks,
 * mirrored copies, derived heights and 1-based row lists. A typical setter checks its value,
 * stores it through Store, which raises the change mark, and then hands it to gModel or the owning
 * ProjectData. Some getters fill an empty field on first use, from the application settings or by
 * running CalcNokiH, so even a read can change the object. Rows are parsed from separated text,
 * and reading a row number outside its list gives "" or 0.
 */
#include "project/vqgene.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>

#include "common/apptitle.h"
#include "common/apptype.h"
#include "common/datatag.h"
#include "common/numrules.h"
#include "common/report_chapter.h"
#include "common/vqerror.h"
#include "common/vqmylib_text.h"
#include "materials/structure.h"
#include "materials/vqdatabase.h"
#include "model/extents.h"
#include "model/model_store.h"
#include "model/wooddata.h"
#include "platform/platform.h"
#include "print/chapter_job.h"
#include "project/project_data.h"

namespace zel {

namespace {

constexpr const char* kCrLf = "\r\n";
constexpr const char* kKouzou = "木造在来軸組工法";
// The position of a key is also the position of its text in keyComments_, so order and length must
// match that array.
constexpr std::array<const char*, 5> kCommentKeys = {"SNOWCOMMENT", "KISOCOMMENT", "DOATUCOMMENT",
                                                     "SUIATUCOMMENT", "ETCCOMMENT"};

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    // An empty search text matches at every position, so the loop below would never end.
    if (from.empty()) return text;
    size_t pos = 0;
    while ((pos = text.find(from, pos)) != std::string::npos) {
        text.replace(pos, from.size(), to);
        // Steps past the inserted text, so a replacement that itself contains `from` is not
        // replaced again.
        pos += to.size();
    }
    return text;
}

// The bytes pass through unsigned char because std::tolower is undefined for negative values,
// which UTF-8 bytes of Japanese text are where char is signed.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Keeps empty fields: "a,,b" gives three, "a," gives two and an empty text gives one, so f[0]
// exists in each result.
std::vector<std::string> Split(const std::string& text, char sep) {
    std::vector<std::string> out;
    size_t start = 0;
    while (true) {
        size_t pos = text.find(sep, start);
        if (pos == std::string::npos) {
            out.push_back(text.substr(start));
            return out;
        }
        out.push_back(text.substr(start, pos - start));
        start = pos + 1;
    }
}

// Lenient whole number: the leading number, 0 for none or out of range.
int16_t LenientInt16(const std::string& text) {
    // Rounded before the range check, so the check sees exactly the value that is cast. "40000"
    // gives 0 instead of a wrapped negative number.
    double v = RoundHalfEven(Val(text));
    if (v < -32768.0 || v > 32767.0) return 0;
    return static_cast<int16_t>(v);
}

// Strict whole number: the whole text must be a number.
bool StrictInt32(const std::string& text, int32_t& out) {
    // Val alone would accept a leading number followed by other text, so such a field has to be
    // refused first.
    if (!IsNumeric(text)) return false;
    try {
        // A throw from CLng counts as a refusal, and `out` then keeps its old value.
        out = CLng(Val(text));
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

float Round3(float v) { return RoundHalfEvenF(v, 3); }

}  // namespace

// The owner may be null: the setters that notify it test the pointer first, so the object also
// works alone.
VQGene::VQGene(ProjectData* owner) : owner_(owner) { finishWall_.SetClsKeyName("WALL"); }

// ---- cover and project texts ----

std::string VQGene::TopPageTitle() {
    // The default is kept in the field without raising the change mark. TopPageTitleStored shows
    // an empty title only until this has run.
    if (topPageTitle_.empty())
        topPageTitle_ = Platform::Settings().Get("Cover", "Title", "構 造 計 算 書");
    return topPageTitle_;
}

std::string VQGene::Kouzou() {
    if (kouzou_.empty()) kouzou_ = kKouzou;
    return kouzou_;
}

void VQGene::Kouzou(const std::string& v) {
    // The text may say more than kKouzou but must contain it; otherwise the user gets the message
    // and the old text stays.
    if (v.find(kKouzou) == std::string::npos) {
        MsgBox("このアプリケーションは、木造在来軸組工法に限定されています。", kCritical,
               std::string(kAppTitle) + "の構造");
        return;
    }
    Store(kouzou_, v);
}

void VQGene::Rogo(const std::string& v) {
    Store(rogo_, v);
    // The report's engine prints the logo in every page header.
    if (ChapterEngine) ChapterEngine().SetRogoMark(v);
}

std::string VQGene::KeyComment(const std::string& key) const {
    // Texts are held with kLineBreakMark in place of CR LF and turned back here. An unknown key
    // reads as "", and the setter ignores it.
    for (size_t i = 0; i < kCommentKeys.size(); ++i)
        if (key == kCommentKeys[i]) return ReplaceAll(keyComments_[i], kLineBreakMark, kCrLf);
    return "";
}

void VQGene::KeyComment(const std::string& key, const std::string& text) {
    for (size_t i = 0; i < kCommentKeys.size(); ++i)
        if (key == kCommentKeys[i]) Store(keyComments_[i], ReplaceAll(text, kCrLf, kLineBreakMark));
}

std::string VQGene::RoomName(int16_t n) const { return VQmyLib::Parse(roomNameList_, n, ","); }

// ---- building, storeys and heights ----

int16_t VQGene::Kaisuu() {
    // Limited on reading too, because KaisuuAfterRead stores a count unchecked. The limit is
    // written back: outside type 4 a stored 3 reads as 2 and stays 2.
    if (CurrentAppType != 4 && kaisuu_ > 2) kaisuu_ = 2;
    return kaisuu_;
}

void VQGene::Kaisuu(int16_t count) {
    // Limited before both the store and the call, so that the owner receives the same count as
    // this object keeps.
    if (CurrentAppType != 4 && count > 2) count = 2;
    Store(kaisuu_, count);
    if (owner_) owner_->Kaisuu(count);
}

void VQGene::MixStructure(int16_t kind) {
    if (kind < 0 || kind > 2) return;
    Store(mixStructure_, kind);
    // Derived from the kind: 0 gives 1, while 1 and 2 give 2.
    startKai_ = kind != 0 ? 2 : 1;
    gModel.MixStructureKind = kind;
}

void VQGene::Mix2Flor(int16_t value) {
    if (value != 0 && value != 1) return;
    Store(mix2Flor_, value);
    gModel.Mix2FlorKind = value;
    // The kind is read from gModel, where MixStructure puts it, so MixStructure has to be set
    // before this. With kind 1, value 0 sends 2 and value 1 sends 1; with kind 0 both send 1.
    if (owner_) owner_->StartKaiToBeams(value == 0 && gModel.MixStructureKind != 0 ? 2 : 1);
}

void VQGene::Module(float value) {
    Store(module_, value);
    gModel.ModuleLength = value;
}

float VQGene::FLHeight(int16_t i) const {
    // Indexes run from 0 to 3. Any other reads as 0, the value CalcNokiH also takes for a missing
    // height.
    if (i < 0 || i > 3) return 0;
    return flHeights_[static_cast<size_t>(i)];
}

void VQGene::FLHeight(int16_t i, float value) {
    if (i < 0 || i > 3) return;
    Store(flHeights_[static_cast<size_t>(i)], value);
}

void VQGene::YaneHeight(float value) {
    Store(yaneHeight_, Round3(value));
    // The rounded field is passed on, not the argument, so that the model and this object hold the
    // same height.
    gModel.RoofHeight = yaneHeight_;
}

float VQGene::NokiHei() {
    // 0 means not computed yet. The run replaces the other derived heights as well, including ones
    // entered through their setters. If a storey height is missing it stops before writing them,
    // and this returns 0.
    if (nokiHei_ == 0) CalcNokiH();
    return nokiHei_;
}
float VQGene::MaxHei() {
    if (maxHei_ == 0) CalcNokiH();
    return maxHei_;
}
float VQGene::EarthHei() {
    if (earthHei_ == 0) CalcNokiH();
    return earthHei_;
}
float VQGene::WoodStructHei() {
    if (woodStructHei_ == 0) CalcNokiH();
    return woodStructHei_;
}

int16_t VQGene::CalcNokiH() {
    // The sum takes the ground level and flHeights_[0] up to the top storey. With a ground level
    // of 0.1, heights 0.5, 2.8 and 2.7 and two storeys, h becomes 6.1.
    float h = glHeight_;
    for (int i = 0; i <= kaisuu_; ++i) {
        // A storey count beyond the height table is a missing height too.
        if (i > 3 || flHeights_[static_cast<size_t>(i)] == 0) return static_cast<int16_t>(1000 + i);
        h += flHeights_[static_cast<size_t>(i)];
    }
    if (EasyMode == 0) {
        // A plan without ridges or raised top walls derives no roof height:
        // the one entered stays.
        const float r = YaneHeightCalc();
        // The derived height also needs a roof slope above 0 to replace the entered one. It is
        // assigned past Store, so the change mark stays as it is.
        if (r > 0 && r != yaneHeight_ && yanekoubai_ > 0) {
            yaneHeight_ = r;
            gModel.RoofHeight = r;
        }
    }
    // With h 6.1 and a roof height of 1.6 this is 7.7, and earthHei_, which takes half the roof,
    // is 6.9.
    maxHei_ = h + yaneHeight_;
    float e = 0;
    MemberRec beam;
    const int roofLevel = kaisuu_ + 1;
    // Numbers start at 1 and the loop ends at the first one MemberGet does not answer with 1. An
    // unused slot is therefore skipped and does not end the search.
    for (int32_t no = 1; roofLevel <= 4 && MemberGet(kind::kGird, roofLevel, no, beam) == 1; ++no) {
        if (!IsUsedSlot(beam.x1)) continue;
        // Only a beam whose p4 and p5 agree to three decimals counts. e ends as the largest
        // positive p4; without one it stays 0 and nokiHei_ is h rounded.
        if (RoundHalfEven(beam.p4, 3) != RoundHalfEven(beam.p5, 3)) continue;
        if (beam.p4 > 0 && beam.p4 > e) e = beam.p4;
    }
    nokiHei_ = Round3(h + e);
    earthHei_ = h + yaneHeight_ / 2;
    if (mixStructure_ == 2) {
        // Kind 2 leaves out the ground level, flHeights_[0] and the first storey: the example
        // above gives 2.7 + 0.8 = 3.5.
        float sum = 0;
        for (int i = 2; i <= kaisuu_ && i <= 3; ++i) sum += flHeights_[static_cast<size_t>(i)];
        woodStructHei_ = sum + yaneHeight_ / 2;
    } else {
        woodStructHei_ = earthHei_;
    }
    return 0;
}

// ---- seismic zone ----

float VQGene::EJibanWarimasi() const {
    // With the flag at 0 the product is 0 and the result 1. With the flag at 1 a stored 1.2 is
    // returned. The stored factor survives while the flag is off.
    return eJibanWarimasi_ * static_cast<float>(nanjyakuJiban_) > 1 ? eJibanWarimasi_ : 1.0f;
}

std::string VQGene::EZoneComment() const {
    return ReplaceAll(eZoneComment_, kLineBreakMark, kCrLf);
}

void VQGene::EZoneComment(const std::string& text) {
    Store(eZoneComment_, ReplaceAll(text, kCrLf, kLineBreakMark));
}

// ---- wind and snow ----

void VQGene::WZoneVoValue(float vo) {
    Store(wZoneVoValue_, vo);
    // Value and index describe one choice. Each setter assigns the partner field directly, since
    // calling the other setter would bounce back and forth.
    wZoneVoIndex_ = WindVoIndex(vo);
}

void VQGene::WZoneVoIndex(int16_t index) {
    Store(wZoneVoIndex_, index);
    // Index 2 gives 34; the index itself is not checked here.
    wZoneVoValue_ = static_cast<float>(index * 2 + 30);
}

void VQGene::SnowCheck(int16_t value) {
    Store(snowCheck_, value);
    // Sent even when the value was already stored, so the owner's side is set again on each call.
    if (owner_) owner_->SnowToLoads(value);
}

void VQGene::SnowZone(int16_t value) {
    Store(snowZone_, value);
    // Only switching to 0 is reported; other values stay in this object.
    if (value == 0 && owner_) owner_->SnowZoneCleared();
}

// ---- foundation ----

void VQGene::KisoNameIndex(int16_t index) {
    Store(kisoNameIndex_, index);
    if (owner_) owner_->KisoSyubetuToFoundation(index);
}

void VQGene::KisoFIndex(int16_t index) {
    Store(kisoFIndex_, index);
    if (owner_) owner_->KisoFJibanToFoundation(index);
}

void VQGene::KisoFFactor(float factor) {
    // Written as a negation so that NaN is refused together with 1 and anything below it.
    if (!(factor > 1.0f)) return;
    Store(kisoFFactor_, factor);
    if (owner_) owner_->KisoFFactorToFoundation(factor);
}

float VQGene::BaseWidth() const {
    // For kind 3 the width held by the foundation goes first; the stored one serves when there is
    // no owner or no such width.
    if (kisoNameIndex_ == 3 && owner_)
        if (const auto width = owner_->FoundationBaseWidth()) return *width;
    return baseWidth_;
}

void VQGene::SetBetaSize(const std::array<float, 5>& mm) {
    // 150 mm is kept as 15. The fields are assigned directly, so modify_ is not touched.
    for (size_t i = 0; i < mm.size(); ++i) betaCm_[i] = mm[i] / 10;
}

std::array<float, 5> VQGene::GetBetaSize() const {
    std::array<float, 5> mm{};
    for (size_t i = 0; i < mm.size(); ++i) mm[i] = betaCm_[i] * 10;
    return mm;
}

void VQGene::FGBarIndex(int16_t v) {
    VQdatabase* db = MaterialDatabase();
    // Bar indexes start at 1. Without a database the upper limit is unknown, so the value is
    // refused and the old one stays.
    if (!db || v < 1 || v > db->FGBarCount()) return;
    Store(fgBarIndex_, v);
}

void VQGene::BaseBarIndex(int16_t v) {
    VQdatabase* db = MaterialDatabase();
    if (!db || v < 1 || v > db->BaseBarCount()) return;
    Store(baseBarIndex_, v);
}

// ---- unit weights ----

int16_t VQGene::WeightGet(int16_t& field, const char* key, int16_t fallback) {
    // 0 means not set. A settings entry that is missing, unreadable or 0 leads to the fallback.
    // The result stays in the field, so a later change of the settings is not picked up, and no
    // change is marked.
    if (field == 0) {
        int16_t found = LenientInt16(Platform::Settings().Get("Weight", key, ""));
        field = found != 0 ? found : fallback;
    }
    return field;
}

int16_t VQGene::WeightYuka() { return WeightGet(weightYuka_, "Flor", 1500); }
int16_t VQGene::WeightBalc() { return WeightGet(weightBalc_, "Balc", 1500); }
int16_t VQGene::WeightYane() {
    // The roof kind picks the entry only while the field is 0; a weight already filled in outlives
    // a change of kind.
    return yaneKind_ == 1 ? WeightGet(weightYane_, "Roof1", 700)
                          : WeightGet(weightYane_, "Roof2", 950);
}
int16_t VQGene::WeightWall() { return WeightGet(weightWall_, "Wall", 650); }
int16_t VQGene::WeightInWall() { return WeightGet(weightInWall_, "InWall", 350); }
int16_t VQGene::WeightBWall() { return WeightGet(weightBWall_, "BWall", 650); }
int16_t VQGene::WeightEV() { return WeightGet(weightEV_, "EV", 7000); }

// ---- member parts ----

bool VQGene::WoodBuiParse(const std::string& row, const std::string& sep, WoodBuiRow& out) const {
    std::vector<std::string> f;
    // Tabs separate only when the caller allows them and the row has one. A row in the form
    // WoodBui returns can then carry commas inside its name.
    if (sep.find('\t') != std::string::npos && row.find('\t') != std::string::npos)
        f = Split(row, '\t');
    else
        f = Split(row, ',');
    if (f.size() != 4 && f.size() != 5) return false;
    int32_t no = 0;
    // The refusals come before the first write to `out`, so a false result leaves it untouched.
    if (!StrictInt32(f[0], no)) return false;
    out.no = no;
    out.name = f[1];
    out.bd = Lower(f[2]);
    out.material = LenientInt16(f[3]);
    // Without a numeric fifth field `out.pit` keeps what the caller put there: 0 for a new row,
    // the old pitch for a replaced one.
    if (f.size() == 5 && IsNumeric(f[4])) out.pit = LenientInt16(f[4]);
    return true;
}

const VQGene::WoodBuiRow* VQGene::Bui(int16_t i) const {
    // Rows count from 1. The pointer leads into woodBui_ and is valid only until a row is added or
    // removed.
    if (i < 1 || i > WoodBuiCount()) return nullptr;
    return &woodBui_[static_cast<size_t>(i - 1)];
}
VQGene::WoodBuiRow* VQGene::Bui(int16_t i) {
    if (i < 1 || i > WoodBuiCount()) return nullptr;
    return &woodBui_[static_cast<size_t>(i - 1)];
}

bool VQGene::WoodBuiAdd(const std::string& row) {
    // Count and row numbers are int16_t, so a further row could not be addressed.
    if (woodBui_.size() >= 32767) return false;
    WoodBuiRow parsed;
    if (!WoodBuiParse(row, ",", parsed)) return false;
    woodBui_.push_back(parsed);
    modify_ = -1;
    return true;
}

void VQGene::WoodBuiReSet(const std::vector<std::string>& rows) {
    woodBui_.clear();
    // A refused row is dropped without notice, and the rows after it move up by one.
    for (const std::string& row : rows) WoodBuiAdd(row);
}

std::string VQGene::WoodBui(int16_t i) const {
    const WoodBuiRow* r = Bui(i);
    if (!r) return "";
    return std::to_string(r->no) + "\t" + r->name + "\t" + r->bd + "\t" +
           std::to_string(r->material) + "\t" + std::to_string(r->pit);
}

void VQGene::WoodBui(int16_t i, const std::string& row) {
    WoodBuiRow* r = Bui(i);
    if (!r) return;
    WoodBuiRow parsed = *r;  // a missing pitch keeps the old one
    if (!WoodBuiParse(row, ",\t", parsed)) return;
    *r = parsed;
    modify_ = -1;
}

std::string VQGene::WoodBuiName(int16_t i) const { return Bui(i) ? Bui(i)->name : ""; }
std::string VQGene::WoodBuiBD(int16_t i) const { return Bui(i) ? Bui(i)->bd : ""; }
void VQGene::WoodBuiBD(int16_t i, const std::string& section) {
    if (WoodBuiRow* r = Bui(i)) Store(r->bd, section);
}
int16_t VQGene::WoodBuiMaterialIndex(int16_t i) const { return Bui(i) ? Bui(i)->material : 0; }
void VQGene::WoodBuiMaterialIndex(int16_t i, int16_t index) {
    WoodBuiRow* r = Bui(i);
    VQdatabase* db = MaterialDatabase();
    if (!r || !db || index < 1 || index > db->Wood().WoodCount()) return;
    Store(r->material, index);
}
int16_t VQGene::WoodBuiPit(int16_t i) const { return Bui(i) ? Bui(i)->pit : 0; }
int32_t VQGene::WoodBuiBuiNo(int16_t i) const { return Bui(i) ? Bui(i)->no : 0; }

int16_t VQGene::WoodBuiNoIndex(int32_t partNo, const std::string& name) const {
    // Only a completely empty list is reported; a part number that no row has simply gives 0.
    if (woodBui_.empty()) {
        ErrNgMsg(home::kMaterials, "木材使用材料部位名が登録されていません");
        return 0;
    }
    for (size_t i = 0; i < woodBui_.size(); ++i)
        if (woodBui_[i].no == partNo && (name.empty() || woodBui_[i].name == name))
            return static_cast<int16_t>(i + 1);
    return 0;
}

int16_t VQGene::WoodBuiFirst(int32_t partNo, const std::string& name) const {
    for (const WoodBuiRow& r : woodBui_)
        if (r.no == partNo && (name.empty() || r.name == name)) return r.material;
    return 0;
}

void VQGene::WoodBuiDel(int16_t i) {
    if (!Bui(i)) return;
    // The rows behind move down by one number, so row numbers obtained earlier no longer fit them.
    woodBui_.erase(woodBui_.begin() + (i - 1));
    modify_ = -1;
}

int16_t VQGene::GetMaterial(int32_t partNo, std::string& name, int16_t& index, float& b, float& d,
                            int16_t& pit) const {
    // A part without a row, or whose first row has species 0, ends here. This also keeps an empty
    // list from reaching the message in WoodBuiNoIndex.
    int16_t s = WoodBuiFirst(partNo, "");
    if (s == 0) return 0;
    index = s;
    VQdatabase* db = MaterialDatabase();
    name = db ? db->Wood().WoodName(s) : "";
    int16_t r = WoodBuiNoIndex(partNo, "");
    // Lowered again because the WoodBuiBD setter stores its text as given. "120X240" gives b 120
    // and d 240; without an x both keep the caller's values.
    std::string bd = Lower(WoodBuiBD(r));
    size_t x = bd.find('x');
    if (x != std::string::npos) {
        b = static_cast<float>(Val(bd.substr(0, x)));
        d = static_cast<float>(Val(bd.substr(x + 1)));
    }
    pit = WoodBuiPit(r);
    return r;
}

int16_t VQGene::HariB() const {
    // This is the third row of the list, not the row with part number 3.
    std::string bd = Lower(WoodBuiBD(3));
    size_t x = bd.find('x');
    if (x == std::string::npos) return 0;
    return LenientInt16(bd.substr(0, x));
}

int16_t VQGene::HariD() const {
    std::string bd = Lower(WoodBuiBD(3));
    size_t x = bd.find('x');
    if (x == std::string::npos) return 0;
    // Only a section with a range has a result: "120x150-300" gives 150, "120x150" gives 0.
    size_t hyphen = bd.find('-', x + 1);
    if (hyphen == std::string::npos) return 0;
    return LenientInt16(bd.substr(x + 1, hyphen - x - 1));
}

void VQGene::DodaiIndex(int16_t index) {
    VQdatabase* db = MaterialDatabase();
    if (!db || index < 1 || index > db->Wood().WoodCount()) return;
    if (index != dodaiIndex_) modify_ = -1;
    dodaiIndex_ = index;
    // The first row of the part list receives the same species, even when the index itself did not
    // change.
    if (WoodBuiRow* r = Bui(1)) r->material = index;
}

void VQGene::DodaiB(int16_t v) {
    if (v != dodaiB_) modify_ = -1;
    dodaiB_ = v;
}

void VQGene::DodaiD(int16_t v) {
    if (v != dodaiD_) modify_ = -1;
    dodaiD_ = v;
}

// ---- files, reference books, bearing-wall rows ----

std::string VQGene::GirdFileFullName() const {
    std::string out;
    for (const std::string& name : Split(girdFile_, ';'))
        if (!name.empty()) out += RelPathToFull(name) + kCrLf;
    return out;
}

int16_t VQGene::GirdFileExist() const {
    bool any = false;
    for (const std::string& name : Split(girdFile_, ';')) {
        if (name.empty()) continue;
        // The overload with an error code does not throw for an unreadable path. One name that is
        // no regular file settles the answer as 0, and -1 needs at least one name.
        std::error_code ec;
        if (!std::filesystem::is_regular_file(RelPathToFull(name), ec)) return 0;
        any = true;
    }
    return any ? -1 : 0;
}

void VQGene::NoteAdd(const std::string& title) {
    // Titles with a comma and titles already listed are dropped without notice.
    if (title.find(',') != std::string::npos) return;
    if (std::find(notes_.begin(), notes_.end(), title) != notes_.end()) return;
    notes_.push_back(title);
    modify_ = -1;
}

void VQGene::NoteReSet(const std::vector<std::string>& titles) {
    notes_.clear();
    for (const std::string& t : titles) NoteAdd(t);
}

std::string VQGene::NoteBook(int16_t i) const {
    if (i < 1 || i > NoteCount()) return "";
    return notes_[static_cast<size_t>(i - 1)];
}

void VQGene::NoteBook(int16_t i, const std::string& title) {
    if (i <= 0) return;  // no such row: nothing to store
    // A number past the end appends one row and leaves no gap: with three notes, 9 creates row 4.
    if (i > NoteCount())
        notes_.push_back(title);
    else
        notes_[static_cast<size_t>(i - 1)] = title;
    modify_ = -1;
}

int16_t VQGene::NoteDel(int16_t i) {
    if (i < 1 || i > NoteCount()) return 0;
    // The row is emptied, not erased, so the numbers of the later rows stay valid and NoteCount
    // does not fall.
    notes_[static_cast<size_t>(i - 1)].clear();
    modify_ = -1;
    return -1;
}

const VQGene::EwallRow* VQGene::Ew(int16_t i) const {
    if (i < 1 || i > EwallCount()) return nullptr;
    return &ewalls_[static_cast<size_t>(i - 1)];
}
VQGene::EwallRow* VQGene::Ew(int16_t i) {
    if (i < 1 || i > EwallCount()) return nullptr;
    return &ewalls_[static_cast<size_t>(i - 1)];
}

void VQGene::EwallAdd(const std::string& row) {
    std::vector<std::string> f = Split(row, ',');
    // A row reads "value,name,short name[,kind]"; further fields are ignored and houkou stays 0.
    if (f.size() < 3 || ewalls_.size() >= 32767) return;
    EwallRow r;
    r.value = static_cast<float>(Val(f[0]));
    r.name = f[1];
    r.shortName = f[2];
    if (f.size() >= 4) {
        int32_t kind = 0;
        // A bad fourth field refuses the whole row, where a missing one gives kind 0.
        if (!StrictInt32(f[3], kind) || kind < -32768 || kind > 32767) return;
        r.kubun = static_cast<int16_t>(kind);
    }
    ewalls_.push_back(r);
    modify_ = -1;
}

void VQGene::EwallReSet(const std::vector<std::string>& rows) {
    ewalls_.clear();
    for (const std::string& r : rows) EwallAdd(r);
}

float VQGene::EwallValue(int16_t i) const { return Ew(i) ? Ew(i)->value : 0; }
void VQGene::EwallValue(int16_t i, float v) {
    if (EwallRow* r = Ew(i)) Store(r->value, v);
}
std::string VQGene::EwallKubun(int16_t i) const {
    // "" marks a row that does not exist, as distinct from a stored 0.
    return Ew(i) ? std::to_string(Ew(i)->kubun) : "";
}
void VQGene::EwallKubun(int16_t i, const std::string& v) {
    // Read leniently: text without a leading number stores 0.
    if (EwallRow* r = Ew(i)) Store(r->kubun, LenientInt16(v));
}
std::string VQGene::EwallHoukou(int16_t i) const {
    return Ew(i) ? std::to_string(Ew(i)->houkou) : "";
}
void VQGene::EwallHoukou(int16_t i, const std::string& v) {
    if (EwallRow* r = Ew(i)) Store(r->houkou, LenientInt16(v));
}
std::string VQGene::EwallName(int16_t i) const { return Ew(i) ? Ew(i)->name : ""; }
void VQGene::EwallName(int16_t i, const std::string& v) {
    if (EwallRow* r = Ew(i)) Store(r->name, v);
}
std::string VQGene::EwallShortName(int16_t i) const { return Ew(i) ? Ew(i)->shortName : ""; }
void VQGene::EwallShortName(int16_t i, const std::string& v) {
    if (EwallRow* r = Ew(i)) Store(r->shortName, v);
}

}  // namespace zel
