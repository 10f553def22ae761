/*
 * Takes chosen keys of a settings or project file into the general items of the open project. Each
 * public reader passes a small function to ReadThen, which finds the general items, has
 * KeyLinesRead turn the whole file into key and value pairs, and only then lets the function pick
 * its own keys. A file that cannot be read or converted thus changes nothing. Finish and wood rows
 * are added to those present, while the notes are replaced. IniAddRead runs the four readers one
 * after another on one file, and each reads it anew.
 */
#include "document/partial_read.h"

#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "common/apptype.h"
#include "common/datatag.h"
#include "common/fileio.h"
#include "common/progfolder.h"
#include "common/vqmylib_files.h"
#include "document/vqdezedado.h"
#include "model/file_keys.h"
#include "platform/encoding.h"
#include "platform/platform.h"
#include "project/vqgene.h"

namespace zel {

namespace {

// Settings and project files are small; anything far larger is not one.
constexpr std::size_t kMaxSettingsBytes = 64u * 1024u * 1024u;

using KeyLines = std::vector<std::pair<std::string, std::string>>;

// Cuts blanks and tabs only, at both ends; a text of nothing else gives "".
std::string TrimBlanks(const std::string& s) {
    size_t b = 0, e = s.size();
    while (b < e && (s[b] == ' ' || s[b] == '\t')) ++b;
    while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t')) --e;
    return s.substr(b, e - b);
}

// The key lines of the file: a line without "=" is skipped, an empty key
// continues the last key, the value keeps its trailing blanks.
bool KeyLinesRead(const std::string& path, KeyLines& out, std::string* error) {
    std::string bytes;
    if (!ReadFileAll(path, bytes, error, kMaxSettingsBytes)) return false;
    // Looked for in the raw bytes, before the conversion and the split. 0 means that no line is
    // too long, so line numbers count from 1.
    if (const size_t n = LongLineNumber(bytes)) {
        if (error)
            *error = "ファイル \"" + path + "\" の " + std::to_string(n) + " 行目が長すぎます。";
        return false;
    }
    // The file is CP932 and the program's texts are UTF-8; one bad byte refuses the whole file,
    // and its offset goes into the message.
    const Conversion text = Cp932ToUtf8(bytes);
    if (!text.ok) {
        if (error)
            *error = "ファイル \"" + path + "\" の文字コードが正しくありません（" +
                     std::to_string(text.errorOffset) + " バイト目）。";
        return false;
    }
    std::vector<std::string> lines;
    SplitLines(text.text, lines);
    std::string lastKey;
    for (const std::string& line : lines) {
        // Only the first "=" splits the line, so a value may hold more of them: "NOTE=a=b" gives
        // the key NOTE and the value "a=b".
        const size_t eq = line.find('=');
        if (eq == std::string::npos) continue;
        // With "ROOF=a" followed by "=b", both values come out under ROOF.
        std::string key = TrimBlanks(line.substr(0, eq));
        if (key.empty())
            key = lastKey;
        else
            lastKey = key;
        // A line that continues a key before any key was seen belongs to nothing and is left out.
        if (key.empty()) continue;
        // Blanks after the "=" are skipped. A line with nothing behind them still gives a pair,
        // with an empty value.
        size_t v = eq + 1;
        while (v < line.size() && (line[v] == ' ' || line[v] == '\t')) ++v;
        out.emplace_back(std::move(key), line.substr(v));
    }
    return true;
}

// Null without a document as well as for a document without general items; callers test the one
// pointer for both.
VQGene* CurrentGene() {
    VQdezeDado* doc = Document();
    return doc ? doc->Gene() : nullptr;
}

// Reads the file whole, then hands its lines to apply.
bool ReadThen(const std::string& path, std::string* error,
              const std::function<void(VQGene&, const KeyLines&)>& apply) {
    // Asked before the file is touched, so that without a project the message is about the project
    // and not about the file.
    VQGene* gene = CurrentGene();
    if (!gene) {
        if (error) *error = "プロジェクトが開かれていません。";
        return false;
    }
    KeyLines lines;
    if (!KeyLinesRead(path, lines, error)) return false;
    // Reached only with every line read and converted; from here on the general items change.
    apply(*gene, lines);
    return true;
}

// A key as the project readers take it.
FileKey KeyOf(const std::string& key) {
    // A key that is not in the table becomes kNone, which no reader here asks for, so its lines
    // are passed over.
    const FileKeyInfo* k = FileKeyExact(key);
    return k ? k->key : FileKey::kNone;
}

// The general items' finish-load list of a key; null for any other key.
FinishList* GeneFinishList(VQGene& gene, const std::string& key) {
    // The pointer is to the list inside the general items, so a row added through it lands in the
    // project; the caller owns nothing.
    switch (KeyOf(key)) {
        case FileKey::kRoof:
            return &gene.FinishRoof();
        case FileKey::kFlor:
            return &gene.FinishFlor();
        case FileKey::kBalc:
            return &gene.FinishBalc();
        case FileKey::kWall:
            return &gene.FinishWall();
        case FileKey::kInWall:
            return &gene.FinishInWall();
        case FileKey::kCeiling:
            return &gene.FinishCeiling();
        default:
            return nullptr;
    }
}

}  // namespace

bool IniFinishRead(const std::string& path, std::string* error) {
    return ReadThen(path, error, [](VQGene& gene, const KeyLines& lines) {
        // Rows go behind those the lists hold already, in the order of the file; nothing is
        // cleared first.
        for (const auto& [key, value] : lines)
            if (FinishList* list = GeneFinishList(gene, key)) list->AddRow(value);
    });
}

bool IniNoteRead(const std::string& path, std::string* error) {
    return ReadThen(path, error, [](VQGene& gene, const KeyLines& lines) {
        // Cleared once the file is read and before its lines are taken, so a file without NOTE
        // lines leaves the list empty.
        gene.NoteClear();
        for (const auto& [key, value] : lines)
            if (KeyOf(key) == FileKey::kNote) gene.NoteAdd(value);
    });
}

bool IniWoodBuiRead(const std::string& path, std::string* error) {
    return ReadThen(path, error, [](VQGene& gene, const KeyLines& lines) {
        for (const auto& [key, value] : lines)
            if (KeyOf(key) == FileKey::kWoodBui) gene.WoodBuiAdd(value);
    });
}

bool IniKisoRead(const std::string& path, std::string* error) {
    return ReadThen(path, error, [](VQGene& gene, const KeyLines& lines) {
        // Lines are applied one by one in file order, so what was set before a failing line stays
        // set and the lines after it are still tried.
        for (const auto& [key, value] : lines) {
            try {
                const FileKey k = KeyOf(key);
                // Both size keys go to the same setter; the 1 or 2 tells it which of the two the
                // line was.
                if (k == FileKey::kKisoDim)
                    gene.KisoSizeReSet(value, 1);
                else if (k == FileKey::kKisoDimBeta)
                    gene.KisoSizeReSet(value, 2);
                else if (k == FileKey::kKisoCalc)
                    gene.KisoCalcReSet(value);
                else if (k == FileKey::kKiso)
                    gene.KisoReSet(value);
                else if (k == FileKey::kKisoCs)
                    gene.KisoCSReSet(value);
                else if (k == FileKey::kBarIndex)
                    gene.BaseBarRead(value);
            } catch (const std::exception&) {
                // A bad number stops only its own line.
            }
        }
    });
}

int16_t IniAddRead(FormRef) {
    std::string settingsFilter, projectFilter;
    ProjectFilters(settingsFilter, projectFilter);
    int filterIndex = 1;
    const std::string path =
        VQmyLib::ShowOpenFileDlg(std::string(kFilterVqwood) + "|" + settingsFilter,
                                 "追加読み込みの設定またはプロジェクトファイルを選択ください",
                                 ProgramFolder() + "/database", filterIndex);
    if (path.empty()) return 0;
    // The || chain stops at the first reader that fails, so the error shown is that reader's, and
    // the readers behind it do not run.
    std::string error;
    // The file is the same for the four readers: once one has read it, so
    // will the others; a failure is told once.
    if (!IniFinishRead(path, &error) || !IniNoteRead(path, &error) ||
        !IniWoodBuiRead(path, &error) || !IniKisoRead(path, &error)) {
        MsgBox(error, kOkOnly + kExclamation);
    }
    // Counts the whole floor-finish list, the rows from before this read included, and does so
    // after a failure too.
    VQGene* gene = CurrentGene();
    return gene ? gene->FinishFlor().Count() : 0;
}

}  // namespace zel
