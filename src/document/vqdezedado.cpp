/*
 * Builds and tears down the document of the open project and keeps the one global slot that holds
 * it. A new document starts with default options and no calculation objects but the DXF one;
 * SetAllClass then creates the rest and joins them through raw pointers, so the order of creation
 * matters. General items are passed on to those objects, and dropped when the object concerned
 * does not exist. DocumentSet ends the old document before it holds the next, and installs the
 * hooks through which other areas read it.
 */
#include "document/vqdezedado.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "cad/vqdxf.h"
#include "common/app_folders.h"
#include "common/apptype.h"
#include "common/datatag.h"
#include "common/numrules.h"
#include "common/progfolder.h"
#include "document/hardware_calc_links.h"
#include "document/plan_move.h"
#include "document/project_state.h"
#include "document/wall_calc_links.h"
#include "document/wall_path.h"
#include "foundation/kiso_links.h"
#include "foundation/vqkiso.h"
#include "horizontal/horizon_links.h"
#include "horizontal/vqearthp.h"
#include "horizontal/vqhorizon.h"
#include "horizontal/vqwind.h"
#include "horizontal/wind_force.h"
#include "horizontal/wind_links.h"
#include "loads/derived_values.h"
#include "loads/input_checks.h"
#include "loads/trace_context.h"
#include "materials/vqdatabase.h"
#include "members/vqbeam.h"
#include "members/vqcolm.h"
#include "members/vqmoya.h"
#include "members/vqneda.h"
#include "members/vqtaruki.h"
#include "model/member_lookup.h"
#include "model/model_reset.h"
#include "model/outline.h"
#include "model/wooddata.h"
#include "model/zoning.h"
#include "platform/platform.h"
#include "project/vqgene.h"
#include "specs/vqshd.h"
#include "walls/vqbendwall.h"
#include "walls/vqejiku.h"
#include "walls/vqejuryo.h"
#include "walls/vqrei46.h"

namespace zel {

namespace {

// The error_code overload turns a failed query into false instead of an exception. A directory and
// an empty path give false too.
bool FileExists(const std::string& path) {
    std::error_code ec;
    return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

std::string Upper(std::string text) {
    // Taking each byte as unsigned char matters: toupper is undefined for the negative values a
    // plain char may hold in non-ASCII text.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// The slot is returned by reference so that callers can reset it, move out of it or assign to it;
// it is created on first use.
std::unique_ptr<VQdezeDado>& DocumentRef() {
    static std::unique_ptr<VQdezeDado> document;
    return document;
}

}  // namespace

// Besides its own members this sets values in gModel and SkipPrintFlags, which all documents
// share, so constructing a second document changes what an open one sees there.
VQdezeDado::VQdezeDado() {
    dxf_ = std::make_unique<VQDxf>(this);
    longCaseTitles_ = {"( 固定荷重 G )", "( 架構用LL P1 )", "( 地震用LL P2 )", "( 積雪荷重 S )"};
    horizontalCaseTitles_ = {"( 金物算定用 →↑ )", "( 金物算定用 ←↓ )", "( 柱断面用 →↑ )",
                             "( 柱断面用 ←↓ )"};
    CalcConditionDefaults();
    mensekiZu_ = 1;
    for (auto& row : lsPrnOut_) row.fill(0);
    // In row 0 both long term (column 1) and short term (column 2) start on; rows 1 to 4 start
    // off. Column 0 is not used.
    lsPrnOut_[0][1] = 1;
    lsPrnOut_[0][2] = 1;
    snow35S_ = 0;
    for (auto& row : ColumnForceTotals) row.fill(0);
    fojyoCalc_ = {0, 0, 0, 1, 1, 0};
    gModel.Mix2FlorKind = 0;
    SkipPrintFlags = {1, 1, 1, 0};
    gModel.ZoningSetting = 0;
    ZoneDataInit();
    // A project begins: nothing of the one before stays.
    ProjectStateReset();
    condKaberitu_ = 0;
    stressOut_.fill(1);
}

// Defined here because the header only forward-declares the owned classes, and unique_ptr needs
// the complete types to delete them. The two links objects are not reset in the body: they go with
// the members afterwards, so they outlast the objects that were given pointers to them.
VQdezeDado::~VQdezeDado() {
    // Gene goes last because the other objects may still read it while they
    // end.
    ejuryo_.reset();
    earthP_.reset();
    wind_.reset();
    rei46_.reset();
    colm_.reset();
    neda_.reset();
    taruki_.reset();
    moya_.reset();
    shd_.reset();
    kiso_.reset();
    gird_.reset();
    dxf_.reset();
    ejiku_.reset();
    horizon_.reset();
    bendWall_.reset();
    gene_.reset();
}

// The links handed out below are plain pointers taken with get(). Whoever recreates one object
// alone must also repeat each link call that passed its pointer on.
void VQdezeDado::SetAllClass() {
    gene_ = std::make_unique<VQGene>(this);
    ejuryo_ = std::make_unique<VQEjuryo>(this);
    earthP_ = std::make_unique<VQEarthP>(this);
    wind_ = std::make_unique<VQWind>(this);
    rei46_ = std::make_unique<VQRei46>(this);
    colm_ = std::make_unique<zel::VQColm>(this);
    shd_ = std::make_unique<VQShd>(this);
    gird_ = std::make_unique<VQBeam>(this);
    // Beams and columns refer to each other, so both must exist before either link is made.
    colm_->BeamLink(gird_.get());
    gird_->ColumnTable(colm_.get());
    // The constructor takes the shd_ pointer, so shd_ has to be created earlier.
    ejiku_ = std::make_unique<VQEJiku>(this, shd_.get());
    wallLinks_ = std::make_unique<DocumentWallLinks>(*this);
    ejiku_->Links(wallLinks_.get());
    ejuryo_->JikuLink(ejiku_.get());
    ejuryo_->Links(wallLinks_.get());
    rei46_->JikuLink(ejiku_.get());
    ejiku_->Rei46Link(rei46_.get());
    horizon_ = std::make_unique<zel::VQHorizon>(this);
    hardwareLinks_ = std::make_unique<DocumentHardwareLinks>(*this);
    shd_->Links(hardwareLinks_.get());
    horizon_->Links(hardwareLinks_.get());
    kiso_ = std::make_unique<VQKiso>(this);
    // For other types the four extra objects are left as they are, which in a new document means
    // null.
    int16_t type = AppType();
    if (type == 4 || type == 2) AppChangeClsSet();
}

// Needs ejiku_ and wallLinks_ from SetAllClass, since bendWall_ is given their pointers; called
// earlier, it would pass null.
void VQdezeDado::AppChangeClsSet() {
    bendWall_ = std::make_unique<VQBendWall>(this);
    bendWall_->JikuLink(ejiku_.get());
    bendWall_->Links(wallLinks_.get());
    neda_ = std::make_unique<VQNeda>(this);
    taruki_ = std::make_unique<VQTaruki>(this);
    moya_ = std::make_unique<zel::VQMoya>(this);
}

// ---- file name and changed state ----

void VQdezeDado::FileSet(const std::string& name) {
    // Unlike the plain FileName setter, this also marks the document as changed (-1).
    fileName_ = name;
    modify_ = -1;
}

void VQdezeDado::FileInit() {
    modify_ = 0;
    fileName_.clear();
}

// Only the exact value -1 counts as changed, in the document or in Gene; anything else is reported
// as 0.
int16_t VQdezeDado::AllClassModify() const {
    if (modify_ == -1) return -1;
    if (gene_ && gene_->Modify() == -1) return -1;
    return 0;
}

// Both flags are written because the getter looks at both: clearing one alone could still give -1.
void VQdezeDado::AllClassModify(int16_t value) {
    Modify(value);
    if (gene_) gene_->Modify(value);
}

// There are three outcomes. An existing file is loaded if it is a database, a given name without a
// file changes nothing, and an empty name that leads to no file returns to the default database.
void VQdezeDado::ProjectDataBase(const std::string& name) {
    std::string full = RelPathToFull(name);
    if (FileExists(full)) {
        std::string key, memo;
        try {
            key = FileTypeGet(full, memo);
        } catch (const std::exception&) {
            // A file whose type cannot be read is treated like one of another type: the name and
            // the database in use stay.
            return;
        }
        if (key != "DATABASE") return;
        // The name is kept only when the database could be read whole, so that
        // the project never names a database other than the one in use.
        if (MaterialDatabaseLoad(full)) projectDataBase_ = full;
        // Returns even when the load failed, so a bad file never leads on to the default database.
        return;
    }
    if (!name.empty()) return;  // a file that does not exist: nothing changes
    projectDataBase_.clear();
    std::string defaultFile = Platform::Settings().Get("File", "TmpDataBaseFile", "");
    if (defaultFile.empty()) defaultFile = ProgramFolder() + "/database/sample.vdb";
    VQdatabase* db = MaterialDatabase();
    // Avoids loading the default again when it is already in use. The paths are compared as text
    // without regard to case, so another spelling of the same path still loads.
    if (db && Upper(defaultFile) == Upper(db->FileName())) return;
    MaterialDatabaseLoad(defaultFile);
}

void VQdezeDado::Xbitmap(const std::string& name) {
    // An empty name clears the picture; a name without a file keeps the previous one. The path is
    // tested as given, so a relative one counts from the current directory.
    if (name.empty() || FileExists(name)) xbitmap_ = name;
}

void VQdezeDado::Ybitmap(const std::string& name) {
    if (name.empty() || FileExists(name)) ybitmap_ = name;
}

int16_t VQdezeDado::ColmStressOut() const {
    return static_cast<int16_t>(RoundHalfEven(colmStressOut_));
}

void VQdezeDado::ColmStressOut(float value) {
    // Other values, such as 1.5 or 3, are ignored and the old setting stays. The getter's rounding
    // is therefore only a conversion to integer.
    if (value == 0 || value == 1 || value == 2) colmStressOut_ = value;
}

void VQdezeDado::GirdStressOut(int16_t value) {
    if (value >= 0 && value <= 2) girdStressOut_ = value;
}

int16_t VQdezeDado::StressOut(int16_t index) const {
    if (index < 0 || index > 5) return 0;
    return stressOut_[static_cast<size_t>(index)];
}

void VQdezeDado::StressOut(int16_t index, int16_t value) {
    if (index < 0 || index > 5 || (value != 0 && value != 1)) return;
    stressOut_[static_cast<size_t>(index)] = value;
}

int16_t VQdezeDado::ZaiFuseZuOut() const {
    int16_t type = AppType();
    // The stored option counts only for types 1 and 3. With type 2 and a stored 0 the result is
    // still 1, and the stored value returns when the type changes back. The next two getters
    // follow the same rule.
    return type == 1 || type == 3 ? zaiFuseZuOut_ : 1;
}

int16_t VQdezeDado::ZaiJikuGumiOut() const {
    int16_t type = AppType();
    return type == 1 || type == 3 ? zaiJikuGumiOut_ : 1;
}

int16_t VQdezeDado::ZaiBDOut() const {
    int16_t type = AppType();
    return type == 1 || type == 3 ? zaiBDOut_ : 1;
}

std::string VQdezeDado::LtypeName(int16_t loadCase) const {
    if (loadCase < 1 || loadCase > 4) return "";
    // Cases count from 1 and the array from 0: case 2 reads element 1, the P1 caption.
    return longCaseTitles_[static_cast<size_t>(loadCase - 1)];
}

std::string VQdezeDado::HorizontalCaseTitle(int16_t loadCase) const {
    if (loadCase < 1 || loadCase > 4) return "";
    return horizontalCaseTitles_[static_cast<size_t>(loadCase - 1)];
}

int16_t VQdezeDado::LSPrnOut(int16_t ls, int16_t no) const {
    if (ls < 1 || ls > 2 || no < 0 || no > 4) return 0;
    // The row is no and the column is ls, used without an offset: ls 2 with no 0 reads [0][2],
    // which is 1 in a new document.
    return lsPrnOut_[static_cast<size_t>(no)][static_cast<size_t>(ls)];
}

void VQdezeDado::LSPrnOutSet(int16_t ls, int16_t no, int16_t flag) {
    if (ls < 1 || ls > 2 || no < 0 || no > 4) return;
    lsPrnOut_[static_cast<size_t>(no)][static_cast<size_t>(ls)] = flag;
}

// ---- general items handed to the calculation objects ----

void VQdezeDado::StartKaiToBeams(int16_t startKai) {
    // As in the forwarders below, a value that arrives before the object exists is not kept here
    // for later; it must be handed over again once SetAllClass has run.
    if (gird_) gird_->StartKai(startKai);
}

void VQdezeDado::BetaSizeToFoundation(const std::array<float, 5>& mm) {
    if (kiso_) kiso_->SetBetaSize(mm);
}

void VQdezeDado::BeamSpeciesToColumns(int16_t level, int16_t species) {
    if (colm_) colm_->GirdKaiMaterial(level, species);
}

void VQdezeDado::SnowToLoads(int16_t snowCheck) {
    if (ejuryo_) ejuryo_->SnowWei(snowCheck);
    if (kiso_) kiso_->SnowCheck(snowCheck);
}

void VQdezeDado::SnowZoneCleared() {
    if (rei46_) rei46_->JisinSnow(0);
}

void VQdezeDado::KisoSyubetuToFoundation(int16_t kind) {
    if (kiso_) kiso_->KisoSyubetu(kind);
}

void VQdezeDado::KisoFJibanToFoundation(int16_t index) {
    if (kiso_) kiso_->KisoFJiban(index);
}

void VQdezeDado::KisoFFactorToFoundation(float factor) {
    if (kiso_) kiso_->KisoFFactor(factor);
}

std::optional<float> VQdezeDado::FoundationBaseWidth() const {
    // An empty optional tells a missing foundation object apart from a width of 0.
    if (!kiso_) return std::nullopt;
    return kiso_->BaseWidth();
}

void VQdezeDado::WallSpecSave(std::string& out) {
    if (ejiku_) ejiku_->Save(out);
}

std::optional<std::array<int16_t, 4>> VQdezeDado::WallRanks() const {
    if (!ejiku_) return std::nullopt;
    // Callers rely on the position: E1, E2, wind, snow.
    return std::array<int16_t, 4>{ejiku_->RankE1(), ejiku_->RankE2(), ejiku_->WindRank(),
                                  ejiku_->SnowRank()};
}

void VQdezeDado::HorizonSave(std::string& out) {
    if (horizon_) horizon_->Save(out);
}

int16_t VQdezeDado::MitukeCalcFlag() const { return rei46_ ? rei46_->MitukeCalcFlag() : 0; }

int16_t VQdezeDado::SeismicEpOption() const { return earthP_ ? earthP_->EpHensinValue() : 0; }

// ---- the global document ----

VQdezeDado* Document() { return DocumentRef().get(); }

namespace {

// The checks and the tracing keep what they read of a document; none of it
// may outlive the document.
void ReadsOfForget(const VQdezeDado* doc) {
    if (!doc) return;
    // Comparing the Gene pointer limits the reset to contexts that belong to this document. It has
    // to happen while the document still exists, because Gene() is read from it.
    if (gCheckContext.gene == doc->Gene()) gCheckContext = InputCheckContext{};
    if (gLoadTrace.source.gene == doc->Gene()) gLoadTrace = LoadTraceContext{};
}

}  // namespace

// The reads are forgotten first, while the old document can still be asked for its Gene. While the
// old one ends, Document() already gives null, because reset empties the slot before it deletes.
void DocumentSet(std::unique_ptr<VQdezeDado> document) {
    ReadsOfForget(DocumentRef().get());
    DocumentRef().reset();  // the old one ends before the new one is held
    // A project closed leaves nothing behind (a new one began with its
    // document).
    if (!document) ProjectStateReset();
    DocumentRef() = std::move(document);
    DocumentHooksInstall();
}

// The move leaves the slot null. The check and trace contexts are kept, and setting the document
// back into the empty slot keeps them too, since there is then no old document to forget.
std::unique_ptr<VQdezeDado> DocumentTake() { return std::move(DocumentRef()); }

// Touches neither the global slot nor the project state, so another document may be open
// meanwhile.
void DocumentDiscard(std::unique_ptr<VQdezeDado> document) {
    ReadsOfForget(document.get());
    document.reset();
}

// The hooks that use Document() look it up at each call and hold no pointer, so they stay valid
// when the document is replaced. Without a document they fall back to an empty or zero result, or
// pass null on.
void DocumentHooksInstall() {
    SummaryPrintHook = SummaryChapterPrint;
    OpenProjectFileHook = [] {
        const VQdezeDado* doc = Document();
        return doc ? doc->FileName() : std::string();
    };
    BeamSectionOptionHook = [] {
        const VQdezeDado* doc = Document();
        return doc ? doc->ZaiBDOut() : int16_t{0};
    };
    FinishDamyIndexHook = [](int16_t kind, int16_t finish) {
        VQdezeDado* doc = Document();
        return FinishDamyIndex(kind, finish, doc ? doc->Gene() : nullptr);
    };
    WindDocumentHook = [] {
        VQdezeDado* d = Document();
        if (!d) return WindDocObjects{};
        // These are pointers to objects the document owns. They must not be kept past a
        // replacement of the document or another SetAllClass.
        return WindDocObjects{d->Gene(),      d->Rei46(),     d->Wind(),
                              d->VIVozorud(), d->VQHorizon(), d,
                              d->FileName(),  d->Xbitmap(),   d->Ybitmap()};
    };
    gModelResetHooks.bendWallInit = [] {
        if (VQdezeDado* d = Document(); d && d->BendWall()) d->BendWall()->BendWallInit();
    };
    HorizonDocumentHook = [](ProjectData* owner) {
        // Works from the owner passed in, not from the global slot, so it also serves a document
        // that is not in the slot. A null owner or another kind of ProjectData gives empty
        // objects.
        auto* doc = dynamic_cast<VQdezeDado*>(owner);
        if (!doc) return HorizonDocObjects{};
        return HorizonDocObjects{doc->Gene(),   doc->VIVozorud(), doc->Ejuryo(),
                                 doc->EarthP(), doc->Wind(),      doc->VQHorizon()};
    };
    KisoColumnHook = [](ProjectData* owner) {
        auto* doc = dynamic_cast<VQdezeDado*>(owner);
        zel::VQColm* colm = doc ? doc->VQColm() : nullptr;
        if (!colm) return KisoColumnForces{};
        // Each function captures the bare column pointer, so the set may be used only as long as
        // that column object lives.
        return KisoColumnForces{
            [colm] { colm->start(1); },
            [colm](int16_t code, int16_t storey, int32_t column) {
                return colm->ColmLN(code, storey, column);
            },
            [colm](int16_t code, int16_t storey, int16_t sense, int32_t column, int16_t direction) {
                std::string korW;
                return colm->ColmVN_S(code, storey, sense, column, direction, korW);
            },
            [colm](int16_t kase, int16_t storey, int16_t direction, int32_t column) {
                return colm->ColmVN(kase, storey, direction, column);
            },
            [colm](AxialTable& table) { return colm->ColmPList(2, table, 0); },
            [colm] {
                // Starts the column object itself before asking for the maximum; the lookups above
                // leave that to the caller, through the first function of the set.
                colm->start(1);
                return colm->GetColmMaxN(0);
            }};
    };
}

void CalcObjectNew() {
    // The new document is constructed, and resets the project state, before DocumentSet ends the
    // old one; the destructors of the old objects must therefore leave that state alone.
    // SetAllClass follows only when the document is in the slot, so Document() already finds it
    // while the objects are created.
    DocumentSet(std::make_unique<VQdezeDado>());
    Document()->SetAllClass();
}

std::string VQdezeDado::PlanMoveWarning() const {
    constexpr const char* kWind = "風圧力用ﾃﾞｰﾀ";
    constexpr const char* kGird = "梁個別検討ﾃﾞｰﾀ";
    constexpr const char* kKiso = "基礎個別検討ﾃﾞｰﾀ";
    constexpr const char* kSetAgain = "削除される場合がありますので、必ず再設定してください。\r\n";
    std::string w;
    std::vector<std::string> named;
    // The text in then already ends in CR LF, so an end of CR LF adds the empty line between
    // entries. The name is remembered so that the table loop does not repeat it.
    auto line = [&](const std::string& name, const std::string& then, const char* end) {
        w += name + "が設定されています。\r\n" + then + end;
        named.push_back(name);
    };
    const std::string windThen =
        "風圧力の重心位置が変わることになりますので、必ず再設定してください。\r\n";
    if (Wind() && Wind()->WindDataCount() > 0) line(kWind, windThen, "\r\n");
    if (VQGird() && VQGird()->Count() > 0) line(kGird, kSetAgain, "\r\n");
    // Every other kind of record a move of the members leaves where it
    // was, as the table of placed records lists them: a kind added there
    // is named here too.
    for (const PlacedRecordKind& k : PlacedRecordKinds()) {
        const std::string name(k.name);
        // Foundation records are left for the end, and kinds already named are passed over. The
        // match is by exact text, so a kind renamed in the table but not in the constants above
        // would be listed twice.
        if (name == kKiso || std::find(named.begin(), named.end(), name) != named.end() ||
            k.count(*this) == 0)
            continue;
        // Wind can still come up here when WindDataCount gave 0 but the table counts records; it
        // then gets the wind wording.
        line(name, name == kWind ? windThen : std::string(kSetAgain), "\r\n");
    }
    // Comes last, hence without the empty line that follows the other entries.
    if (Kiso() && !Kiso()->AddDataRecords().empty()) line(kKiso, kSetAgain, "");
    return w;
}

}  // namespace zel
