/*
 * Holds the one print engine that the report's printing routines share, and prepares it for each
 * of them. The engine is made on first demand, can be handed in or dropped from outside, and is
 * replaced after a cancelled report. OpenPrintJob starts a job only for a negative start page,
 * then applies the margins, header and footer from the settings and the project.
 */
#include "report/open_print_job.h"

#include <memory>

#include "common/numrules.h"
#include "common/print_job_state.h"
#include "document/project_title.h"
#include "document/vqdezedado.h"
#include "platform/platform.h"
#include "project/vqgene.h"

namespace zel {

namespace {
bool gToldUser = false;
std::unique_ptr<VqPrint> gEngine;
}  // namespace

bool OpenPrintJobToldUser() { return gToldUser; }

VqPrint& ReportPrintEngine() {
    if (!gEngine) gEngine = std::make_unique<VqPrint>();
    return *gEngine;
}

VqPrint* ReportPrintEngineIf() { return gEngine.get(); }

void ReportPrintEngineSet(std::unique_ptr<VqPrint> engine) { gEngine = std::move(engine); }

VqPrint& ReportPrintEngineRenew() {
    std::string printer, logo;
    if (gEngine) {
        // Both values are read before the old engine goes. It is destroyed before its successor is
        // made, so references obtained earlier are no longer valid after this call.
        printer = gEngine->Printer();
        logo = gEngine->RogoMark();
    }
    gEngine.reset();
    DoEvents();
    gEngine = std::make_unique<VqPrint>();
    gEngine->SetPrinter(printer);
    if (!logo.empty()) gEngine->SetRogoMark(logo);
    return *gEngine;
}

int16_t OpenPrintJob(int16_t startP, intptr_t hWnd, const std::string& title,
                     const std::string& fontFace, float fontSize, PrintMode& printMode,
                     int16_t& startPageNo, std::string& printerName) {
    gToldUser = false;
    auto& settings = Platform::Settings();
    // An empty name is filled from the settings, and the caller gets it back through the
    // reference.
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
        // Returns before the page set-up. The flag tells the caller that a message has already
        // been shown.
        if (code > 10) {
            MsgBox("ﾒﾓﾘｰ不足の可能性があります。\r\n不要ｱﾌﾟﾘを終了するか、再起動をお勧めします。",
                   kOkOnly, "印刷準備でエラー発生");
            gToldUser = true;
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
    // The engine is given the page before the first: 5 sets 4, while 0 and negative values set 0.
    prn.SetStartPage(startP >= 1 ? startP - 1 : 0);
    prn.SetFooter("Page -- &P --");
    prn.SetPageChangeEvent(startP > 0);
    PrintJobWaiting = -1;
    // Looks the document up at each call, so a project opened later is followed and a missing one
    // gives an empty name.
    prn.ProjectFileNameSource = [] {
        const VQdezeDado* doc = Document();
        return doc ? doc->FileName() : std::string();
    };
    if (const VQdezeDado* doc = Document(); doc && doc->Gene())
        prn.SetRogoMark(doc->Gene()->Rogo());
    return prn.LastError();
}

}  // namespace zel
