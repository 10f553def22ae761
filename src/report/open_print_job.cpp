#include "print/open_print_job.h"

#include <memory>

#include "app/app_folders.h"
#include "app/apptype.h"
#include "app/pending_deps.h"
#include "app/startup.h"
#include "common/apptitle.h"
#include "common/numrules.h"
#include "platform/platform.h"
#include "print/print_job_state.h"
#include "project/vqdezedado.h"
#include "project/vqgene.h"

namespace zel {

std::string ProjectTitleName;

namespace {

std::string TrimBlanks(const std::string& s) {
    const auto b = s.find_first_not_of(' ');
    if (b == std::string::npos) return "";
    return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

bool EndsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

std::string EditionName() {
    switch (CurrentAppType) {
        case kAppVedodiza:
            return "VEDODIZA";
        case kAppQWood:
            return "Q-WOOD";
        case kAppVivozorud:
            return "VIVOZORUD";
        case kAppVqwood:
            return "VQWOOD";
        default:
            return kAppTitle;
    }
}

std::string AppVersionTitle() {
    const std::string version =
        AppVersionText.empty()
            ? AppVersionTextMake(kAppVersionMajor, kAppVersionMinor, kAppVersionRevision)
            : AppVersionText;
    return EditionName() + " (Ver" + version + ")";
}

std::string ProjectTitle(const std::string& project, int16_t) {
    const VQdezeDado* doc = Document();
    if (!doc || !doc->Gene()) return "";
    const VQGene& gene = *doc->Gene();
    const std::string name = TrimBlanks(project.empty() ? gene.Project() : project);
    if (name.empty()) return "";
    ProjectTitleName = name;
    for (const char* word : {"新築", "増築"}) {
        const auto p = name.find(word);
        if (p != std::string::npos) {
            if (name.find("工事", p) == std::string::npos) return name + "工事";
            return name;
        }
    }
    if (!EndsWith(name, "邸") && gene.Project_Tei() == 1) return name + " 邸";
    return name;
}

VqPrint& ReportPrintEngine() {
    if (!pending::PrintEngine()) pending::PrintEngineSet(std::make_unique<VqPrint>());
    return *pending::PrintEngine();
}

int16_t OpenPrintJob(int16_t startP, intptr_t hWnd, const std::string& title,
                     const std::string& fontFace, float fontSize, PrintMode& printMode,
                     int16_t& startPageNo, std::string& printerName) {
    auto& settings = Platform::Settings();
    if (printerName.empty()) printerName = settings.Get("Print", "PrinterName", "");
    float top = static_cast<float>(Val(settings.Get("Print", "TopMarge", "15")));
    float bottom = static_cast<float>(Val(settings.Get("Print", "BottomMarge", "12")));
    float left = static_cast<float>(Val(settings.Get("Print", "LeftMarge", "20")));
    float right = static_cast<float>(Val(settings.Get("Print", "RightMarge", "10")));
    VqPrint& prn = ReportPrintEngine();
    if (startP < 0) {
        std::string docName = title;
        int32_t start = startPageNo;
        const int16_t code =
            prn.VqPrintStart(hWnd, docName, fontFace, fontSize, printMode, start, printerName);
        startPageNo = static_cast<int16_t>(start);
        if (code > 10) {
            MsgBox("ﾒﾓﾘｰ不足の可能性があります。\r\n不要ｱﾌﾟﾘを終了するか、再起動をお勧めします。",
                   kOkOnly, "印刷準備でエラー発生");
            return code;
        }
    }
    prn.SetCurrentX(0);
    prn.SetCurrentY(0);
    prn.SetFontSize(fontSize, 0);
    prn.SetHeader(ProjectTitle("", 1));
    prn.SetHeaderAlign(8);
    prn.SetFooterAlign(2);
    prn.SetMargin(left, top, right, bottom);
    prn.SetHeadLineOff(-1);
    prn.SetStartPage(startP >= 1 ? startP - 1 : 0);
    prn.SetFooter("Page -- &P --");
    prn.SetPageChangeEvent(startP > 0);
    PrintJobWaiting = -1;
    if (const VQdezeDado* doc = Document(); doc && doc->Gene())
        prn.SetRogoMark(doc->Gene()->Rogo());
    return prn.LastError();
}

}  // namespace zel
