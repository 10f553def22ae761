/*
 * Keeps two numbered lists in the settings store, recent projects under "MRU" and settings files
 * under "Prof", and picks the settings file for the current application type. Each list is a Count
 * with a pair of keys per entry, numbered from 1. Writers read what they need, delete the section
 * and write it anew, so no gaps or old entries remain. The vectors exchanged with callers carry a
 * blank entry 0, and real entries start at 1. Reading also appends the samples found below the
 * program folder.
 */
#include "document/reg_files.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "common/apptype.h"
#include "common/datatag.h"
#include "common/numrules.h"
#include "common/progfolder.h"
#include "document/vqdezedado.h"
#include "model/wooddata.h"
#include "platform/platform.h"
#include "project/vqgene.h"

namespace zel {

namespace {

struct Sample {
    const char* file;  // below the program folder
    const char* memo;
};

constexpr Sample kSettingSamples[] = {
    {"database/sample3new.vqi", "VQWOOD 3F建てサンプル"},
    {"database/sample_2.vqi", "Q-WOOD 2F建てサンプル"},
    {"database/zaisample.vqi", "VEDODIZA 2F建てサンプル"},
    {"database/zaisample簡易.vqi", "VEDODIZA簡易 2F建てサンプル"},
    {"database/zaisample仕上.vqi", "VEDODIZA仕上 2F建てサンプル"},
    {"database/hinsample.vqi", "VIVOZORUD 2F建てサンプル"},
    {"database/hinsample簡易.vqi", "VIVOZORUD簡易 2F建てサンプル"},
    {"database/hinsample仕上.vqi", "VIVOZORUD仕上 2F建てサンプル"},
};

constexpr Sample kProjectSamples[] = {
    {"sample/sample_3.vqh", "VQWOOD 3F建てサンプル"},
    {"sample/sample_2.vqh", "Q-WOOD 2F建てサンプル"},
    {"sample/sample_z.zah", "VEDODIZA 2F建てサンプル"},
    {"sample/sample簡易_z.zah", "VEDODIZA簡易 2F建てサンプル"},
    {"sample/sample仕上_z.zah", "VEDODIZA仕上 2F建てサンプル"},
    {"sample/sample_h.hai", "VIVOZORUD 2F建てサンプル"},
    {"sample/sample簡易_h.hai", "VIVOZORUD簡易 2F建てサンプル"},
    {"sample/sample仕上_h.hai", "VIVOZORUD仕上 2F建てサンプル"},
};

// A store that was edited by hand may claim any count.
constexpr int kCountCap = 1000;

// Only ASCII letters change. The bytes of Japanese characters in UTF-8 lie above that range, so
// such names pass through unharmed.
std::string Lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// Compares the texts without regard to ASCII case and does not look at the disk: a relative and a
// full path to one file count as different.
bool SameFile(const std::string& a, const std::string& b) { return Lower(a) == Lower(b); }

bool FileExists(const std::string& path) {
    std::error_code ec;
    return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

std::string ProgFile(const char* rel) { return ProgramFolder() + "/" + rel; }

int StoredCount(const SettingsStore& s, const std::string& section) {
    const double n = Val(s.Get(section, "Count"));
    // Written as a negated comparison so that a value that is not a number gives 0 too.
    if (!(n > 0)) return 0;
    // The cap is applied before the cast, because a double too large for int has no defined
    // result. A Count of 5000 gives 1000.
    return static_cast<int>(std::min<double>(n, kCountCap));
}

std::string CurrentProjectName() {
    VQdezeDado* doc = Document();
    if (doc && doc->Gene()) return doc->Gene()->Project();
    return gModel.ProjectName;
}

}  // namespace

void MruListAdd(const std::string& path) {
    // Leaves the stored list untouched when the file is not there.
    if (!FileExists(path)) return;
    SettingsStore& s = Platform::Settings();
    const int n = StoredCount(s, "MRU");
    // The new path goes in front at index 0, so it becomes entry 1. These vectors have no blank
    // first entry, unlike those of RegFileListRead.
    std::vector<std::string> files{path}, names{CurrentProjectName()};
    for (int i = 1; i <= n; ++i) {
        files.push_back(s.Get("MRU", "F" + std::to_string(i)));
        names.push_back(s.Get("MRU", "P" + std::to_string(i)));
    }
    // Everything needed has been read by now; deleting any earlier would lose the old entries.
    s.DeleteSection("MRU");
    // A cleared name marks a later duplicate, and the loop below skips it. With A, B, C stored and
    // B added, the order is B, A, B, C; the second B loses its name and B, A, C is written.
    for (size_t i = 0; i < files.size(); ++i)
        for (size_t j = i + 1; j < files.size(); ++j)
            if (SameFile(files[j], files[i])) names[j].clear();
    int written = 0;
    // Skipped entries use up no number, so the limit counts written entries only and the oldest
    // ones fall off the end.
    for (size_t i = 0; i < files.size() && written < kMruLimit; ++i) {
        if (names[i].empty() || !IsProjectFileName(files[i])) continue;
        ++written;
        s.Save("MRU", "F" + std::to_string(written), files[i]);
        s.Save("MRU", "P" + std::to_string(written), names[i]);
    }
    if (written > 0) s.Save("MRU", "Count", std::to_string(written));
}

void MruListRemove(const std::string& path) {
    SettingsStore& s = Platform::Settings();
    const int n = StoredCount(s, "MRU");
    // Starts with the blank entry that RegFileListSave passes over.
    std::vector<std::string> files{""}, names{""};
    bool found = false;
    for (int i = 1; i <= n; ++i) {
        std::string file = s.Get("MRU", "F" + std::to_string(i));
        // The stored text may be relative while the caller has the full path, or both may be
        // written alike, so both forms are compared.
        if (SameFile(RelPathToFull(file), path) || SameFile(file, path)) {
            found = true;
            continue;
        }
        files.push_back(std::move(file));
        names.push_back(s.Get("MRU", "P" + std::to_string(i)));
    }
    // Without a match the store is not rewritten.
    if (found) RegFileListSave(files, names, "MRU");
}

int RegFileListRead(const std::string& section, std::vector<std::string>& files,
                    std::vector<std::string>& memos) {
    const std::string sec = Lower(section);
    const bool prof = sec == "prof";
    // An unknown section returns 0 before the caller's vectors are touched.
    if (!prof && sec != "mru") return 0;
    const std::string name = prof ? "Prof" : "MRU";
    SettingsStore& s = Platform::Settings();
    const int n = StoredCount(s, name);
    files.assign(1, "");
    memos.assign(1, "");
    for (int i = 1; i <= n; ++i) {
        const std::string k = std::to_string(i);
        std::string file = s.Get(name, (prof ? "File" : "F") + k);
        std::string memo = s.Get(name, (prof ? "Memo" : "P") + k);
        if (!prof && !IsProjectFileName(file)) {
            // The keys go but Count stays, so the entries behind keep their numbers while this
            // loop is still reading them by number.
            s.DeleteKey(name, "F" + k);
            s.DeleteKey(name, "P" + k);
            file.clear();
            memo.clear();
        }
        files.push_back(file.empty() ? file : RelPathToFull(file));
        memos.push_back(file.empty() ? std::string() : memo);
    }
    for (const Sample& sample : prof ? kSettingSamples : kProjectSamples) {
        const std::string path = ProgFile(sample.file);
        // Samples are listed only when installed. Stored entries are taken without such a check,
        // so a list may name a file that is gone.
        if (!FileExists(path)) continue;
        files.push_back(path);
        memos.push_back(sample.memo);
    }
    // The first of equal paths stays. Samples come last, so a sample the user has stored keeps its
    // stored memo and is not listed twice.
    for (size_t i = 1; i < files.size(); ++i) {
        if (files[i].empty()) continue;
        for (size_t j = i + 1; j < files.size(); ++j)
            if (SameFile(files[j], files[i])) {
                files[j].clear();
                memos[j].clear();
            }
    }
    // Closes the gaps left by the clearing above: "", A, "", B becomes "", A, B, and the result is
    // 2, as the blank entry is not counted.
    std::vector<std::string> f{""}, m{""};
    for (size_t i = 1; i < files.size(); ++i) {
        if (files[i].empty()) continue;
        f.push_back(files[i]);
        m.push_back(memos[i]);
    }
    files.swap(f);
    memos.swap(m);
    return static_cast<int>(files.size()) - 1;
}

void RegFileListSave(const std::vector<std::string>& files, const std::vector<std::string>& memos,
                     const std::string& section) {
    const std::string sec = Lower(section);
    SettingsStore& s = Platform::Settings();
    // Comes before the section name is checked, so an unknown section is emptied and nothing is
    // written to it.
    s.DeleteSection(section);
    const bool prof = sec == "prof";
    if (!prof && sec != "mru") return;
    const std::string name = prof ? "Prof" : "MRU";
    // A caller may spell the section in another case, such as "mru"; the entries go under the
    // fixed spelling, which must then be emptied as well.
    if (section != name) s.DeleteSection(name);
    const int limit = prof ? kProfLimit : kMruLimit;
    int written = 0;
    for (size_t i = 1; i < files.size() && written < limit; ++i) {
        if (files[i].empty()) continue;
        ++written;
        const std::string k = std::to_string(written);
        s.Save(name, (prof ? "File" : "F") + k, files[i]);
        // A memo list shorter than the file list gives empty memos for the rest.
        s.Save(name, (prof ? "Memo" : "P") + k, i < memos.size() ? memos[i] : std::string());
    }
    if (written > 0) s.Save(name, "Count", std::to_string(written));
}

std::string DefaultIniFile() {
    const int16_t type = CurrentAppType;
    if (type < 1 || type > 4) return "";
    SettingsStore& s = Platform::Settings();
    const std::string key = "Tmp" + std::to_string(type);
    std::string file;
    // A stored choice wins over the samples even when its file is gone; the result is then empty,
    // with no fall back to a sample.
    if (s.Has("File", key)) {
        file = RelPathToFull(s.Get("File", key));
    } else {
        // The simplified sample is taken only in simplified mode and when it exists; otherwise the
        // full one is. Types 2 and 4 have a single sample and do not ask.
        auto pick = [](const char* easy, const char* full) {
            const std::string e = ProgFile(easy);
            return EasyMode == 1 && FileExists(e) ? e : ProgFile(full);
        };
        switch (type) {
            case 1:
                file = pick("database/zaisample簡易.vqi", "database/zaisample.vqi");
                break;
            case 3:
                file = pick("database/hinsample簡易.vqi", "database/hinsample.vqi");
                break;
            case 2:
                file = ProgFile("database/sample_2.vqi");
                break;
            default:
                file = ProgFile("database/sample3new.vqi");
                break;
        }
    }
    // The full samples were not checked above, so this test covers them and the stored choice
    // alike.
    return FileExists(file) ? file : std::string();
}

}  // namespace zel
