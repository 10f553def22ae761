#include "materials/database_editor.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <exception>

#include "common/app_folders.h"
#include "common/datatag.h"
#include "common/numrules.h"
#include "common/vqmylib_text.h"
#include "materials/vqdatabase.h"
#include "platform/platform.h"

namespace zel {

namespace {

constexpr const char* kSection = "DATABASE";

std::vector<std::string> SplitAt(const std::string& text, char separator) {
    std::vector<std::string> out;
    size_t pos = 0;
    while (true) {
        const size_t at = text.find(separator, pos);
        out.push_back(text.substr(pos, at == std::string::npos ? std::string::npos : at - pos));
        if (at == std::string::npos) break;
        pos = at + 1;
    }
    return out;
}

std::vector<std::string> SplitLinesKeepEmpty(const std::string& text) {
    std::vector<std::string> lines;
    std::string cur;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(cur);
            cur.clear();
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            cur += c;
        }
    }
    lines.push_back(cur);
    return lines;
}

std::string RightTrim(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

ListRows RowsOf(const std::vector<std::vector<std::string>>& fields, int firstNumber = 1) {
    ListRows rows;
    int n = firstNumber;
    for (const auto& f : fields) {
        std::vector<std::string> row{std::to_string(n++)};
        row.insert(row.end(), f.begin(), f.end());
        rows.rows.push_back(std::move(row));
    }
    return rows;
}

// Columns of row 1: every row is joined over as many.
size_t FirstRowColumns(const ListRows& rows) {
    return rows.rows.empty() || rows.rows[0].empty() ? 0 : rows.rows[0].size() - 1;
}

std::vector<std::string> JoinedRows(const ListRows& rows) {
    std::vector<std::string> texts;
    const size_t k = FirstRowColumns(rows);
    for (const auto& row : rows.rows) texts.push_back(JoinColumns(row, k));
    return texts;
}

template <class NameFn, class ValueFn>
std::vector<std::vector<std::string>> SimpleRows(int16_t count, NameFn name, int values,
                                                 ValueFn value) {
    std::vector<std::vector<std::string>> out;
    for (int16_t i = 1; i <= count; ++i) {
        std::vector<std::string> f{name(i)};
        for (int k = 1; k <= values; ++k) f.push_back(ShortestText(value(i, k)));
        out.push_back(std::move(f));
    }
    return out;
}

std::vector<std::vector<std::string>> ConnectionRows(const ConnectionTable& t) {
    std::vector<std::vector<std::string>> out;
    for (int16_t r = 0; r <= t.LastIndex(); ++r) {
        std::vector<std::string> f{t.Name(r)};
        for (auto& v : SplitAt(t.Data(r), ',')) f.push_back(std::move(v));
        out.push_back(std::move(f));
    }
    return out;
}

void ConnectionCommit(const ListRows& rows, std::vector<std::string>& names,
                      std::vector<std::string>& values) {
    const size_t k = FirstRowColumns(rows);
    for (const auto& row : rows.rows) {
        names.push_back(row.size() > 1 ? row[1] : "");
        std::string text;
        for (size_t c = 2; c <= k; ++c) {
            if (c > 2) text += ",";
            if (c < row.size()) text += row[c];
        }
        values.push_back(std::move(text));
    }
}

}  // namespace

std::string MemoToStore(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            out += kLineBreakMark;
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            out += c;
        }
    }
    return out;
}

std::string MemoFromStore(const std::string& text, const std::string& lineBreak) {
    std::string out;
    for (char c : text) {
        if (c == kLineBreakMark[0]) {
            out += lineBreak;
        } else {
            out += c;
        }
    }
    return out;
}

std::string AlignNoteColumns(const std::string& text, const std::string& separator, int width,
                             const std::string& lineBreak) {
    if (separator.empty()) return text;
    std::string out;
    std::vector<std::string> lines = SplitLinesKeepEmpty(text);
    // A break at the very end opens no line of its own.
    if (!lines.empty() && lines.back().empty()) lines.pop_back();
    for (const std::string& line : lines) {
        // Breaks go between lines only: empty lines at the top disappear.
        if (!out.empty()) out += lineBreak;
        const size_t at = line.find(separator);
        if (at == std::string::npos) {
            out += line;
            continue;
        }
        out += VQmyLib::ChrFormat(RightTrim(line.substr(0, at)), width, 0) + line.substr(at);
    }
    return out;
}

namespace {

// The Count value of the store, which may have been edited by hand: a
// number, at most the largest list, else 0.
int StoredCount(const std::string& text) {
    if (!IsNumeric(text)) return 0;
    const double n = Val(text);
    return n >= 1 ? static_cast<int>(std::min(n, static_cast<double>(INT16_MAX))) : 0;
}

}  // namespace

std::vector<RegisteredDatabase> RegisteredListLoad() {
    SettingsStore& s = Platform::Settings();
    std::vector<RegisteredDatabase> rows;
    const int count = StoredCount(s.Get(kSection, "Count", ""));
    for (int n = 1; n <= std::min(count, static_cast<int>(INT16_MAX)); ++n) {
        // Full paths on screen; the store keeps the program folder's files
        // as "..\".
        rows.push_back({RelPathToFull(s.Get(kSection, "File" + std::to_string(n), "")),
                        s.Get(kSection, "Memo" + std::to_string(n), "")});
    }
    if (count <= 0) rows.push_back({DefaultDatabaseFile(), "ｻﾝﾌﾟﾙﾃﾞｰﾀﾍﾞｰｽ"});
    return rows;
}

int RegisteredListStore(const std::vector<RegisteredDatabase>& rows) {
    SettingsStore& s = Platform::Settings();
    // Errors of the store are skipped one by one.
    auto attempt = [](auto&& fn) {
        try {
            fn();
        } catch (const std::exception&) {
        }
    };
    const int old = StoredCount(s.Get(kSection, "Count", "0"));
    for (int n = 1; n <= std::min(old, static_cast<int>(INT16_MAX)); ++n) {
        attempt([&] { s.DeleteKey(kSection, "File" + std::to_string(n)); });
        attempt([&] { s.DeleteKey(kSection, "Memo" + std::to_string(n)); });
    }
    attempt([&] { s.DeleteKey(kSection, "Count"); });
    attempt([&] { s.DeleteSection(kSection); });
    int k = 0;
    for (const auto& row : rows) {
        if (row.file.empty()) continue;
        ++k;
        attempt([&] { s.Save(kSection, "File" + std::to_string(k), FullPathToRel(row.file)); });
        attempt([&] { s.Save(kSection, "Memo" + std::to_string(k), MemoToStore(row.memo)); });
    }
    if (k > 0) {
        attempt([&] { s.Save(kSection, "Count", std::to_string(k)); });
        MsgBox(std::to_string(k) + "個のﾌｧｲﾙを登録しました。");
    } else {
        MsgBox("登録を削除しました。");
    }
    return k;
}

int GridOfTab(int tab) {
    if (tab >= 1 && tab <= 8) return tab;
    if (tab >= 11 && tab <= 13) return tab - 2;
    return 0;
}

int TabOfGrid(int grid) {
    if (grid >= 1 && grid <= 8) return grid;
    if (grid >= 9 && grid <= 11) return grid + 2;
    return 0;
}

int GridColumnCount(int grid) {
    switch (grid) {
        case 1:
        case 2:
        case 9:
        case 10:
            return 7;
        case 11:
            return 6;
        case 3:
            return 4;
        case 7:
        case 8:
            return 3;
        case 4:
        case 5:
        case 6:
            return 2;
        default:
            return 0;
    }
}

std::string JoinColumns(const std::vector<std::string>& row, size_t k) {
    std::string out;
    for (size_t c = 1; c <= k; ++c) {
        if (c > 1) out += ",";
        if (c < row.size()) out += row[c];
    }
    return out;
}

ListRows TabGridRows(VQdatabase& db, int grid) {
    switch (grid) {
        case 1: {
            std::vector<std::vector<std::string>> f;
            for (int16_t i = 1; i <= db.Wood().WoodCount(); ++i)
                f.push_back(SplitAt(db.Wood().Wood(i), '\t'));
            return RowsOf(f);
        }
        case 3: {
            std::vector<std::vector<std::string>> f;
            for (int16_t i = 1; i <= db.LL().LLCount(); ++i)
                f.push_back(SplitAt(db.LL().LLList(i), ','));
            return RowsOf(f);
        }
        case 4:
            return RowsOf(SimpleRows(
                db.KisoFCount(), [&](int16_t i) { return db.KisoFName(i); }, 1,
                [&](int16_t i, int) { return db.KisoFValue(i); }));
        case 5:
            return RowsOf(SimpleRows(
                db.ConcreteCount(), [&](int16_t i) { return db.ConcreteName(i); }, 1,
                [&](int16_t i, int) { return db.ConcreteValue(i); }));
        case 6:
            return RowsOf(SimpleRows(
                db.BarCount(), [&](int16_t i) { return db.BarName(i); }, 1,
                [&](int16_t i, int) { return db.BarValue(i); }));
        case 7:
            return RowsOf(SimpleRows(
                db.BaseBarCount(), [&](int16_t i) { return db.BaseBarName(i); }, 2,
                [&](int16_t i, int k) { return k == 1 ? db.BaseBarArea(i) : db.BaseBarF(i); }));
        case 8:
            return RowsOf(SimpleRows(
                db.FGBarCount(), [&](int16_t i) { return db.FGBarName(i); }, 2,
                [&](int16_t i, int k) { return k == 1 ? db.FGBarArea(i) : db.FGBarF(i); }));
        case 9:
            return RowsOf(ConnectionRows(db.MenzaiTable()));
        case 10:
            return RowsOf(ConnectionRows(db.NedaTable()));
        case 11:
            return RowsOf(ConnectionRows(db.HiutiTable()));
        default:
            return {};
    }
}

void GridCommit(VQdatabase& db, int grid, const ListRows& rows) {
    if (grid >= 9 && grid <= 11) {
        std::vector<std::string> names, values;
        ConnectionCommit(rows, names, values);
        if (grid == 9) db.MenzaiReSet(names, values);
        if (grid == 10) db.NedaReSet(names, values);
        if (grid == 11) db.HiutiReSet(names, values);
        return;
    }
    const std::vector<std::string> texts = JoinedRows(rows);
    switch (grid) {
        case 1:
            db.Wood().WoodReSet(texts);
            db.SetModify(-1);
            break;
        case 3:
            db.LL().LLReSet(texts);
            db.SetModify(-1);
            break;
        case 4:
            db.KisoFReSet(texts);
            break;
        case 5:
            db.ConcreteReSet(texts);
            break;
        case 6:
            db.BarReSet(texts);
            break;
        case 7:
            db.BaseBarReSet(texts);
            break;
        case 8:
            db.FGBarReSet(texts);
            break;
        default:
            break;
    }
}

FinishList* FinishListOf(VQdatabase& db, int16_t kind) {
    switch (kind) {
        case 1:
            return &db.FinishRoof();
        case 2:
            return &db.FinishFlor();
        case 3:
            return &db.FinishBalc();
        case 4:
            return &db.FinishWall();
        case 5:
            return &db.FinishInWall();
        case 6:
            return &db.FinishCeiling();
        default:
            return nullptr;
    }
}

int FinishFieldCount(int16_t kind) {
    if (kind == 4 || kind == 5) return 4;
    if (kind == 6) return 1;
    return 7;
}

int FinishRecordFieldCount(int16_t kind) {
    if (kind == 4 || kind == 5) return 5;
    if (kind == 6) return 3;
    return 7;
}

ListRows FinishGridRows(VQdatabase& db, int16_t kind) {
    FinishList* list = FinishListOf(db, kind);
    std::vector<std::vector<std::string>> f;
    const int fields = FinishRecordFieldCount(kind);
    const int16_t count = list ? list->Count() : 0;
    for (int16_t i = 1; i <= std::max<int16_t>(count, 1); ++i) {
        std::vector<std::string> all = SplitAt(i <= count ? list->ListString(i) : "", ',');
        all.resize(static_cast<size_t>(fields));
        f.push_back(std::move(all));
    }
    return RowsOf(f);
}

std::vector<std::string> FinishRowTexts(int16_t kind, const ListRows& rows) {
    // The fields the grid does not show are written back as read, so that
    // editing a wall or a ceiling keeps its kind and note.
    const size_t k = static_cast<size_t>(FinishRecordFieldCount(kind));
    std::vector<std::string> texts;
    for (std::vector<std::string> row : rows.rows) {
        row.resize(k + 1);
        if ((kind == 4 || kind == 5) && row[5].find_first_not_of(" ") == std::string::npos)
            row[5] = "0";
        texts.push_back(JoinColumns(row, k));
    }
    return texts;
}

void FinishCommit(VQdatabase& db, int16_t kind, const ListRows& rows) {
    FinishList* list = FinishListOf(db, kind);
    if (!list) return;
    list->DataReSet(FinishRowTexts(kind, rows));
    db.SetModify(-1);
}

bool DeflectionCommit(VQdatabase& db, const std::array<std::string, 12>& boxes) {
    std::array<int16_t, 12> values{};
    for (size_t k = 0; k < boxes.size(); ++k) {
        const std::string& t = boxes[k];
        if (!IsNumeric(t)) return false;
        const double v = RoundHalfEven(std::strtod(t.c_str(), nullptr));
        if (!std::isfinite(v) || v < INT16_MIN || v > INT16_MAX) return false;
        values[k] = static_cast<int16_t>(v);
    }
    db.SetModify(-1);
    for (size_t k = 0; k < values.size(); ++k) db.SetDelta(static_cast<int>(k), values[k]);
    return true;
}

}  // namespace zel
