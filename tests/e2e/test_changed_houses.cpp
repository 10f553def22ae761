// The shipped samples changed by one item, as a user meets them: a storey
// whose walls of one direction stand on one line fails by name in the
// combined run and in the report, never passing on a ratio of 0; a soil
// bearing never set shows no row in the foundation dialog, and the design
// and the report refuse it by name while the file keeps it unset; the
// beam dialog answered "No" leaves the house as it was.
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <filesystem>
#include <string>
#include <vector>

#include "common/fileio.h"
#include "common/forms/frmans.h"
#include "common/numrules.h"
#include "document/vqdezedado.h"
#include "editor/forms/frmcadin.h"
#include "end_to_end.h"
#include "foundation/forms/frmkiso.h"
#include "members/forms/frmgird.h"
#include "model/axis_coord.h"
#include "model/model_store.h"
#include "model/store_range.h"
#include "model/wooddata.h"
#include "platform/encoding.h"
#include "platform/print_output.h"
#include "print/qt/print_preview.h"
#include "project/forms/frmgene.h"
#include "report/forms/frmwoodprint.h"
#include "report/forms/wood_print_settings.h"
#include "test_support.h"

namespace zel::e2e {
namespace {

namespace fs = std::filesystem;

class EndToEndChangedHouse : public EndToEnd {
protected:
    std::string Folder() const { return HomeFile("変更 物件"); }

    // A copy of a shipped sample with every line passed through `edit`
    // (a line that comes back empty is dropped).
    std::string Changed(const std::string& sample, const std::string& name,
                        const std::function<std::string(const std::string&)>& edit) {
        fs::create_directories(Folder());
        const std::string file = Folder() + "/" + name;
        test::WriteFileBytes(
            file,
            test::LinesEdited(
                test::ReadFileBytes(std::string(ZEL_SOURCE_DIR) + "/sample/" + sample), edit));
        return file;
    }

    // The lines of a project file whose key is `key`.
    static std::vector<std::string> KeyLines(const std::string& file, const std::string& key) {
        std::vector<std::string> lines, out;
        SplitLines(Cp932ToUtf8(test::ReadFileBytes(file)).text, lines);
        for (const std::string& l : lines)
            if (l.rfind(key + " =", 0) == 0) out.push_back(l);
        return out;
    }

    // The whole report to a PDF through the print dialog; `stops`: the
    // chapters that stop on a fatal finding, each answered "継続".
    std::vector<std::string> Printed(const std::string& pdf, int stops) {
        ReportToPdf(pdf, [this, stops] {
            for (int i = 0; i < stops; ++i)
                user().ExpectQuestion("致命的エラーがあります", "継続(&N)");
        });
        EXPECT_TRUE(fs::exists(pdf));
        return PdfPageTexts(pdf);
    }

    // A member line with its points' x moved by dx (m); other lines as they are.
    static std::string MovedInX(const std::string& line, float dx) {
        const size_t mark = line.find("-F =");
        if (mark == std::string::npos) return line;
        int k = 0;
        for (int i = 1; i <= 29; ++i)
            if (IsPlainKind(i) && line.compare(0, mark, MemberKindInfoOf(i).key) == 0) k = i;
        if (k == 0) return line;
        std::vector<std::string> f;
        for (size_t at = mark + 4;;) {
            const size_t comma = line.find(',', at);
            f.push_back(line.substr(at, comma == std::string::npos ? comma : comma - at));
            if (comma == std::string::npos) break;
            at = comma + 1;
        }
        f[2] = ShortestText(std::stof(f[2]) + dx);
        if (HoldsSecondPoint(k)) f[4] = ShortestText(std::stof(f[4]) + dx);
        std::string out = line.substr(0, mark + 4);
        for (size_t i = 0; i < f.size(); ++i) out += (i ? "," : "") + f[i];
        return out;
    }

    void Unchanged(const std::string& when) {
        EXPECT_EQ(gModel.DataChangedState, 0) << when;
        EXPECT_NE(Document()->AllClassModify(), -1) << when;
        EXPECT_EQ(Window().Core().ModelEdited(), 0) << when;
    }
};

// The two storey-1 walls on X = 1.82 deleted: every Y-direction wall of
// storey 1 stands on X = 9.1. Storey 2 keeps two lines each way.
TEST_F(EndToEndChangedHouse, StoreyWithOneWallLine) {
    Phase(1, "a storey whose Y walls stand on one line", [&] {
        const std::string house =
            Changed("sample_2.vqh", "一列.vqh", [](const std::string& l) -> std::string {
                const std::string head = "EWALL-F =1,";
                if (!l.starts_with(head)) return l;
                const size_t comma = l.find(',', head.size());
                const int n = std::stoi(l.substr(head.size(), comma - head.size()));
                if (n <= 2) return "";
                return head + std::to_string(n - 2) + l.substr(comma);
            });
        Start("\"" + house + "\"");
        user().ScriptDone();
        const std::string finding = "1F Y方向 偏心率を算定できません（耐力壁線が2つ以上必要です）";
        const auto run = CombinedRun();
        EXPECT_NE(run->find("★" + finding), std::string::npos) << *run;
        EXPECT_EQ(run->find("2F X方向 偏心率を"), std::string::npos) << *run;
        EXPECT_EQ(run->find("2F Y方向 偏心率を"), std::string::npos) << *run;
        // The summary's wind verdict of 1F Y: 36218 / 28538 at the least.
        EXPECT_NE(run->find("≧1.27NG"), std::string::npos) << *run;

        // The house also fails on wind and in its diaphragms: the user goes
        // on past each chapter that stops (the eccentricity stops the wall,
        // seismic and wind chapters).
        const auto pages = Printed(Folder() + "/一列 計算書.pdf", 6);
        std::string all;
        for (const std::string& p : pages) all += p;
        EXPECT_NE(all.find("1F : Re = 算定不能"), std::string::npos);
        EXPECT_EQ(all.find("1F : Re = 0.000"), std::string::npos);
        EXPECT_NE(all.find("2F : Re = 0."), std::string::npos);
        EXPECT_NE(all.find("* 算定不能"), std::string::npos);
        bool onResult = false;
        for (const std::string& p : pages)
            if (p.find("計算処理結果") != std::string::npos &&
                p.find("★" + finding) != std::string::npos &&
                p.find("風圧力[CASE 1 ]の許容耐力に対する検定比が 1 を超えている。 < 1.27 >") !=
                    std::string::npos)
                onResult = true;
        EXPECT_TRUE(onResult);
        // The factor is at least 1: the wind check of 1F Y fails even so,
        // with its ratio; the overturning check it passes is not judged.
        // Wider than its column, the cell breaks before its divisor.
        EXPECT_NE(all.find("36218 * 算定不能 (≧1.000)"), std::string::npos);
        EXPECT_NE(all.find("/ 28538 ≧ 1.27 > 1.0"), std::string::npos);
        EXPECT_NE(all.find("浮き上がりは 算定不能"), std::string::npos);
        EXPECT_NE(all.find("1F のねじれ補正値は算定不能"), std::string::npos);
        EXPECT_NE(all.find("ねじり補正値 算定不能 : 力は α = 1 として算出"), std::string::npos);
        user().ExpectBox("を保存しますか", QMessageBox::No);
        Quit();
    });
}

// The two-storey sample moved 1.82 m left stands on the plan's left edge,
// where the store cannot hold a member: read over the house open, it opens
// with the whole plan moved one module (0.91 m) right, axes and all, told
// in a box and marked changed; the file stays as it was. The combined run
// finds every support it has; saved under a name and read again, the house
// opens as saved, with no box and no change.
TEST_F(EndToEndChangedHouse, HouseOnThePlansLeftEdge) {
    Phase(1, "a house on the plan's left edge", [&] {
        const std::string onEdge = Changed(
            "sample_2.vqh", "左端.vqh", [](const std::string& l) { return MovedInX(l, -1.82f); });
        const std::string near = Changed("sample_2.vqh", "左端近く.vqh",
                                         [](const std::string& l) { return MovedInX(l, -1.80f); });
        const std::string file = test::ReadFileBytes(onEdge);
        Start("\"" + near + "\"");
        user().ScriptDone();
        const int columns = MemberCount(kind::kColm, 1);
        const float column = gMembers.plain[kind::kColm].At(1, 1).x1;  // 0.02
        user().ExpectBox("現在のﾃﾞｰﾀは、破棄されます。", QMessageBox::Yes);
        user().ExpectFileDialog("ﾃﾞｰﾀﾌｧｲﾙを開く", onEdge);
        user().ExpectBox(
            "作図範囲の外に部材があったため、建物全体（部材・通り芯・補助線）を X "
            "方向に +0.910 m 移動しました",
            QMessageBox::Ok);
        EXPECT_TRUE(user().Menu(Window(), {"ﾌｧｲﾙ(&F)", "ﾃﾞｰﾀﾌｧｲﾙ読み込み (&D)"}));
        user().ScriptDone();
        EXPECT_EQ(Document()->FileName(), onEdge);
        EXPECT_EQ(MemberCount(kind::kColm, 1), columns);
        // 1.82 m left of the sample, then one module right.
        EXPECT_NEAR(gMembers.plain[kind::kColm].At(1, 1).x1, column - 0.02f + 0.91f, 1e-4f);
        float axis0 = 0;
        ASSERT_TRUE(JikuAxisPos(0, 0, axis0));
        EXPECT_NEAR(axis0, 2.73f, 1e-4f);
        EXPECT_EQ(gModel.DataChangedState, 2);
        EXPECT_EQ(test::ReadFileBytes(onEdge), file);
        const auto run = CombinedRun();
        EXPECT_EQ(run->find("支持材がない"), std::string::npos) << *run;
        EXPECT_EQ(run->find("上梁がない"), std::string::npos) << *run;

        // A folder of its own: the open dialog lists it afresh.
        fs::create_directories(HomeFile("保存先"));
        const std::string saved = HomeFile("保存先") + "/左端.vqh";
        user().ExpectFileDialog("保存ﾌｧｲﾙ名の設定", saved);
        EXPECT_TRUE(user().Menu(Window(), {"ﾌｧｲﾙ(&F)", "名前を付けて保存(&A)..."}));
        user().ScriptDone();
        ASSERT_TRUE(fs::exists(saved));
        user().ExpectBox("現在のﾃﾞｰﾀは、破棄されます。", QMessageBox::Yes);
        user().ExpectFileDialog("ﾃﾞｰﾀﾌｧｲﾙを開く", saved);
        EXPECT_TRUE(user().Menu(Window(), {"ﾌｧｲﾙ(&F)", "ﾃﾞｰﾀﾌｧｲﾙ読み込み (&D)"}));
        user().ScriptDone();
        EXPECT_EQ(Document()->FileName(), saved);
        EXPECT_EQ(MemberCount(kind::kColm, 1), columns);
        EXPECT_NEAR(gMembers.plain[kind::kColm].At(1, 1).x1, column - 0.02f + 0.91f, 1e-4f);
        EXPECT_EQ(gModel.DataChangedState, 0);
        Quit();
    });
}

// "KISO =1,0,1.5": the bearing never set.
TEST_F(EndToEndChangedHouse, SoilBearingNeverSet) {
    Phase(1, "a soil bearing never set", [&] {
        const std::string house =
            Changed("sample_2.vqh", "地耐力なし.vqh", [](const std::string& l) -> std::string {
                return l == "KISO =1,9,1.5" ? "KISO =1,0,1.5" : l;
            });
        ASSERT_EQ(KeyLines(house, "KISO"), std::vector<std::string>{"KISO =1,0,1.5"});
        Start("\"" + house + "\"");
        user().ScriptDone();
        CombinedRun();
        const std::string named =
            "基礎用使用材料取得に失敗しました : 許容地耐力度 (地耐力) が設定されていません。"
            "一般事項設定の「基礎」で設定してください。";
        std::string refused;
        user().ExpectDialog<frmKiso>("the foundation dialog", [&](frmKiso& f) {
            // No row while none is set, never the first one.
            EXPECT_EQ(f.cmbKisoF->currentIndex(), -1);
            EXPECT_EQ(f.cmbKisoF->currentText().toStdString(), "");
            // 基礎の設計: refused in the answer window the dialog owns.
            User::Click(f.cmdPrint);
            User::Settle();
            if (frmAns* a = frmAns::LoadedInstance(); a && a->isVisible()) {
                refused =
                    a->windowTitle().toStdString() + "\n" + a->txtAns->toPlainText().toStdString();
                User::Click(a->Command1);
            }
            User::Keys(&f, Qt::Key_Escape);
        });
        EXPECT_TRUE(user().Menu(Window(), {"計算(&C)", "部材計算(&M)", "基礎(&F)..."}));
        user().ScriptDone();
        EXPECT_NE(refused.find("基礎の計算\n" + named), std::string::npos) << refused;

        // 一貫印刷: the print data check names it and stops before the dialog.
        const auto check = AnswerText("the data check", true);
        EXPECT_TRUE(user().Menu(Window(), {"ﾌｧｲﾙ(&F)", "一貫印刷(&P)"}));
        user().ScriptDone();
        EXPECT_NE(check->find(named), std::string::npos) << *check;
        EXPECT_EQ(check->find("基礎の計算ﾃﾞｰﾀがないか 不正です。"), std::string::npos) << *check;

        // Saved: the bearing stays unset.
        User::Keys(&Window(), Qt::Key_S, Qt::ControlModifier);
        user().ScriptDone();
        EXPECT_EQ(KeyLines(house, "KISO"), std::vector<std::string>{"KISO =1,0,1.5"});
        Quit();
    });
}

// The three-storey sample: 梁 with the minimum search, "現在の設定背を
// 最小背としますか？" No, closed, "断面ﾃﾞｰﾀを保存しますか？" No: the house
// is as it was, and the end asks nothing.
TEST_F(EndToEndChangedHouse, BeamDialogAnsweredNo) {
    Phase(1, "the beam dialog answered No", [&] {
        // The registered beam 2G2 and its twin 3G2 entered deeper than they
        // need (150 x 600 where 450 does): the search finds less.
        const std::string house =
            Changed("sample_3.vqh", "三階.vqh", [](const std::string& l) -> std::string {
                for (const char* head : {"VQGIRD =2,2G2,5.46,1.82,5.46,7.28,4,150,",
                                         "GERD-F =2,2,5.46,1.82,5.46,7.28,4,150,",
                                         "GERD-F =3,2,5.46,1.82,5.46,7.28,4,150,"}) {
                    const std::string h = head;
                    if (l.starts_with(h + "450,")) return h + "600," + l.substr(h.size() + 4);
                }
                return l;
            });
        const std::string before = test::ReadFileBytes(house);
        ASSERT_EQ(KeyLines(house, "VQGIRD"),
                  std::vector<std::string>{"VQGIRD =2,2G2,5.46,1.82,5.46,7.28,4,150,600,2"});
        Start("\"" + house + "\"");
        user().ScriptDone();
        // The stored results are what the run works out: no change.
        CombinedRun();
        Unchanged("calculated");
        // The batch asks where its search starts as the dialog opens.
        user().ExpectBox("現在の設定背を最小背としますか？", QMessageBox::No);
        user().ExpectDialog<frmGird>("the beam dialog", [&](frmGird& f) {
            user().ExpectBox("断面ﾃﾞｰﾀを保存しますか？", QMessageBox::No);
            User::Keys(&f, Qt::Key_Escape);
        });
        EXPECT_TRUE(
            user().Menu(Window(), {"計算(&C)", "部材計算(&M)", "梁(&G)...", "最小断面検定をする"}));
        user().ScriptDone();
        Unchanged("the beam dialog answered No");
        // A save writes what the file held: the registered beam 2G2 and the
        // members keep the user's 600.
        User::Keys(&Window(), Qt::Key_S, Qt::ControlModifier);
        user().ScriptDone();
        EXPECT_EQ(KeyLines(house, "VQGIRD"),
                  std::vector<std::string>{"VQGIRD =2,2G2,5.46,1.82,5.46,7.28,4,150,600,2"});
        EXPECT_EQ(test::ReadFileBytes(house), before);
        const std::string saved = FileIdentity(house);
        // Nothing to save: the end asks nothing.
        Quit();
        EXPECT_EQ(FileIdentity(house), saved);
    });
}

// "EZONE =一般地域,1,1,0": a standard shear coefficient of 0, which the
// general items refuse, stops the combined run and the report by name
// before a number is worked out on it; typed in the general items, the
// value meets the same rule; mended there, the run goes on.
TEST_F(EndToEndChangedHouse, StandardShearOfZero) {
    Phase(1, "Co = 0 in the file", [&] {
        const std::string house =
            Changed("sample_2.vqh", "Co0.vqh", [](const std::string& l) -> std::string {
                if (!l.starts_with("EZONE =") || !l.ends_with(",0.2")) return l;
                return l.substr(0, l.size() - 2);
            });
        ASSERT_EQ(KeyLines(house, "EZONE"), std::vector<std::string>{"EZONE =一般地域,1,1,0"});
        Start("\"" + house + "\"");
        user().ScriptDone();
        const std::string finding = "★標準せん断力係数 Co が範囲外です (0 : 0.2～1.0)";

        // 軸力・金物一貫計算: stopped by the data check, by name.
        user().ExpectBox("屋外階段などで階段の床抜けがない場合", QMessageBox::Yes);
        const auto run = AnswerText("the data check of the combined run", true);
        EXPECT_TRUE(user().Menu(Window(), {"計算(&C)", "軸力・金物一貫計算(&A)"}));
        user().ScriptDone();
        EXPECT_EQ(*run, "データチェック\n" + finding + "\n") << *run;
        EXPECT_EQ(Window().Core().CalcFlag(), 0);

        // 一貫印刷: the print data check says the same; nothing is printed.
        const auto check = AnswerText("the print data check", true);
        EXPECT_TRUE(user().Menu(Window(), {"ﾌｧｲﾙ(&F)", "一貫印刷(&P)"}));
        user().ScriptDone();
        EXPECT_EQ(*check, "印刷ﾃﾞｰﾀﾁｪｯｸ\n" + finding + "\n") << *check;

        // The general items show the 0 and refuse it where it stands, by
        // the same rule; 0.2 is taken.
        user().ExpectDialog<frmGene>("the general items", [&](frmGene& g) {
            User::Tab(g.SSTab1, "建設地");
            EXPECT_EQ(g.txtCo->text().toStdString(), "0");
            user().ExpectBox("入力値は 0 です。", QMessageBox::Ok);
            User::Type(g.txtCo, "0");
            User::Leave(g.txtCo);
            User::Type(g.txtCo, "0.2");
            User::Leave(g.txtCo);
            user().Menu(g, {"ﾌｧｲﾙ(&F)", "設定終了"});
        });
        EXPECT_TRUE(user().Menu(Window(), {"編集(&E)", "一般事項(&G)..."}));
        user().ScriptDone();
        // The stair question was answered in this session.
        const auto mended = CombinedRun("the combined run", false, false);
        EXPECT_NE(mended->find("軸力・金物一貫計算は 正常に 終了しました"), std::string::npos)
            << *mended;
        EXPECT_EQ(mended->find("★"), std::string::npos) << *mended;
        user().ExpectBox("を保存しますか", QMessageBox::No);
        Quit();
        // The file keeps what the user saved.
        EXPECT_EQ(KeyLines(house, "EZONE"), std::vector<std::string>{"EZONE =一般地域,1,1,0"});
    });
}

}  // namespace
}  // namespace zel::e2e
