// The rafter, purlin and joist dialogs share their frame, strength boxes,
// roof boxes and calculation message: what the pointer shows over each box,
// before and while a chapter is calculated, the species' strengths in the
// grey boxes, and Escape closing each dialog once.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>
#include <functional>
#include <memory>

#include "case_dialog_fixture.h"
#include "chapter_capture.h"
#include "common/qt/vqmylib_widgets.h"
#include "members/forms/frmtaruki.h"
#include "members/vqmoya.h"
#include "members/vqneda.h"
#include "members/vqtaruki.h"
#include "platform/qt/qt_platform.h"

namespace zel {
namespace {

constexpr const char* kAreaU = " N/㎡";
constexpr const char* kStressU = " N/c㎡";

std::string Joined(std::initializer_list<const char*> parts) {
    std::string s;
    for (const char* p : parts) s += p;
    return s;
}

// Each box by its object name and the text the message line shows when the
// pointer enters it.
struct HintRow {
    const char* box;
    std::string hint;
};

const std::string kYoungNarrow =
    Joined({"ﾔﾝｸﾞ係数。( ", kStressU, " )  変更はﾃﾞｰﾀﾍﾞｰｽでしてください。"});
const std::string kYoungWide =
    Joined({"ﾔﾝｸﾞ係数。 ( ", kStressU, " )  変更はﾃﾞｰﾀﾍﾞｰｽでしてください。"});
const std::string kFbHint =
    Joined({"曲げに対する基準強度。 ( ", kStressU, " )  変更はﾃﾞｰﾀﾍﾞｰｽでしてください。"});
const std::string kFsHint =
    Joined({"せん断に対する基準強度。 ( ", kStressU, " )  変更はﾃﾞｰﾀﾍﾞｰｽでしてください。"});
const std::string kPeakHintText = "ﾁｪｯｸをはずすと一般風圧力、負風力係数で検討します。";
const std::string kRoofPrintHint = "屋根面の局部風荷重を自動算定し計算結果をプレビューします。";
const std::string kWindHint = Joined(
    {"屋根面の局部風荷重を ", kAreaU, " 単位で入力してください。0(零)のとき自動算定します。"});
const std::string kStrengthSecond = "基準強度は、ﾃﾞｰﾀﾍﾞｰｽに登録されている場合 自動設定されます。";

const std::vector<HintRow> kRafterHints = {
    {"chkPeak", kPeakHintText},
    {"fraWood", "垂木の使用材料を選択してください。\r\n" + kStrengthSecond},
    {"MoyaEnd", "終了します。"},
    {"Roofslope", "屋根勾配を 寸勾配単位で入力してください。"},
    {"RoofW", Joined({"屋根荷重を ", kAreaU, " 単位で入力してください。"})},
    {"TarukiBD0", "たる木断面を mm単位で入力してください。"},
    {"TarukiBD1", "たる木断面を mm単位で入力してください。"},
    {"TarukiE", kYoungNarrow},
    {"TarukiFb", kFbHint},
    {"TarukiFs", kFsHint},
    {"TarukiPitch", "たる木間隔を mm単位で入力してください。"},
    {"TarukiPrint", kRoofPrintHint},
    {"TarukiSpan", "たる木水平スパンを m単位で入力してください。"},
    {"WindLoad", kWindHint},
};

const std::vector<HintRow> kPurlinHints = {
    {"chkPeak", kPeakHintText},
    {"fraWood", "使用材料を選択してください。\r\n" + kStrengthSecond},
    {"MoyaEnd", "終了します。"},
    {"RoofW", Joined({"屋根固定荷重を ", kAreaU, " 単位で入力してください。"})},
    {"MoyaE", kYoungWide},
    {"MoyaFb", kFbHint},
    {"MoyaFs", kFsHint},
    {"MoyaPrint", kRoofPrintHint},
    {"WindLoad", kWindHint},
    {"MoyaB", "部材巾寸法を mm単位で入力してください。巾 "},
    {"MoyaSpan", "母屋のスパンを m単位で入力してください。"},
    {"txtTarukiSpan", "母屋の受ける荷重巾を m単位で入力してください。"},
};

const std::vector<HintRow> kJoistHints = {
    {"Command2", "終了します。"},
    {"Ae", kYoungNarrow},
    {"Fb", kFbHint},
    {"Fs", kFsHint},
    {"Command1", "検討結果を印刷プレビュー表示します。"},
    {"txtBDb", "根太断面の巾を mm単位で入力してください。"},
    {"txtBDd", "根太断面の高さを mm単位で入力してください。"},
    {"txtPit", "根太間隔を mm単位で入力してください。"},
    {"txtSpan", "根太スパンを m単位で入力してください。"},
    {"txtWeit", Joined({"根太設計荷重を ", kAreaU, " 単位で入力してください。"})},
};

class CaseHintTest : public test::SecondaryDialogTest {
protected:
    template <class D>
    static std::unique_ptr<D> ShownDialog() {
        auto d = std::make_unique<D>();
        d->setAttribute(Qt::WA_DeleteOnClose, false);
        d->show();
        return d;
    }
    // What the message line shows once the pointer enters the named box
    // (cleared first unless it is to be seen kept).
    static std::string HintOver(QWidget* d, const char* box, bool clear = true) {
        auto* w = d->findChild<QWidget*>(box);
        if (!w) return std::string("(no box ") + box + ")";
        auto* line = d->findChild<QLabel*>("lblMsg");
        if (clear) line->setText("-");
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(w, &enter);
        return FromQ(line->text());
    }
    static std::string HintOverForm(QWidget* d) {
        auto* line = d->findChild<QLabel*>("lblMsg");
        line->setText("-");
        QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), QPointF(2, 2), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(d, &move);
        return FromQ(line->text());
    }
    static void HintsAre(QWidget* d, const std::vector<HintRow>& rows) {
        for (const HintRow& row : rows) EXPECT_EQ(HintOver(d, row.box), row.hint) << row.box;
    }
};

TEST_F(CaseHintTest, EachBoxShowsItsHint) {
    const std::string change = "ﾃﾞｰﾀ変更した場合「変更」しないと計算に反映しません";
    auto rafters = ShownDialog<frmTaruki>();
    HintsAre(rafters.get(), kRafterHints);
    EXPECT_EQ(HintOverForm(rafters.get()), change);
    auto purlins = ShownDialog<frmMoya>();
    HintsAre(purlins.get(), kPurlinHints);
    EXPECT_EQ(HintOverForm(purlins.get()), change);
    auto joists = ShownDialog<frmNeda>();
    HintsAre(joists.get(), kJoistHints);
    EXPECT_EQ(HintOverForm(joists.get()), "");
}

// While the rafters or joists are calculated the boxes keep "計算中．．．"
// (the peak check its own hint); the purlin dialog never marks itself busy.
TEST_F(CaseHintTest, WhileCalculatingTheBoxesKeepTheMessage) {
    const std::string busy = "計算中．．．";
    const std::string change = "ﾃﾞｰﾀ変更した場合「変更」しないと計算に反映しません";
    // What the message line shows as the chapter's job opens: before any
    // pointer move, over the Fb box, over the peak check and over the form.
    struct Seen {
        std::string line, fb, peak, form;
    };
    struct CalcCase {
        const char* which;
        std::function<std::unique_ptr<QDialog>()> make;
        std::function<void(QDialog&)> print;
        const char* fb;
        bool roof;
        Seen expected;
    };
    const CalcCase cases[] = {
        {"rafter",
         [] { return std::unique_ptr<QDialog>(ShownDialog<frmTaruki>()); },
         [](QDialog& d) { static_cast<frmTaruki&>(d).TarukiPrint_Click(); },
         "TarukiFb",
         true,
         {busy, busy, kPeakHintText, busy}},
        {"purlin",
         [] { return std::unique_ptr<QDialog>(ShownDialog<frmMoya>()); },
         [](QDialog& d) { static_cast<frmMoya&>(d).MoyaPrint_Click(); },
         "MoyaFb",
         true,
         {"", kFbHint, kPeakHintText, change}},
        // The joist form has no hint of its own, busy or not.
        {"joist",
         [] { return std::unique_ptr<QDialog>(ShownDialog<frmNeda>()); },
         [](QDialog& d) { static_cast<frmNeda&>(d).Command1_Click(); },
         "Fb",
         false,
         {busy, busy, "", ""}},
    };
    test::ChapterCapture capture;
    const auto open = ChapterJobOpen.Get();
    for (const CalcCase& c : cases) {
        SCOPED_TRACE(c.which);
        std::unique_ptr<QDialog> d = c.make();
        auto* line = d->findChild<QLabel*>("lblMsg");
        line->clear();
        Seen seen;
        ChapterJobOpen = [&](int16_t start, intptr_t window, const std::string& title) {
            seen.line = FromQ(line->text());
            seen.fb = HintOver(d.get(), c.fb, false);
            if (c.roof) seen.peak = HintOver(d.get(), "chkPeak");
            seen.form = HintOverForm(d.get());
            return open(start, window, title);
        };
        c.print(*d);
        EXPECT_EQ(seen.line, c.expected.line);
        EXPECT_EQ(seen.fb, c.expected.fb);
        EXPECT_EQ(seen.peak, c.expected.peak);
        EXPECT_EQ(seen.form, c.expected.form);
        // Done: the hints are back.
        EXPECT_EQ(HintOver(d.get(), c.fb), kFbHint);
    }
    EXPECT_EQ(capture.titles.size(), 3u);
}

// すぎ 無等級: Fb 22.2 and Fs 1.8 N/mm² (×100 in N/cm²), E 7.0 kN/mm²
// (700 kN/cm², ×1000 in N/cm²), in each dialog's own grey boxes.
TEST_F(CaseHintTest, StrengthBoxesShowTheSpecies) {
    auto rafters = ShownDialog<frmTaruki>();
    auto purlins = ShownDialog<frmMoya>();
    auto joists = ShownDialog<frmNeda>();
    const std::pair<std::array<QLineEdit*, 3>, const char*> boxes[] = {
        {{rafters->TarukiFb, rafters->TarukiFs, rafters->TarukiE}, "rafter"},
        {{purlins->MoyaFb, purlins->MoyaFs, purlins->MoyaE}, "purlin"},
        {{joists->Fb, joists->Fs, joists->Ae}, "joist"},
    };
    for (const auto& [b, which] : boxes) {
        SCOPED_TRACE(which);
        EXPECT_EQ(b[0]->text(), "2220");
        EXPECT_EQ(b[1]->text(), "180");
        EXPECT_EQ(b[2]->text(), "700000");
        for (QLineEdit* e : b) {
            EXPECT_TRUE(e->isReadOnly());
            EXPECT_EQ(e->focusPolicy(), Qt::NoFocus);
        }
    }
}

TEST_F(CaseHintTest, EscapeClosesEachDialogOnce) {
    int closed = 0;
    auto tell = [&closed] { ++closed; };
    // Each dialog deletes itself as it closes: held where that shows.
    const std::pair<QPointer<QWidget>, const char*> dialogs[] = {
        {frmTaruki::Show(nullptr, tell), "rafter"},
        {frmMoya::Show(nullptr, tell), "purlin"},
        {frmNeda::Show(nullptr, tell), "joist"},
    };
    int expected = 0;
    for (const auto& [d, which] : dialogs) {
        SCOPED_TRACE(which);
        ASSERT_FALSE(d.isNull());
        QTest::keyClick(d, Qt::Key_Escape);
        QApplication::processEvents();
        EXPECT_EQ(closed, ++expected);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(d.isNull());
    }
}

}  // namespace
}  // namespace zel
