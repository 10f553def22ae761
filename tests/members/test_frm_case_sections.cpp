// The rafter, purlin and joist dialogs refuse a case whose width or depth
// is 0 (it could not be checked and would vanish from the report), and one
// whose span is 0 or less or whose load is negative (it would pass with no
// bending): typed into the box and added or changed as a user does, the
// case list stays as it was and the user is told.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include "case_dialog_fixture.h"
#include "common/qt/vqmylib_widgets.h"
#include "members/forms/frmtaruki.h"
#include "members/secondary_member.h"
#include "members/vqmoya.h"
#include "members/vqneda.h"
#include "members/vqtaruki.h"

namespace zel {
namespace {

class ZeroSectionDialogTest : public test::SecondaryDialogTest {
protected:
    // Types the text into the box as a user does, then tries adding a new
    // case and changing the selected one: both refused, nothing stored.
    template <class D>
    void Refused(D& d, QLineEdit* box, const char* text, SecondaryMemberData& member) {
        SCOPED_TRACE(text);
        const int before = d.lstAdd->count();
        const std::string first = member.GetAddData(1);
        Forget();
        d.txtName->setText("断面0");
        box->selectAll();
        QTest::keyClicks(box, text);
        d.cmdAddData_Click(0);
        d.lstAdd->setCurrentRow(0);
        box->setText(text);
        d.cmdAddData_Click(2);
        const auto t = Texts();
        EXPECT_EQ(std::count(t.begin(), t.end(), "データの不備があります。チェックしてください。"),
                  2);
        EXPECT_EQ(d.lstAdd->count(), before);
        EXPECT_EQ(member.GetAddData(1), first);
    }
};

TEST_F(ZeroSectionDialogTest, ZeroWidthOrDepthIsRefused) {
    {
        frmTaruki d;
        d.setAttribute(Qt::WA_DeleteOnClose, false);
        for (QLineEdit* box : {d.TarukiBD[0], d.TarukiBD[1]})
            for (const char* text : {"0", "0.0"}) Refused(d, box, text, *Document()->Taruki());
        // A real section is taken.
        d.TarukiBD[0]->setText("45");
        d.TarukiBD[1]->setText("60");
        d.txtName->setText("垂木45");
        d.cmdAddData_Click(0);
        EXPECT_EQ(d.lstAdd->count(), 2);
    }
    {
        frmMoya d;
        d.setAttribute(Qt::WA_DeleteOnClose, false);
        for (QLineEdit* box : {d.MoyaB, d.MoyaD}) Refused(d, box, "0", *Document()->VQMoya());
    }
    {
        frmNeda d;
        d.setAttribute(Qt::WA_DeleteOnClose, false);
        for (QLineEdit* box : {d.txtBDb, d.txtBDd}) Refused(d, box, "0", *Document()->Neda());
    }
}

// Span 0, span -1 and load -1 in each of the three dialogs: refused.
TEST_F(ZeroSectionDialogTest, SpanOfZeroOrLessAndNegativeLoadAreRefused) {
    struct Input {
        const char* what;
        const char* text;
    };
    const Input inputs[] = {{"span", "0"}, {"span", "-1"}, {"load", "-1"}};
    {
        frmTaruki d;
        d.setAttribute(Qt::WA_DeleteOnClose, false);
        for (const Input& in : inputs)
            Refused(d, std::string(in.what) == "span" ? d.TarukiSpan : d.RoofW, in.text,
                    *Document()->Taruki());
    }
    {
        frmMoya d;
        d.setAttribute(Qt::WA_DeleteOnClose, false);
        for (const Input& in : inputs)
            Refused(d, std::string(in.what) == "span" ? d.MoyaSpan : d.RoofW, in.text,
                    *Document()->VQMoya());
    }
    {
        frmNeda d;
        d.setAttribute(Qt::WA_DeleteOnClose, false);
        for (const Input& in : inputs)
            Refused(d, std::string(in.what) == "span" ? d.txtSpan : d.txtWeit, in.text,
                    *Document()->Neda());
        // A load of 0 is a case without load, which is taken.
        d.txtSpan->setText("1.82");
        d.txtWeit->setText("0");
        d.txtName->setText("無荷重");
        d.cmdAddData_Click(0);
        EXPECT_EQ(d.lstAdd->count(), 2);
    }
}

}  // namespace
}  // namespace zel
