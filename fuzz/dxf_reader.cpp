// libFuzzer target: a DXF drawing read into a two-storey project. A refused
// drawing leaves every member as it was; a read one leaves only members of
// the kinds and levels a drawing can give, in model metres, every member it
// read, and blocks that a floor plan can carry.
#include <vector>

#include "cad/dxf_structure.h"
#include "cad/vqdxf.h"
#include "model/model_reset.h"
#include "model/model_store.h"
#include "support/drawing_members.h"
#include "support/fresh_start.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace zel;
    fuzz::FreshStart();
    fuzz::TwoStoreyProject();
    fuzz::KeepEveryMemberRead();
    const std::vector<fuzz::MemberRow> before = fuzz::AllMembers();
    const std::string in = fuzz::Input(data, size, "in.dxf");
    VQDxf d;
    const int16_t r = d.DataRead(in);
    if (r == 0) {
        if (fuzz::AllMembers() != before) fuzz::Fail("a refused drawing changed the members");
        return 0;
    }
    if (r != -1 && r != 2) fuzz::Fail("a result other than -1, 0 or 2");
    fuzz::CheckReadMembers();
    fuzz::CheckMembersHeld(d.MembersRead());
    // The kept blocks are written into later floor plans as they are.
    if (!d.BlocksText().empty() &&
        !DxfKeptTextFault(d.BlocksText(), DxfKeptText::kBlocksSection).empty())
        fuzz::Fail("kept blocks that are no whole BLOCKS section");
    return 0;
}
