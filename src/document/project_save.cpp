// Saving a whole project: the general part, the calculation sections and the
// member part, written as one complete file that replaces the target only
// by an atomic rename.
#include <filesystem>

#include "common/apptype.h"
#include "common/file_stamp.h"
#include "common/fileio.h"
#include "common/numrules.h"
#include "common/vqerror.h"
#include "common/vqmylib_files.h"
#include "document/vqdezedado.h"
#include "model/model_store.h"
#include "model/project_members.h"
#include "model/wooddata.h"
#include "platform/ascii_lines.h"
#include "platform/encoding.h"
#include "platform/platform.h"
#include "project/project_file.h"
#include "project/vqgene.h"
#include "walls/vqejiku.h"

namespace zel {

namespace {

// The key of line n (from 1) of the text, as "KEY の"; empty without one.
std::string LineKey(const std::string& text, size_t n) {
    size_t at = 0;
    for (size_t i = 1; i < n && at != std::string::npos; ++i) {
        at = text.find('\n', at);
        if (at != std::string::npos) ++at;
    }
    if (at == std::string::npos) return "";
    const size_t eq = text.find('=', at);
    const size_t eol = text.find('\n', at);
    if (eq == std::string::npos || eq > eol || eq - at > 40) return "";
    const std::string key = Cp932ToUtf8(TrimText(text.substr(at, eq - at))).text;
    return key.empty() ? "" : key + " の";
}

}  // namespace

int16_t VQdezeDado::Save(std::string& fileName, std::string* written) {
    // The save-as step that chooses a name belongs to the main window's file
    // commands; without a name nothing is written.
    if (fileName.empty()) return 2;
    const int16_t zoneOn = gModel.ZoneCalcOn, zone = gModel.CurrentZone;
    gModel.ZoneCalcOn = 0;
    gModel.CurrentZone = 0;
    auto restoreZone = [&] {
        gModel.ZoneCalcOn = zoneOn;
        gModel.CurrentZone = zone;
    };
    auto fail = [&](const std::string& why) {
        MsgBox(fileName + "\r\n" + why, kCritical, "ﾃﾞｰﾀ保存");
        restoreZone();
        return int16_t{0};
    };

    const std::string refused = "保存できない項目があったため、ファイルは書き換えていません。\r\n";
    const uint64_t nonFinite = NonFiniteTexts();
    MemberSort(0, 0);
    std::string text;
    bool complete = gene_ && gene_->SaveText(text);
    if (gene_) gModel.StoreyCount = gene_->Kaisuu();
    complete &= CalcSectionsSaveText(text);
    // A number that is not finite would be written as a text its reader
    // refuses (the member part's own check names its records).
    if (NonFiniteTexts() != nonFinite)
        if (const std::string why = NonFiniteFieldsText(text); !why.empty())
            return fail(refused + why);
    MemberSort(0, 0);
    // The member part is ASCII as a rule, the same bytes in CP932: it is
    // written straight after the converted text before it, and only a part
    // that is not ASCII is converted with the rest.
    Conversion bytes = Utf8ToCp932(text);
    const size_t memberAt = text.size(), memberInBytes = bytes.text.size();
    // The member part is checked as it is written (the check of an ASCII
    // part, below).
    std::string checked;
    size_t recordsAt = 0;
    complete &= MemberDataSaveChecked(bytes.text, ejiku_.get(), checked, &recordsAt);
    if (!complete) return fail("保存できない項目があったため、ファイルは書き換えていません。");
    const size_t memberSize = bytes.text.size() - memberInBytes;
    // The record sections are ASCII as written: the lines before them are
    // looked at.
    const bool asciiMembers =
        IsAsciiText(std::string_view(bytes.text).substr(memberInBytes, recordsAt - memberInBytes));
    if (!asciiMembers) {
        text.append(bytes.text, memberInBytes, memberSize);
        bytes = Utf8ToCp932(text);
    }
    if (!bytes.ok) return fail("文字コードCP932で表せない文字があるため保存できません。");
    // What the reader would refuse must not replace a file it can open.
    if (const size_t n = LongLineNumber(bytes.text))
        return fail(refused + LineTag(n) + LineKey(bytes.text, n) + "行が長すぎます（" +
                    std::to_string(kMaxTextLine) + " バイトまで）。");
    // The member part is ASCII, the same bytes in both encodings: its
    // records are checked on the model instead of being read back.
    const bool ascii =
        asciiMembers || (bytes.text.size() >= memberSize &&
                         bytes.text.compare(bytes.text.size() - memberSize, memberSize, text,
                                            memberAt, memberSize) == 0);
    const std::string why = ascii ? checked : MemberPartLimitCheck(bytes.text);
    if (!why.empty()) return fail(refused + why);

    std::string target = fileName;
    std::error_code ec;
    const std::filesystem::path folder = std::filesystem::path(target).parent_path();
    if (!folder.empty() && !std::filesystem::is_directory(folder, ec)) {
        std::string chosen;
        for (int tries = 0; tries < 2 && chosen.empty(); ++tries)
            chosen = VQmyLib::GetFolder("保存ﾌｫﾙﾀﾞｰを指定ください");
        if (chosen.empty()) {
            restoreZone();
            return 0;
        }
        target =
            (std::filesystem::path(chosen) / std::filesystem::path(target).filename()).string();
    }
    std::string error;
    if (!WriteFileAtomic(target, bytes.text, &error)) return fail(error);
    // What this window wrote there: a later save asks before it overwrites
    // what another writer put in its place.
    FileStampKeep(target, bytes.text);

    fileName = target;
    Modify(0);
    if (target.find("バックアップ") == std::string::npos) fileName_ = target;
    restoreZone();
    if (written) *written = std::move(bytes.text);
    return -1;
}

std::string VQdezeDado::StoredText() {
    const int16_t zoneOn = gModel.ZoneCalcOn, zone = gModel.CurrentZone;
    gModel.ZoneCalcOn = 0;
    gModel.CurrentZone = 0;
    std::string text;
    // A text to look at: the general items' change mark stays.
    const int16_t geneChanged = gene_ ? gene_->Modify() : 0;
    bool complete = gene_ && gene_->SaveText(text);
    if (gene_) gene_->Modify(geneChanged);
    complete &= CalcSectionsSaveText(text);
    complete &= MemberDataSave(text, ejiku_.get());
    gModel.ZoneCalcOn = zoneOn;
    gModel.CurrentZone = zone;
    return complete ? text : std::string();
}

}  // namespace zel
