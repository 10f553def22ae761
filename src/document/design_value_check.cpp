#include "document/design_value_check.h"

#include <algorithm>
#include <cmath>

#include "common/apptype.h"
#include "common/numrules.h"
#include "common/report_chapter.h"
#include "common/undo_list.h"
#include "common/vqerror.h"
#include "document/vqdezedado.h"
#include "project/design_rules.h"
#include "project/gene_lists.h"
#include "project/project_file.h"
#include "project/vqgene.h"

namespace zel {

namespace {

constexpr const char* kCrLf = "\r\n";

int gRunDepth = 0;
// The document whose check found nothing in the run alive.
const VQdezeDado* gPassed = nullptr;
int64_t gWalks = 0;

}  // namespace

DesignValueRun::DesignValueRun() { ++gRunDepth; }

DesignValueRun::~DesignValueRun() {
    if (--gRunDepth == 0) gPassed = nullptr;
}

int64_t DesignValueWalks() { return gWalks; }

std::vector<std::string> DesignValueFindings(VQdezeDado& doc, const FileFieldEntries& table) {
    ++gWalks;
    return FileFieldFindings(doc, table);
}

std::vector<std::string> DesignValueFindings(VQdezeDado& doc) {
    if (gRunDepth > 0 && gPassed == &doc) return {};
    std::vector<std::string> found = DesignValueFindings(doc, FileFieldTable());
    if (gRunDepth > 0 && found.empty()) gPassed = &doc;
    return found;
}

std::string DesignValueCheckText(VQdezeDado& doc) {
    std::string text;
    for (const std::string& f : DesignValueFindings(doc)) text += "★" + f + kCrLf;
    return text;
}

std::vector<std::string> DesignValueNotices(VQdezeDado& doc, bool roofOnly) {
    std::vector<std::string> out;
    VQGene* g = doc.Gene();
    if (!g || !FinishListsInForce(*g)) return out;
    const VQRoof& roofs = g->FinishRoof();
    const std::vector<bool> roofsUsed =
        FinishRowsUsed(1, static_cast<size_t>(std::max<int16_t>(roofs.Count(), 0)));
    const int16_t kind = g->YaneKind() == 2 ? int16_t{2} : int16_t{1};
    const char* names[] = {"", "軽い屋根", "重い屋根"};
    for (int16_t n = 1; n <= roofs.Count(); ++n) {
        const int16_t finish = roofs.FinishKind(n);
        if ((finish != 1 && finish != 2) || finish == kind || !roofsUsed[static_cast<size_t>(n)])
            continue;
        out.push_back("屋根仕上げ " + roofs.Name(n) + " は" + names[finish] + "ですが、壁量は" +
                      names[kind] +
                      "で計算しています。一般事項設定の「規模 構造」で確認してください。");
    }
    // The lists whose dialog takes a weight of 0: a row in use that weighs
    // nothing brings nothing into the weights.
    EachFinishRowInUse(*g, [&](int16_t list, const std::vector<std::string>& row) {
        if (!FinishWeightRule(list).Accepts(0) || (roofOnly && list != 1)) return;
        for (int field = 2; field <= 4; ++field) {
            const size_t c = FinishColumnOf(list, field);
            if (FinishFieldOpen(list, field) && c < row.size() && Val(TrimText(row[c])) != 0)
                return;
        }
        out.push_back(
            FinishListName(list) + " " + TrimText(row[1]) +
            " は重量が 0 のまま使われています。一般事項設定の「仕上げ・荷重」で確認してください。");
    });
    return out;
}

void DesignValueNoticesTell(VQdezeDado& doc) {
    // No chapter checks these: they stand where the report shows the value
    // they are about, the roof kind with the wall quantities, a weight with
    // the finishes and the load table.
    // No mend: each notice says itself which tab of 一般事項設定 to check.
    for (const std::string& n : DesignValueNotices(doc))
        ErrNgMsg(n.find("ですが、壁量は") != std::string::npos ? home::kRoofKind
                                                              : home::kFinishWeights,
                 n);
}

}  // namespace zel
