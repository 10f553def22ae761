// The seismic unit-weight dialog without its window: the named weight sets
// of the settings store (section "Weight"), the project's own weights and
// the file data of the last file read.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zel {

class VQGene;

class WeightSets {
public:
    static constexpr int kProjectEntry = 0;
    static constexpr int kFileEntry = 100;

    struct Entry {
        std::string text;
        int data = 0;  // 0 the project, n set n, 100 the file data
    };

    // WeightSetRead: the sets "1".."Count" and "ﾌｧｲﾙﾃﾞｰﾀ" of the store.
    void Read();
    // WeightCurrentText: the project's eight weights through the getters.
    void ProjectTextSet(VQGene& g);
    // WeightSetList: "ﾌﾟﾛｼﾞｪｸﾄ用", the live sets, "ﾌｧｲﾙﾃﾞｰﾀ" (left out in the
    // easy mode while there are no sets).
    std::vector<Entry> ListEntries(bool easyMode) const;
    // WeightSetShow: the eight values of an entry; a value the source lacks
    // is nothing (the field keeps its text).
    std::array<std::optional<std::string>, 8> Show(int data) const;
    // 追加保存: "" and the new set's number, or the refusal ("名称をつけてください",
    // "空白データがあります") and 0.
    std::string Add(const std::string& name, const std::array<std::string, 8>& fields, int& added);
    // Empties set n (the store keeps it until Save).
    void Delete(int data);
    // WeightSetSave: the live sets renumbered from "1" and "Count"; nothing
    // when the dialog never held a set.
    void Save() const;
    // OK: the fields as whole numbers into the eight weights; a field that
    // cannot be one is skipped.
    static void StoreWeights(VQGene& g, const std::array<std::string, 8>& fields);

    const std::vector<std::string>& Sets() const { return sets_; }
    // The name of set n ("" outside).
    std::string SetName(int n) const;

private:
    std::vector<std::string> sets_;  // set n at n - 1; "" deleted
    std::string fileData_;
    std::string projectText_;
};

}  // namespace zel
