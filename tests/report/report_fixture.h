// A project document and the report's engine on scripted platform services
// with one A4 test printer.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/print_job_state.h"
#include "common/progfolder.h"
#include "common/vqerror.h"
#include "document/vqdezedado.h"
#include "model/model_reset.h"
#include "model/wooddata.h"
#include "platform/print_document.h"
#include "print/vq_print.h"
#include "project/vqgene.h"
#include "report/open_print_job.h"
#include "report/report_pages.h"
#include "test_support.h"

namespace zel::test {

// A fresh two-storey model on the 0.91 m module; the caller lays out the
// axes once the module and origin are final.
inline void FreshTwoStoreyModel() {
    ModelStateReset();
    gModelResetHooks.Clear();
    ModelInit(-1);
    gModel.ModuleLength = 0.91f;
    gModel.XYBase = 1;
    gModel.StoreyCount = 2;
    gModel.TopStorey = 2;
    gModel.FirstWoodStorey = 1;
}

struct ReportFixture : ::testing::Test {
    ScriptedPlatform platform;
    std::shared_ptr<ScriptedPrintOutput> out = std::make_shared<ScriptedPrintOutput>();

    void SetUp() override {
        out->printers = {{"TestPrinter", PaperInfo{210, 297, 4, 4, 4, 4}},
                         {kPdfPrinterName, PaperInfo{}}};
        PlatformServices s;
        s.printOutput = out;
        s.fontMetrics = std::make_shared<FixedPitchMetrics>();
        Platform::Install(s);
        ReportPrintEngineSet(std::make_unique<VqPrint>());
        auto doc = std::make_unique<VQdezeDado>();
        doc->SetAllClass();
        doc->Gene()->Project("山田");
        doc->Gene()->Project_Tei(1);
        DocumentSet(std::move(doc));
        gModel.XYBase = 1;
    }
    void TearDown() override {
        ErrCollectorResetForTest();
        ReportPrintEngineSet(nullptr);
        DocumentSet(nullptr);
        PrintJobWaiting = 0;
        ReportPrinting = false;
    }
    VQGene& Gene() { return *Document()->Gene(); }
    VqPrint& Prn() { return ReportPrintEngine(); }
    // Opens a report job as the run does (start page 1 after the cover).
    void OpenJob() {
        PrintMode mode = kPrintPreview;
        int16_t first = 1;
        std::string printer = "TestPrinter";
        ASSERT_LE(OpenPrintJob(-1, 0, "山田", "", 9, mode, first, printer), 10);
    }
    // The text items of a page of the job being printed (finished pages
    // first, then the page being composed).
    std::vector<PrintTextItem> Items(std::size_t page) {
        const PrintDocument& d = Prn().Library().Document();
        const PrintPage& p = page < d.pages.size() ? d.pages[page] : Prn().Library().CurrentPage();
        std::vector<PrintTextItem> v;
        for (const auto& i : p.items)
            if (const auto* t = std::get_if<PrintTextItem>(&i)) v.push_back(*t);
        return v;
    }
    // The body texts of a page: no bookmarks, no header or footer.
    std::vector<std::string> Texts(std::size_t page) {
        std::vector<std::string> v;
        const float top = Prn().TopMargin();
        for (const auto& t : Items(page)) {
            if (t.bookmark || t.y < top - 1e-3 || t.y > top + Prn().PrintAreaY() + 1e-3) continue;
            v.push_back(t.text);
        }
        return v;
    }
    // All texts of a delivered document's page.
    std::vector<std::string> Delivered(std::size_t page, std::size_t doc = 0) {
        return PageTexts(out->delivered.at(doc).doc.pages.at(page));
    }
    static bool Has(const std::vector<std::string>& texts, const std::string& part) {
        for (const auto& t : texts)
            if (t.find(part) != std::string::npos) return true;
        return false;
    }
    static std::string Find(const std::vector<std::string>& texts, const std::string& part) {
        for (const auto& t : texts)
            if (t.find(part) != std::string::npos) return t;
        return "";
    }
};

}  // namespace zel::test
