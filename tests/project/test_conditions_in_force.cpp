// One state of the design conditions in force: every shipped template and
// every project of the samples and the test data, opened in every edition
// it opens as. 設計条件 and 一般事項 show what the document holds and the
// calculation reads, and leave the document as it was, closed with
// キャンセル and with OK; the general items' own copy of the boxes does not
// undo an OK given in the design conditions.
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <filesystem>

#include "gene_fixture.h"
#include "horizontal/vqearthp.h"
#include "platform/qt/modal_exec.h"
#include "project/forms/frmcalcdata.h"

namespace zel {
namespace {

namespace fs = std::filesystem;
using test::GeneDialogTest;

// The shipped templates, the samples and every project of the test data.
std::vector<std::string> SweptProjects() {
    std::vector<std::string> out;
    const std::string root = std::string(ZEL_TEST_DATA) + "/../..";
    for (const char* folder : {"database", "sample", "tests/data"})
        for (const auto& e : fs::recursive_directory_iterator(root + "/" + folder)) {
            const std::string ext = e.path().extension().string();
            if (e.is_regular_file() &&
                (ext == ".vqi" || ext == ".vqh" || ext == ".zah" || ext == ".hai"))
                out.push_back(e.path().string());
        }
    std::sort(out.begin(), out.end());
    return out;
}

// The lines of `after` that are not lines of `before`, and the other way
// round: what changed, "" nothing.
std::string Changed(const std::string& before, const std::string& after) {
    std::vector<std::string> a, b;
    SplitLines(before, a);
    SplitLines(after, b);
    std::string out;
    for (const std::string& l : a)
        if (std::find(b.begin(), b.end(), l) == b.end()) out += "- " + l + "\n";
    for (const std::string& l : b)
        if (std::find(a.begin(), a.end(), l) == a.end()) out += "+ " + l + "\n";
    return out;
}

class ConditionsInForceTest : public GeneDialogTest {
protected:
    void TearDown() override {
        EasyMode = 0;
        GeneDialogTest::TearDown();
    }
    // The document as a save would write it, with the mode and zoning the
    // calculation reads beside it.
    std::string Held() {
        VQdezeDado* doc = Document();
        std::string text;
        const int16_t changed = doc->Gene()->Modify();
        doc->Gene()->SaveText(text);
        doc->Gene()->Modify(changed);
        doc->CalcSectionsSaveText(text);
        // Without CALCHEIGHT: the heights the general items work out from
        // the storeys where the file holds 0 (a derived value, written once
        // any dialog has read it).
        std::vector<std::string> lines;
        SplitLines(text, lines);
        text.clear();
        for (const std::string& l : lines)
            if (l.rfind("CALCHEIGHT ", 0) != 0) text += l + "\r\n";
        return text + "EasyMode=" + std::to_string(EasyMode) +
               " Zoning=" + std::to_string(gModel.ZoningSetting);
    }
    // What an open box of the design conditions shows against what the
    // calculation reads.
    void DesignConditionsShown(frmCalcData& d, const std::string& at) {
        VQdezeDado* doc = Document();
        for (int16_t i = 0; i < 4; ++i) {
            if (d.chkHensin[i]->isEnabled()) {
                EXPECT_EQ(d.chkHensin[i]->isChecked(), doc->CalcCondition_Hensin(i) != 0)
                    << at << " 偏芯 " << i;
            }
        }
        if (d.chkSnow[0]->isEnabled() && d.chkSnow[0]->isVisibleTo(&d)) {
            EXPECT_EQ(d.chkSnow[0]->isChecked(), doc->Gene()->SnowCheck() != 0)
                << at << " 積雪荷重を地震重量に考慮する";
        }
        if (d.chkRadian->isEnabled()) {
            EXPECT_EQ(d.chkRadian->isChecked(), doc->CalcCondition_GouseiRitu() != 0)
                << at << " 剛性率を計算する";
        }
        const int16_t option = doc->EarthP()->EpHensinValue();
        if (d.optEpValue[option]->isEnabled()) {
            EXPECT_TRUE(d.optEpValue[option]->isChecked()) << at << " option " << option;
        }
    }
};

// The lines of the switches this sweep holds: the eccentricity switches
// and option, the snow switches, the mode
// and zoning.
std::string SwitchLines(const std::string& held) {
    std::vector<std::string> lines;
    SplitLines(held, lines);
    std::string out;
    for (const std::string& l : lines)
        for (const char* key : {"CALCEWALL1 ", "SZONE ", "HensinEpValue ",
                                "REI46SNOWJISIN ", "EasyMode="})
            if (l.rfind(key, 0) == 0)
                // Of SZONE its switch (the shares 0 read as the standard ones).
                out += (l.rfind("SZONE ", 0) == 0 ? l.substr(0, l.find(',')) : l) + "\r\n";
    return out;
}

TEST_F(ConditionsInForceTest, EveryProjectInEveryEditionShowsAndKeepsItsConditions) {
    size_t swept = 0;
    for (const std::string& path : SweptProjects())
        for (int16_t edition = 1; edition <= 4; ++edition) {
            EasyMode = 0;
            if (ProjectOpenFile(path, edition) != -1 || !Document()) continue;
            ++swept;
            const std::string at = fs::path(path).filename().string() + " as type " +
                                   std::to_string(edition) + " (easy " +
                                   std::to_string(EasyMode) + ")";
            // キャンセル leaves everything; OK, with nothing changed, leaves
            // the switches the calculation reads.
            for (bool ok : {false, true}) {
                const std::string held = Held();
                {
                    frmCalcData d;
                    DesignConditionsShown(d, at);
                    (ok ? d.cmdOK : d.cmdCancel)->click();
                }
                EXPECT_EQ(Changed(ok ? SwitchLines(held) : held, ok ? SwitchLines(Held()) : Held()),
                          "")
                    << at << (ok ? " 設計条件 OK" : " 設計条件 キャンセル");
            }
            for (bool ok : {false, true}) {
                const std::string held = Held();
                {
                    auto g = Load(0);
                    VQdezeDado* doc = Document();
                    for (int16_t i = 0; i < 4; ++i)
                        EXPECT_EQ(g->chkHensin[i]->isChecked(), doc->CalcCondition_Hensin(i) != 0)
                            << at << " 一般事項 偏芯 " << i;
                    EXPECT_EQ(g->chkSnow[0]->isChecked(), doc->Gene()->SnowCheck() != 0) << at;
                    if (ok)
                        g->GeneEndSet();
                    else
                        g->GeneEndCancel();
                }
                // 設定終了 clears the Article 46 snow weight outside the
                // heavy-snow zone, as the general items' own rule does.
                const auto general = [](const std::string& t) {
                    std::string out = SwitchLines(t);
                    const size_t at = out.find("REI46SNOWJISIN");
                    return at == std::string::npos ? out : out.substr(0, at);
                };
                EXPECT_EQ(Changed(general(held), general(Held())), "")
                    << at << (ok ? " 一般事項 設定終了" : " 一般事項 ｷｬﾝｾﾙ");
            }
            platform.messages->Clear();
        }
    // Every template and sample opens in at least its own edition.
    EXPECT_GE(swept, 40u);
}

// An OK given in 設計条件 from inside 一般事項 stands after 設定終了, in the
// wall-quantity editions too, whose design conditions take nothing of the
// general items' boxes.
TEST_F(ConditionsInForceTest, OkInsideTheGeneralItemsSurvivesItsEnd) {
    for (int16_t edition : {1, 2}) {
        ASSERT_EQ(ProjectOpenFile(std::string(ZEL_TEST_DATA) + "/../../sample/sample_2.vqh", edition),
                  -1);
        VQdezeDado* doc = Document();
        ASSERT_EQ(doc->CalcCondition_Hensin(1), 1) << edition;  // the sample's wind switch
        auto g = Load(0);
        ModalExecRunner() = [](QDialog* dlg) {
            auto* c = qobject_cast<frmCalcData*>(dlg);
            if (!c) return 0;
            c->chkHensin[1]->click();  // the wind eccentricity off
            c->cmdOK->click();
            return 1;
        };
        g->CalcDataShow();
        ModalExecRunner() = nullptr;
        EXPECT_EQ(doc->CalcCondition_Hensin(1), 0) << edition;
        EXPECT_FALSE(g->chkHensin[1]->isChecked()) << edition;
        g->GeneEndSet();
        EXPECT_EQ(doc->CalcCondition_Hensin(1), 0) << edition << ": 設定終了 put it back";
        platform.messages->Clear();
    }
}

}  // namespace
}  // namespace zel
