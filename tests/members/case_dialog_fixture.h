// Shared set-up of the rafter, purlin and joist dialog tests: the
// two-storey project open, the message line's hold off, and the three
// members on the species the member parts of a real project give them.
#pragma once

#include <QLabel>

#include "../project/gene_fixture.h"
#include "common/qt/vqmylib_widgets.h"
#include "members/vqmoya.h"
#include "members/vqneda.h"
#include "members/vqtaruki.h"

namespace zel::test {

class SecondaryDialogTest : public GeneDialogTest {
protected:
    void SetUp() override {
        GeneDialogTest::SetUp();
        VQmyLib::MsgLabelHold() = [](QLabel*) {};
        Open();
        Document()->Taruki()->Material("すぎ 無等級");
        Document()->VQMoya()->Material("すぎ 無等級");
        Document()->Neda()->Material("すぎ 無等級");
    }
    void TearDown() override {
        VQmyLib::MsgLabelHold() = nullptr;
        GeneDialogTest::TearDown();
    }
};

}  // namespace zel::test
