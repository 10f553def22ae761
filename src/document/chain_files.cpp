/*
 * Builds the lists of work file names for the vertical and horizontal runs, turns a name into a
 * path under WorkFolder, and deletes listed files through that same path. It also derives the four
 * combination files from the vertical axial table, taking their names from the array that the
 * vertical list uses, so that list covers them too.
 */
#include "document/chain_files.h"

#include <filesystem>

#include "common/app_folders.h"
#include "common/jobmsg.h"
#include "common/report_chapter.h"
#include "common/vqerror.h"
#include "common/vqmylib_files.h"
#include "loads/axial_tables.h"
#include "loads/trace_context.h"
#include "loads/work_files.h"

namespace zel {

namespace ChainFiles {

std::vector<std::string> VerticalCase(int16_t c) {
    return {WorkFileName(kVerticalBreakdownName, c), WorkFileName(kVerticalColumnName, c),
            WorkFileName(kVerticalTotalName, c), WorkFileName(kVerticalTextName, c)};
}

std::vector<std::string> Vertical(int16_t cases) {
    std::vector<std::string> names;
    for (int16_t c = 1; c <= cases; ++c)
        for (std::string& n : VerticalCase(c)) names.push_back(std::move(n));
    // Added once, after the cases: 2 cases give 2 * 4 + 4 = 12 names, and 0 cases still give these
    // 4.
    for (const char* n : kCombinationNames) names.emplace_back(n);
    return names;
}

std::vector<std::string> Horizontal(int16_t cases) {
    std::vector<std::string> names;
    for (int16_t c = 1; c <= cases; ++c)
        for (const char* stem : {kHorizontalBreakdownName, kHorizontalColumnName,
                                 kHorizontalTotalName, kHorizontalTextName})
            names.push_back(WorkFileName(stem, c));
    return names;
}

}  // namespace ChainFiles

std::string WorkFilePath(const std::string& name) {
    return VQmyLib::MkFullPathName(WorkFolder, name);
}

void ChainFilesDelete(const std::vector<std::string>& names) {
    for (const std::string& n : names) {
        std::error_code ec;
        // The error_code overload reports failure without throwing, so one missing or locked file
        // does not stop the rest from being removed.
        std::filesystem::remove(WorkFilePath(n), ec);
    }
}

bool CombinationFilesWrite(const AxialTable& T, int16_t storeys, int32_t N) {
    static const char* const kCaptions[] = {
        "組み合わせ荷重ﾌｧｲﾙ ( G + P1 ) 作成中", "組み合わせ荷重ﾌｧｲﾙ ( G + P2 ) 作成中",
        "組み合わせ荷重ﾌｧｲﾙ ( G + P + S ) 作成中", "組み合わせ荷重ﾌｧｲﾙ ( G + P + 0.7S ) 作成中"};
    // f selects the caption, the formula and the file name together, so all three must keep the
    // same order.
    for (int f = 0; f < 4; ++f) {
        JobMsgShow(JobMsg0Get(), kCaptions[f], "");
        std::vector<int32_t> v;
        v.reserve(static_cast<size_t>(storeys) * static_cast<size_t>(N));
        for (int16_t s = 1; s <= storeys; ++s) {
            // Storeys run outside and slots inside, both from 1: with N = 10, storey 2 slot 3
            // lands at index 12.
            for (int32_t k = 1; k <= N; ++k) {
                const double g = T.At(1, s, k);
                switch (f) {
                    case 0:
                        v.push_back(RoundN(g + T.At(2, s, k)));
                        break;
                    case 1:
                        v.push_back(RoundN(g + T.At(3, s, k)));
                        break;
                    case 2:
                        v.push_back(RoundN(g + T.At(2, s, k) + T.At(4, s, k)));
                        break;
                    default:
                        // The sum is rounded once, not term by term: 100 + 50 + 0.7 * 30 gives
                        // 171.
                        v.push_back(RoundN(g + T.At(2, s, k) + 0.7 * T.At(4, s, k)));
                        break;
                }
            }
        }
        std::string error;
        if (!TotalFileWrite(WorkFilePath(kCombinationNames[f]), v, &error)) {
            ErrNgMsg(home::kRun, error);
            // Stops at the first failure; combination files written before it stay on disk.
            return false;
        }
    }
    return true;
}

}  // namespace zel
