// The whole report of a saved house in every print type the print dialog
// offers, as the user reaches it: the house opened into the editor, ﾌｧｲﾙ →
// 一貫印刷, and in the dialog each print type chosen and printed. The pages
// go to a recording output (the document the print engine recorded).
#pragma once

#include <QRadioButton>
#include <QPushButton>
#include <QTest>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/hooks_install.h"
#include "common/hook.h"
#include "common/answer_window.h"
#include "common/app_folders.h"
#include "common/apptype.h"
#include "common/edit_history.h"
#include "common/print_job_state.h"
#include "common/progfolder.h"
#include "common/vqerror.h"
#include "document/vqdezedado.h"
#include "editor/cadin.h"
#include "materials/vqdatabase.h"
#include "model/wooddata.h"
#include "member_mend_check.h"
#include "page_guard.h"
#include "report_text_check.h"
#include "verdict_check.h"
#include "platform/timer.h"
#include "print/vq_print.h"
#include "report/forms/frmwoodprint.h"
#include "report/forms/frmwoodprint_run.h"
#include "report/open_print_job.h"
#include "report/print_run.h"
#include "report/wood_print.h"
#include "test_support.h"

namespace zel::test {

// A user who wants the whole report: yes to every question, "継続" where a
// fatal finding asks to stop.
class GoOnMessages : public ScriptedMessages {
public:
    int InfoYesNoBox(const std::string& question, int buttons, const std::string& title,
                     const std::string& yes, const std::string& no) override {
        ScriptedMessages::InfoYesNoBox(question, buttons, title, yes, no);
        return question.find("中止しますか") != std::string::npos ? kResNo : kResYes;
    }
};

// Where two prints of one house first differ ("" when they are equal): the
// page count, or the first item of a page that is not the same item.
inline std::string PrintDifference(const PrintDocument& a, const PrintDocument& b) {
    const auto item = [](const PrintItem& i) {
        char buf[160];
        if (const auto* t = std::get_if<PrintTextItem>(&i)) {
            std::snprintf(buf, sizeof buf, "T %.3f %.3f %.2f %d %d ", t->x, t->y, t->sizePt,
                          static_cast<int>(t->color), t->bookmark ? 1 : 0);
            return std::string(buf) + t->text;
        }
        if (const auto* l = std::get_if<PrintLineItem>(&i)) {
            std::snprintf(buf, sizeof buf, "L %.3f %.3f %.3f %.3f", l->x1, l->y1, l->x2, l->y2);
            return std::string(buf);
        }
        if (const auto* r = std::get_if<PrintRectItem>(&i)) {
            std::snprintf(buf, sizeof buf, "R %.3f %.3f %.3f %.3f", r->x1, r->y1, r->x2, r->y2);
            return std::string(buf);
        }
        return std::string("other ") + std::to_string(i.index());
    };
    if (a.pages.size() != b.pages.size())
        return std::to_string(a.pages.size()) + " pages, then " + std::to_string(b.pages.size());
    for (std::size_t p = 0; p < a.pages.size(); ++p) {
        const auto& x = a.pages[p].items;
        const auto& y = b.pages[p].items;
        for (std::size_t i = 0; i < std::max(x.size(), y.size()); ++i) {
            const std::string u = i < x.size() ? item(x[i]) : "(nothing)";
            const std::string v = i < y.size() ? item(y[i]) : "(nothing)";
            if (u != v)
                return "p." + std::to_string(p + 1) + " item " + std::to_string(i) + ": \"" + u +
                       "\", then \"" + v + "\"";
        }
    }
    return "";
}

class EveryPrintTypeRun {
public:
    using Documents = std::vector<std::pair<std::string, PrintDocument>>;

    // The program folder holds database/ with the material database.
    // What it changes in the process it puts back when it ends: the hooks,
    // the platform services, the folders and the run's flags. The model,
    // the document and the report's engine are left fresh, as every fixture
    // starts them.
    EveryPrintTypeRun(const std::string& programFolder, const std::string& workFolder)
        : savedPlatform_(Platform::Installed()),
          savedProgram_(ProgramFolder()),
          savedWork_(WorkFolder),
          savedAppType_(CurrentAppType),
          savedEasyMode_(EasyMode),
          savedWaiting_(PrintJobWaiting),
          savedPrinting_(ReportPrinting) {
        out->printers = {{"TestPrinter", PaperInfo{210, 297, 4, 4, 4, 4}},
                         {kPdfPrinterName, PaperInfo{}}};
        platform_.emplace();
        PlatformServices s{messages, platform_->settings, platform_->fileDialogs,
                           platform_->events, platform_->desktop};
        s.printOutput = out;
        s.fontMetrics = std::make_shared<FixedPitchMetrics>();
        s.timers = std::make_shared<ScriptedTimers>();
        Platform::Install(s);
        StateReset();
        // The program's own wiring of the areas, as start-up installs it.
        HooksInstall();
        SetProgramFolder(programFolder);
        loaded = MaterialDatabaseLoad(programFolder + "/database/sample.vdb");
        WorkFolder = workFolder;
        w = std::make_unique<CadIn>();
        w->FormLoad(ScreenInfo{{0, 0, 28800, 16200}, {{0, 0, 28800, 16200}}, 15, 15, 1080},
                    CadInStart{workFolder + "/backup", nullptr});
        ReportPrintEngineSet(std::make_unique<VqPrint>());
    }
    ~EveryPrintTypeRun() {
        WoodPrintDialogUnload();
        WoodPrintState().Reset();
        ReportPrintEngineSet(nullptr);
        w.reset();
        StateReset();
        MaterialDatabaseReset();
        hooks_.Restore();
        platform_.reset();
        Platform::Install(savedPlatform_);
        SetProgramFolder(savedProgram_);
        WorkFolder = savedWork_;
        CurrentAppType = savedAppType_;
        EasyMode = savedEasyMode_;
        PrintJobWaiting = savedWaiting_;
        ReportPrinting = savedPrinting_;
    }
    EveryPrintTypeRun(const EveryPrintTypeRun&) = delete;
    EveryPrintTypeRun& operator=(const EveryPrintTypeRun&) = delete;

    // Opens the house and prints every print type (`only`: the one of that
    // caption); the documents by the option's caption.
    Documents Print(const std::string& file, const std::string& only = "") {
        CurrentAppType = 0;
        EXPECT_EQ(w->AppFileOpen(file), 1) << file;
        return PrintOpen(only);
    }

    // Prints every print type (`only`: the one of that caption) of the
    // house the editor holds now, as it stands in the session.
    Documents PrintOpen(const std::string& only = "") {
        Documents docs;
        w->dialogs.reportDialogLoad = [this] { return WoodPrintDialogLoad(nullptr, w.get()); };
        w->dialogs.reportPrint = [&](int16_t type) {
            WoodPrintDialogLoad(nullptr, w.get());
            frmWoodPrint& d = *WoodPrintDialog();
            d.PrintJobType(type);
            d.PrintListSet();
            if (outConditions) outConditions(d);
            WoodPrintRun()->PageListReset();
            auto printed = [&](const std::string& label) {
                const std::size_t before = out->delivered.size();
                QTest::mouseClick(d.cmdPrint, Qt::LeftButton);
                // Findings keep the job waiting behind the answer window:
                // the user goes on to the pages from there.
                if (PrintJobWaiting == -1 && PrintJobEndHook) PrintJobEndHook();
                if (expectPrinted) {
                    EXPECT_EQ(out->delivered.size(), before + 1)
                        << label << " printed nothing; asked:\n" << AskedAll();
                }
                if (out->delivered.size() != before + 1) return;
                docs.emplace_back(label, out->delivered.back().doc);
                if (!printAgain) return;
                // Printed again: nothing of the first print is carried into
                // the second.
                QTest::mouseClick(d.cmdPrint, Qt::LeftButton);
                if (PrintJobWaiting == -1 && PrintJobEndHook) PrintJobEndHook();
                ASSERT_EQ(out->delivered.size(), before + 2) << label << " printed again nothing";
                const std::string diff =
                    PrintDifference(docs.back().second, out->delivered.back().doc);
                EXPECT_TRUE(diff.empty()) << label << " printed again differs from its first print: " << diff;
            };
            // A wall-quantity or housing project opens on its one print
            // type, chosen by the print check (a housing project's own
            // chapters with it); clicked, the option chooses again by the
            // walls drawn (no quasi-bearing wall: the wall-quantity print).
            const bool conventional = CurrentAppType == 1 || CurrentAppType == 3;
            const int16_t opened = d.PrintJobType();
            if (conventional && opened != 0)
                printed(d.optPrintType[2]->text().toStdString() + " " + std::to_string(opened));
            for (int i = 0; i < 3; ++i) {
                QRadioButton* option = d.optPrintType[i];
                if (!option->isEnabled() || option->isHidden()) continue;
                if (!only.empty() && option->text().toStdString() != only) continue;
                option->click();
                if (d.PrintJobType() == 0) continue;
                if (conventional && d.PrintJobType() == opened) continue;
                printed(option->text().toStdString() +
                        (conventional ? " " + std::to_string(d.PrintJobType()) : ""));
            }
            d.cmdExit->click();
        };
        w->mnuFilePrint_Click(1);
        return docs;
    }

    // Opens the house and saves it as application type 1 (.zah) or 3
    // (.hai) with ｱﾌﾟﾘ変更保存, はい to the weight question; the new file.
    std::string Converted(const std::string& file, const std::string& target) {
        CurrentAppType = 0;
        EXPECT_EQ(w->AppFileOpen(file), 1) << file;
        const int16_t filter = target.ends_with(".zah") ? 2 : 3;
        platform_->fileDialogs->QueueAnswer(target, filter);
        messages->QueueAnswer(kResYes);
        w->MenuClick("mnuFileAppChangeSave");
        EXPECT_EQ(CurrentAppType, filter == 2 ? kAppVedodiza : kAppVivozorud) << target;
        return target;
    }

    std::string AskedAll() const {
        std::string all;
        if (auto* a = dynamic_cast<RecordingAnswerWindow*>(&Answers()))
            for (const auto& shown : a->shown) all += shown.caption + "| " + shown.text + "\n";
        for (const auto& a : messages->asked()) all += a.title + ": " + a.text + "\n";
        for (const auto& q : messages->questions()) all += q.title + "? " + q.question + "\n";
        return all;
    }

    // The messages of the run that hold `part`.
    std::vector<std::string> Asked(const std::string& part) const {
        std::vector<std::string> v;
        for (const auto& a : messages->asked())
            if (a.text.find(part) != std::string::npos) v.push_back(a.text);
        return v;
    }

    // False: a print type that prints nothing is left out of the documents
    // without a failure (a house that does not calculate).
    bool expectPrinted = true;
    // Every print type is printed twice, and the two prints compared.
    bool printAgain = true;
    // What the user sets on the dialog's output conditions before printing
    // (none: as the dialog opens).
    std::function<void(frmWoodPrint&)> outConditions;
    std::shared_ptr<ScriptedPrintOutput> out = std::make_shared<ScriptedPrintOutput>();
    std::shared_ptr<GoOnMessages> messages = std::make_shared<GoOnMessages>();
    std::unique_ptr<CadIn> w;
    bool loaded = false;

private:
    static void StateReset() {
        ModelStateReset();
        MemberKindNameSet();
        AppTypeStateReset();
        DocumentSet(nullptr);
        ResetAnswerWindow();
        ErrCollectorResetForTest();
        TheEditHistory().Clear();
    }

    // Before anything is installed.
    HookSnapshot hooks_;
    PlatformServices savedPlatform_;
    std::string savedProgram_, savedWork_;
    int16_t savedAppType_;
    decltype(EasyMode) savedEasyMode_;
    decltype(PrintJobWaiting) savedWaiting_;
    bool savedPrinting_;
    std::optional<ScriptedPlatform> platform_;
};

// Every page of every document guarded, its text checked
// (report_text_check.h) and its failed checks matched with their findings
// (verdict_check.h); the findings as one failure. A page the guard could
// not look at (no print area recorded) is a failure too: a report's pages
// all come from its engine.
inline void ExpectEveryPageGuarded(const std::string& house,
                                   const EveryPrintTypeRun::Documents& docs) {
    std::vector<std::string> all;
    for (const auto& [type, doc] : docs) {
        if (const char* dir = std::getenv("ZEL_DEBUG_DUMP")) {
            std::FILE* o = std::fopen((std::string(dir) + "/" + house + "_" + type + ".txt").c_str(), "w");
            report_text::EachText(doc, [&](std::size_t p, const PrintTextItem& t) {
                std::fprintf(o, "p%zu y%.1f x%.1f c%d %s\n", p + 1, t.y, t.x, int(t.color), t.text.c_str());
            });
            for (std::size_t p = 0; p < doc.pages.size(); ++p)
                for (const auto& b : doc.pages[p].blocks)
                    std::fprintf(o, "BL p%zu %.1f-%.1f\n", p + 1, b.top, b.headBottom);
            for (const auto& b : doc.bookmarks) std::fprintf(o, "BM p%d y%.1f L%d %s\n", b.page + 1, b.y, b.level, b.title.c_str());
            for (const auto& c : doc.chapters) std::fprintf(o, "CH %d %s %d-%d\n", c.code, c.title.c_str(), c.firstPage + 1, c.lastPage + 1);
            for (const auto& f : doc.findings) std::fprintf(o, "F %s home=%s page=%d y=%.1f own=%d\n", f.text.c_str(), f.home.c_str(), f.page + 1, f.y, int(f.own));
            std::fclose(o);
        }
        PageGuardReport r = PageGuardRun(doc, house + " " + type);
        for (std::size_t p : r.pagesSkipped)
            all.push_back(house + " " + type + " p." + std::to_string(p) +
                          ": not looked at (no print area recorded)");
        for (auto& f : r.findings) all.push_back(std::move(f));
        // What the pages say, as a checking engineer reads it.
        for (auto& f : ReportTextFindings(house + " " + type, doc)) all.push_back(std::move(f));
        // Every check it prints as failed has its finding (verdict_check.h).
        for (auto& f : VerdictFindingFaults(house + " " + type, doc)) all.push_back(std::move(f));
        // Every finding of a member chapter says where it is mended.
        for (auto& f : MemberMendFaults(house + " " + type, doc)) all.push_back(std::move(f));
    }
    std::string text;
    for (std::size_t i = 0; i < all.size() && i < 80; ++i) text += all[i] + "\n";
    EXPECT_TRUE(all.empty()) << all.size() << " findings:\n" << text;
}

}  // namespace zel::test
