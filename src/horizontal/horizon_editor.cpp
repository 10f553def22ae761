/*
 * Supplies the generic list editor with what is particular to horizontal-diaphragm specifications:
 * the texts and file types, the cells of a row, the checks on an entry and the access to the
 * lists. Editing takes place in a separate working VQHorizon, filled from records or from a file.
 * The project's own list changes only when ProjectListStore replaces it with the records it is
 * given. Before a write the rows may be sorted, with a question first if project members refer to
 * entries whose position could shift.
 */
#include "horizontal/horizon_editor.h"

#include <algorithm>

#include "common/numrules.h"
#include "horizontal/vqhorizon.h"
#include "model/wooddata.h"
#include "platform/platform.h"
#include "project/project_file.h"

namespace zel {

const SpecEditorKind& HorizonEditorKind() {
    static const SpecEditorKind k{
        SpecListId::kHorizon,
        "水平構面の仕様",
        "水平構面 ﾘｽﾄ",
        kHorizonSection,
        "水平構面仕様",
        "水平構面仕様(*.hor)|*.hor",
        "水平構面仕様保存",
        "水平構面仕様(*.hor)|*.hor",
        "水平構面仕様設定ファイルではありません。",
        "database/sample.hor",
        "サンプル水平構面",
        "水平構面の仕様が登録されていません。",
        "水平構面仕様登録",
        "左のﾌｧｲﾙの水平構面ﾘｽﾄを表示します。編集ください。",
        "ﾌﾟﾛｼﾞｪｸﾄ用の水平構面ﾘｽﾄを表示します。編集ください。",
        "水平構面の仕様",
        kind::kYukaGousei,
        "既存ﾃﾞｰﾀの床剛性の指定仕様が変更されます。",
        true,
        true,
        true,
        false,
        nullptr,
        false,
        {"No", "略称", "区分", "⊿Qa(kN/m)", "水平構面の仕様"},
        {500, 1000, 600, 1200, 3000},
    };
    return k;
}

// The class is held as an index from 0 and shown from 1, so index 0 appears as "1".
std::vector<std::string> HorizonCells(const std::string& name, int kubunIndex,
                                      const std::string& value, const std::string& siyou) {
    return {name, std::to_string(kubunIndex + 1), SigutiNumberText(value), BreaksToMark(siyou)};
}

// Returns the message for the first field that fails, or an empty string when the entry is
// acceptable. The order of the tests decides which message the user sees; a ⊿Qa of zero or less is
// refused.
std::string HorizonEntryRefusal(const std::string& name, int kubunIndex, const std::string& value,
                                const std::string& siyou) {
    if (name.empty()) return "略称は省略できません。";
    if (kubunIndex < 0) return "区分が不適当です。";
    if (siyou.empty()) return "仕様が不適当です。";
    if (Val(value) <= 0) return "⊿Qaが不適当です。";
    return "";
}

HorizonListEditor::HorizonListEditor(VQHorizon* project)
    : SpecListEditor(HorizonEditorKind(), nullptr),
      horizon_(project),
      list_(std::make_unique<VQHorizon>()) {}

HorizonListEditor::~HorizonListEditor() = default;

bool HorizonListEditor::ProjectEditable() const { return horizon_ && horizon_->Count() > 0; }

int16_t HorizonListEditor::WorkCount() const { return list_->Count(); }

// Entries count from 1; an index outside the list gives an empty string.
std::string HorizonListEditor::WorkEntry(int16_t i) const {
    return i >= 1 && i <= list_->Count() ? list_->SiyouList(i) : std::string();
}

void HorizonListEditor::WorkSet(const std::vector<std::string>& records) {
    list_->CountClear();
    for (const std::string& r : records) list_->SiyouListSet(0, r);
}

// The file is read into a fresh list that takes the old one's place only on success, so a failed
// read leaves the working list as it was. Returns -1 for success and 0 for failure.
int16_t HorizonListEditor::WorkRead(const std::string& file) {
    auto fresh = std::make_unique<VQHorizon>();
    std::string name = file;
    if (!fresh->SiyouListRead(name)) return 0;
    std::swap(list_, fresh);
    return -1;
}

std::vector<std::string> HorizonListEditor::ProjectRecords() {
    std::vector<std::string> records;
    if (!horizon_) return records;
    // Empty entries are left out, so a record's place in the result can be lower than its place in
    // the list.
    for (int16_t i = 1; i <= horizon_->Count(); ++i)
        if (std::string e = horizon_->SiyouList(i); !e.empty()) records.push_back(e);
    return records;
}

bool HorizonListEditor::ProjectListStore(const std::vector<std::string>& records) {
    if (!horizon_) return false;
    // The whole list is replaced and the entries are numbered from 1 in the order of the records,
    // which fixes the positions that members refer to.
    horizon_->CountClear();
    for (size_t i = 0; i < records.size(); ++i)
        horizon_->SiyouListSet(static_cast<int16_t>(i + 1), records[i]);
    if (!currentFile.empty()) horizon_->SiyouListFileName(currentFile);
    return true;
}

void HorizonListEditor::SortBeforeWrite(int16_t endType) {
    std::vector<std::vector<std::string>> sorted = rows.rows;
    // The key is compared as text, so "10" comes before "2". Rows with equal keys keep their
    // order, and a row too short to have the key sorts first.
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) {
        return (a.size() > 2 ? a[2] : "") < (b.size() > 2 ? b[2] : "");
    });
    // The sorted copy serves only to see whether the order would change; the real sort is the call
    // at the end.
    if (sorted == rows.rows) return;
    if (endType == 3 && horizon_) {
        // Floor-rigidity members name their list entry by its position.
        bool referred = false;
        for (int16_t n = 1; n <= horizon_->Count() && !referred; ++n)
            referred = VQHorizon::HorizonSiyouUsed(n) != 0;
        // Any answer but Yes leaves the rows in their present order.
        if (referred && MsgBox(std::string(Kind().sortWarning) + "\r\n実行しますか？",
                               kYesNo + kExclamation) != kResYes)
            return;
    }
    SiyouListSort(2);
}

}  // namespace zel
