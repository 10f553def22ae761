#include "materials/vqdatabase.h"

#include <sys/stat.h>

#include <algorithm>
#include <stdexcept>

#include "common/app_folders.h"
#include "common/datatag.h"
#include "common/fileio.h"
#include "common/numrules.h"
#include "common/vqmylib_files.h"
#include "materials/material_text.h"
#include "platform/encoding.h"
#include "platform/platform.h"

namespace zel {

namespace {

// A real database is a few hundred lines; anything near this is not one.
constexpr std::size_t kMaxFileBytes = 32u * 1024u * 1024u;

// A failure inside a read; the read gives false after one message.
struct ReadError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) {
        return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
    });
    return s;
}

void InvalidNameMessage() {
    MsgBox("ﾌｧｲﾙ名が無効です。\r\n名前を変えてください。（Read Only)", kOkOnly);
}

}  // namespace

// --- simple lists -------------------------------------------------------------

std::string SimpleMaterialList::Name(int16_t n) const { return InList(n) ? rows_[n - 1].name : ""; }

bool SimpleMaterialList::SetName(int16_t n, const std::string& name) {
    if (!InList(n)) return false;
    rows_[n - 1].name = name;
    return true;
}

float SimpleMaterialList::Value(int16_t n, int k) const {
    if (!InList(n) || k >= fields_) return 0.0f;
    const Row& r = rows_[n - 1];
    if ((flags_ & kZeroForDeleted) && r.name.empty()) return 0.0f;
    return k == 1 ? r.v1 : r.v2;
}

bool SimpleMaterialList::SetValue(int16_t n, int k, float value) {
    if (!InList(n) || k >= fields_) return false;
    (k == 1 ? rows_[n - 1].v1 : rows_[n - 1].v2) = value;
    return true;
}

bool SimpleMaterialList::DataCheck(const std::string& text,
                                   std::vector<std::string>* fields) const {
    if (text.empty()) return false;
    auto f = mat::SplitComma(text);
    if (static_cast<int>(f.size()) != fields_) return false;
    if (flags_ & kUniqueName) {
        for (const Row& r : rows_) {
            if (r.name == text) return false;
        }
    }
    if (fields) *fields = std::move(f);
    return true;
}

RowAddResult SimpleMaterialList::Add(const std::string& text) {
    std::vector<std::string> f;
    if (!DataCheck(text, &f)) return RowAddResult::kRefused;
    if (Count() >= mat::kMaxRows) return RowAddResult::kError;
    Row r;
    r.name = f[0];
    float* values[2] = {&r.v1, &r.v2};
    for (int k = 1; k < fields_; ++k) {
        if (flags_ & kStrictValue) {
            const auto v = mat::StrictSingle(f[k]);
            if (!v) return RowAddResult::kError;
            *values[k - 1] = *v;
        } else {
            *values[k - 1] = mat::LeadingSingle(f[k]);
        }
    }
    rows_.push_back(std::move(r));
    return RowAddResult::kAdded;
}

bool SimpleMaterialList::Del(int16_t n) {
    if (!InList(n)) return false;
    rows_[n - 1].name.clear();
    return true;
}

void SimpleMaterialList::ReSet(const std::vector<std::string>& texts) {
    rows_.clear();
    for (const auto& t : texts) Add(t);
}

std::string SimpleMaterialList::List(int16_t n) const {
    if (!InList(n) || rows_[n - 1].name.empty()) return "";
    const Row& r = rows_[n - 1];
    std::string out = r.name;
    if (fields_ >= 2) out += "," + ShortestText(r.v1);
    if (fields_ >= 3) out += "," + ShortestText(r.v2);
    return out;
}

void SimpleMaterialList::ReFresh() {
    std::erase_if(rows_, [](const Row& r) { return r.name.empty(); });
}

void SimpleMaterialList::Save(const std::string& key, std::string& out) {
    ReFresh();
    for (int16_t n = 1; n <= Count(); ++n) mat::AppendRow(out, key, n == 1, List(n));
}

// --- the database -------------------------------------------------------------

VQdatabase::VQdatabase() : ezone_(std::make_unique<VQEZone>()) { d_.wall.SetClsKeyName("WALL"); }

void VQdatabase::SetFileName(const std::string& path) {
    std::string chosen = path;
    if (!VQmyLib::ExistFile(chosen, false)) {
        chosen = DefaultDatabaseFile();
        if (!VQmyLib::ExistFile(chosen, false)) return;
    }
    // A file whose first two lines cannot be read is not taken either.
    try {
        std::string memo;
        if (FileTypeGet(chosen, memo) != "DATABASE") return;
    } catch (const std::exception&) {
        return;
    }
    fileName_ = chosen;
}

void VQdatabase::ResetForRead(Data& d) {
    d.concrete.ReSet({});
    d.bar.ReSet({});
    d.kisoName.ReSet({});
    d.kisoF.ReSet({});
    d.note.ReSet({});
    d.fgBar.ReSet({});
    d.baseBar.ReSet({});
    d.designers.clear();
    d.office.clear();
    d.menzai.KeepRowZero();
    d.neda.KeepRowZero();
    d.hiuti.KeepRowZero();
    d.wood.WoodCountClear();
    d.roof.CountClear();
    d.flor.CountClear();
    d.balc.CountClear();
    d.wall.CountClear();
    d.inWall.CountClear();
    d.ceiling.CountClear();
    d.ll.CountClear();
}

void VQdatabase::DataLineRead(const std::string& line, Data& d) {
    const auto eq = line.find('=');
    if (eq == std::string::npos) return;
    const std::string key = mat::Trim(line.substr(0, eq));
    if (!key.empty()) d.currentKey = key;
    const auto valueStart = line.find_first_not_of(' ', eq + 1);
    const std::string value = valueStart == std::string::npos ? "" : line.substr(valueStart);
    const std::string& k = d.currentKey;

    auto added = [&k](RowAddResult r) {
        if (r == RowAddResult::kError) throw ReadError(k);
    };
    auto fullCheck = [&k](int count) {
        if (count >= mat::kMaxRows) throw ReadError(k);
    };

    if (k == "ZONE") {
        const auto f = mat::SplitComma(value);
        d.co = mat::LeadingSingle(f[0]);
        d.windLn = f.size() > 1 ? mat::LeadingSingle(f[1]) : 0.0f;
    } else if (k == "ROOF") {
        added(d.roof.AddRow(value));
    } else if (k == "FLOR") {
        added(d.flor.AddRow(value));
    } else if (k == "BALC") {
        added(d.balc.AddRow(value));
    } else if (k == "WALL") {
        added(d.wall.AddRow(value));
    } else if (k == "INWALL") {
        added(d.inWall.AddRow(value));
    } else if (k == "CEILING") {
        added(d.ceiling.AddRow(value));
    } else if (k == "LL") {
        added(d.ll.LLAdd(value));
    } else if (k == "CONCRETE") {
        added(d.concrete.Add(value));
    } else if (k == "STEELBAR") {
        added(d.bar.Add(value));
    } else if (k == "KISONAME") {
        added(d.kisoName.Add(value));
    } else if (k == "KISOF") {
        added(d.kisoF.Add(value));
    } else if (k == "NOTE") {
        added(d.note.Add(value));
    } else if (k == "FGBAR") {
        added(d.fgBar.Add(value));
    } else if (k == "BASEBAR") {
        added(d.baseBar.Add(value));
    } else if (k == "WOODNAME") {
        if (d.wood.WoodDataCheck(value)) fullCheck(d.wood.WoodCount());
        d.wood.WoodAdd(value);
    } else if (k == "WOODBUI") {
        if (d.wood.WoodBuiDataCheck(value)) fullCheck(d.wood.WoodBuiCount());
        d.wood.WoodBuiAdd(value);
    } else if (k == "MEMO") {
        d.memo = value;
    } else if (k == "VQGIRDDELTA") {
        VQdatabase::LetDeltaInto(d.delta, value);
    } else if (k == "MENZAIDATA" || k == "NEDATARUKIDATA" || k == "HIUTIDATA") {
        const auto c1 = value.find(',');
        const auto c2 = c1 == std::string::npos ? c1 : value.find(',', c1 + 1);
        if (c2 == std::string::npos) return;
        const double idx = RoundHalfEven(Val(value.substr(0, c1)));
        if (!(idx >= -2147483648.0 && idx <= 2147483647.0)) throw ReadError(k);
        ConnectionTable& t = k == "MENZAIDATA"       ? d.menzai
                             : k == "NEDATARUKIDATA" ? d.neda
                                                     : d.hiuti;
        const auto status = t.ReadRow(static_cast<int32_t>(idx), value.substr(c1 + 1, c2 - c1 - 1),
                                      value.substr(c2 + 1));
        if (status == ValueTextStatus::kNotNumber || status == ValueTextStatus::kFull) {
            throw ReadError(k);
        }
    } else if (k == "DESIGNER") {
        if (value.empty() ||
            std::find(d.designers.begin(), d.designers.end(), value) != d.designers.end()) {
            return;
        }
        fullCheck(static_cast<int>(d.designers.size()));
        d.designers.push_back(value);
    } else if (k == "OFFICE") {
        if (!value.empty()) d.office.assign(1, value);
    }
}

void VQdatabase::ReadLines(const std::vector<std::string>& lines, Data& d) {
    for (const auto& line : lines) DataLineRead(line, d);
}

bool VQdatabase::Read() {
    if (!VQmyLib::ExistFile(fileName_, false)) return false;
    Data next = d_;
    ResetForRead(next);
    bool ok = false;
    try {
        std::string bytes;
        std::vector<std::string> raw;
        if (ReadFileAll(fileName_, bytes, nullptr, kMaxFileBytes)) {
            // Every line the program writes ends with CR LF: a file that
            // stops inside a line was cut short, and its last row with it.
            if (!bytes.empty() && bytes.back() != '\n' && bytes.back() != '\r')
                throw ReadError("cut");
            if (LongLineNumber(bytes)) throw ReadError("line");
            SplitLines(bytes, raw);
            std::vector<std::string> lines;
            lines.reserve(raw.size());
            for (const auto& r : raw) {
                Conversion c = Cp932ToUtf8(r);
                if (!c.ok) throw ReadError("encoding");
                lines.push_back(std::move(c.text));
            }
            // Only a file tagged as a database is read as one.
            if (lines.size() >= 2) {
                const auto eq = lines[0].find('=');
                const std::string tag = mat::Trim(lines[0].substr(0, eq));
                if (Lower(tag) == "database") {
                    ReadLines(lines, next);
                    ok = true;
                }
            }
        }
    } catch (const std::exception&) {
        ok = false;
    }
    if (!ok) {
        MsgBox("ﾃﾞｰﾀﾍﾞｰｽﾌｧｲﾙの読み込みに失敗しました。\r\n" + fileName_, kOkOnly);
        return false;
    }
    d_ = std::move(next);
    readFlag_ = -1;
    modify_ = 0;
    OwnedModifyClear();
    return true;
}

void VQdatabase::OwnedModifyClear() {
    d_.wood.ModifyClear();
    d_.roof.ModifyClear();
    d_.flor.ModifyClear();
    d_.balc.ModifyClear();
    d_.wall.ModifyClear();
    d_.inWall.ModifyClear();
    d_.ceiling.ModifyClear();
    d_.ll.ModifyClear();
}

int16_t VQdatabase::Modify() {
    if (!modify_) {
        if (d_.wood.Modify() || d_.roof.Modify() || d_.flor.Modify() || d_.balc.Modify() ||
            d_.wall.Modify() || d_.inWall.Modify() || d_.ceiling.Modify() || d_.ll.Modify()) {
            modify_ = -1;
        }
    }
    return modify_;
}

void VQdatabase::ReFresh() {
    d_.bar.ReFresh();
    d_.baseBar.ReFresh();
    d_.concrete.ReFresh();
    d_.fgBar.ReFresh();
    d_.kisoName.ReFresh();
    d_.kisoF.ReFresh();
    d_.note.ReFresh();
}

std::string VQdatabase::FileText() {
    std::string out = "Database = Database\r\n";
    out += "MEMO = " + d_.memo + "\r\n";
    d_.roof.Save(out);
    d_.flor.Save(out);
    d_.balc.Save(out);
    d_.wall.Save(out);
    d_.inWall.Save(out);
    d_.ceiling.Save(out);
    d_.ll.Save(out);
    d_.note.Save("NOTE", out);
    d_.kisoName.Save("KISONAME", out);
    d_.kisoF.Save("KISOF", out);
    d_.concrete.Save("CONCRETE", out);
    d_.bar.Save("STEELBAR", out);
    d_.wood.Save(out);
    d_.fgBar.Save("FGBAR", out);
    d_.baseBar.Save("BASEBAR", out);
    mat::AppendRow(out, "VQGIRDDELTA", true, GetDeltaValue());
    d_.menzai.Save("MENZAIDATA", out);
    d_.neda.Save("NEDATARUKIDATA", out);
    d_.hiuti.Save("HIUTIDATA", out);
    OfficeSave(out);
    DesignersSave(out);
    return out;
}

bool VQdatabase::Save(std::string& target) {
    ReFresh();
    const std::string workFile =
        WorkFolder.empty() ? "" : VQmyLib::MkFullPathName(WorkFolder, "database.100");
    if (target.empty()) target = fileName_;
    const Conversion bytes = Utf8ToCp932(FileText());
    if (!bytes.ok) {
        MsgBox("ﾃﾞｰﾀﾍﾞｰｽﾌｧｲﾙの保存に失敗しました。\r\n" + target +
                   "\r\nｼﾌﾄJISで表せない文字が含まれています。",
               kOkOnly);
        return false;
    }
    if (target.empty()) {
        InvalidNameMessage();
        return false;
    }
    struct stat st {};
    if (stat(target.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
        MsgBox("ﾃﾞｰﾀﾍﾞｰｽﾌｧｲﾙの保存に失敗しました。\r\n" + target + " はフォルダーです。", kOkOnly);
        return false;
    }
    // Told in the database's own words, before the work copy is written.
    if (ReadOnlyFile(target)) {
        MsgBox("ﾌｧｲﾙ名が無効です。\r\n名前を変えてください。（Read Only)\r\n" + target, kOkOnly);
        return false;
    }
    std::string error;
    if (!workFile.empty() && !WriteFileAtomic(workFile, bytes.text, &error)) {
        // Not the target's fault: say which folder refused the work copy.
        MsgBox("ﾃﾞｰﾀﾍﾞｰｽﾌｧｲﾙの保存に失敗しました。\r\n作業ﾌｫﾙﾀﾞｰ " + WorkFolder +
                   " に書き込めません。\r\n" + error,
               kOkOnly);
        return false;
    }
    if (!WriteFileAtomic(target, bytes.text, &error)) {
        MsgBox("ﾃﾞｰﾀﾍﾞｰｽﾌｧｲﾙの保存に失敗しました。\r\n" + error, kOkOnly);
        return false;
    }
    modify_ = 0;
    OwnedModifyClear();
    return true;
}

void VQdatabase::Release() {
    if (!Modify()) return;
    if (MsgBox("変更を保存しますか？", kYesNo + kInformation, "データベース") == kResYes) {
        std::string target;
        Save(target);
    }
}

int16_t VQdatabase::IsFinish(int16_t kind, const std::string& name) {
    switch (kind) {
        case 1:
            return d_.roof.IsFinish(name);
        case 2:
            return d_.flor.IsFinish(name);
        case 3:
            return d_.balc.IsFinish(name);
        case 4:
            return d_.wall.IsFinish(name);
        case 5:
            return d_.inWall.IsFinish(name);
        case 6:
            return d_.ceiling.IsFinish(name);
        default:
            return 0;
    }
}

bool VQdatabase::FinishDataCheck(int16_t kind, const std::string& text) {
    switch (kind) {
        case 1:
            return d_.roof.DataCheck(text);
        case 2:
            return d_.flor.DataCheck(text);
        case 3:
            return d_.balc.DataCheck(text);
        case 4:
            return d_.wall.DataCheck(text);
        case 5:
            return d_.inWall.DataCheck(text);
        case 6:
            return d_.ceiling.DataCheck(text);
        default:
            return false;
    }
}

std::string VQdatabase::GetDeltaValue() const {
    std::string out;
    for (int k = 0; k < DeflectionLimitSet::kCount; ++k) {
        if (k) out += ',';
        out += std::to_string(d_.delta.n[k]);
    }
    return out;
}

void VQdatabase::LetDeltaInto(DeflectionLimitSet& delta, const std::string& text) {
    const auto f = mat::SplitComma(text);
    for (int k = 0; k < DeflectionLimitSet::kCount && k < static_cast<int>(f.size()); ++k) {
        if (!IsNumeric(f[k])) continue;
        const double v = RoundHalfEven(Val(f[k]));
        if (v < -32768.0 || v > 32767.0) continue;
        delta.n[k] = static_cast<int16_t>(v);
    }
}

int16_t VQdatabase::LetDeltaValue(const std::string& text) {
    LetDeltaInto(d_.delta, text);
    return 0;
}

// --- connection data, designers, office --------------------------------------

std::string VQdatabase::MemzaiName(int16_t n) const {
    const std::string name = d_.menzai.Name(n);
    const auto m = name.find("m ");
    return m == std::string::npos ? name : name.substr(0, m + 2);
}

std::string VQdatabase::MemzaiKugi(int16_t n) const {
    const std::string name = d_.menzai.Name(n);
    const auto m = name.find("m ");
    return m == std::string::npos ? "" : mat::Trim(name.substr(m + 2));
}

std::string VQdatabase::Designer(int16_t n) const {
    return n >= 1 && n <= DesignersCount() ? d_.designers[n - 1] : "";
}

void VQdatabase::SetDesigner(int16_t n, const std::string& record) {
    if (n < 1) return;
    if (n > DesignersCount()) {
        DesignersAdd(record);
        return;
    }
    d_.designers[n - 1] = record;
    modify_ = -1;
}

int16_t VQdatabase::DesignersAdd(const std::string& record) {
    if (record.empty() || DesignersCount() >= mat::kMaxRows) return 0;
    if (std::find(d_.designers.begin(), d_.designers.end(), record) != d_.designers.end()) return 0;
    d_.designers.push_back(record);
    modify_ = -1;
    return DesignersCount();
}

int16_t VQdatabase::DesignersDel(const std::string& text) {
    if (d_.designers.size() == 1) {
        d_.designers.clear();
        modify_ = -1;
        return 0;
    }
    const std::string wanted = Lower(text);
    // A record of exactly that name goes first, so that "ABC" never takes
    // "ABCD" listed before it; otherwise the first record holding the text.
    auto it = std::find_if(d_.designers.begin(), d_.designers.end(), [&](const std::string& r) {
        return Lower(r.substr(0, r.find(','))) == wanted;
    });
    if (it == d_.designers.end()) {
        it = std::find_if(d_.designers.begin(), d_.designers.end(), [&](const std::string& r) {
            return Lower(r).find(wanted) != std::string::npos;
        });
    }
    if (it != d_.designers.end()) {
        d_.designers.erase(it);
        modify_ = -1;
    }
    return DesignersCount();
}

int16_t VQdatabase::DesignerRemove(int16_t n) {
    if (n >= 1 && n <= DesignersCount()) {
        d_.designers.erase(d_.designers.begin() + (n - 1));
        modify_ = -1;
    }
    return DesignersCount();
}

bool VQdatabase::DesignersSave(std::string& out) const {
    if (d_.designers.empty()) {
        mat::AppendRow(out, "DESIGNER", true, "");
        return true;
    }
    for (std::size_t i = 0; i < d_.designers.size(); ++i) {
        mat::AppendRow(out, "DESIGNER", i == 0, d_.designers[i]);
    }
    return true;
}

std::string VQdatabase::Office(int16_t n) const {
    return n >= 1 && n <= OfficeCount() ? d_.office[n - 1] : "";
}

void VQdatabase::SetOffice(int16_t, const std::string& record) { OfficeAdd(record); }

std::string VQdatabase::OfficeName() const {
    if (d_.office.empty()) return "";
    const auto comma = d_.office[0].find(',');
    return comma == std::string::npos ? "" : d_.office[0].substr(0, comma);
}

int16_t VQdatabase::OfficeAdd(const std::string& record) {
    if (record.empty()) return 0;
    d_.office.assign(1, record);
    modify_ = -1;
    return 1;
}

int16_t VQdatabase::OfficeDel(const std::string&) {
    if (d_.office.size() == 1) {
        d_.office[0].clear();
        modify_ = -1;
    }
    return OfficeCount();
}

bool VQdatabase::OfficeSave(std::string& out) const {
    mat::AppendRow(out, "OFFICE", true, d_.office.empty() ? "" : d_.office[0]);
    return true;
}

// --- the global instance --------------------------------------------------------

namespace {
std::unique_ptr<VQdatabase> gDatabase;
}

VQdatabase* MaterialDatabase() { return gDatabase.get(); }

void MaterialDatabaseSet(std::unique_ptr<VQdatabase> db) {
    if (gDatabase) gDatabase->Release();
    gDatabase = std::move(db);
}

bool MaterialDatabaseLoad(const std::string& path) {
    auto db = std::make_unique<VQdatabase>();
    db->SetFileName(path);
    if (db->FileName().empty() || !db->Read()) return false;
    MaterialDatabaseSet(std::move(db));
    return true;
}

void MaterialDatabaseReset() { gDatabase.reset(); }

}  // namespace zel
