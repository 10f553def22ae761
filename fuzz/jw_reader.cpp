// libFuzzer target: a file handed back by Jw_cad read into a two-storey
// project. A refused file leaves every member as it was and says why; a
// read one leaves only members of the kinds and levels the reader gives, in
// model metres, and every member it read.
#include <string>
#include <vector>

#include "cad/jwcad.h"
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
    const std::string in = fuzz::Input(data, size, "jwtovq.vqj");
    int16_t r = 0;
    int32_t read = 0;
    std::string why;
    {
        jwcad jw;
        r = jw.DataRead(in);
        why = jw.LastError();
        read = jw.MembersRead();
    }
    if (r == 0) {
        if (fuzz::AllMembers() != before) fuzz::Fail("a refused file changed the members");
        // Only a file that is not from Jw_cad is told by the reader itself.
        if (why.empty() && fuzz::gBoxes == 0) fuzz::Fail("a refusal without a reason");
        return 0;
    }
    if (r != -1 && r != 2) fuzz::Fail("a result other than -1, 0 or 2");
    if (!why.empty()) fuzz::Fail("a read file with a reason for a refusal");
    fuzz::CheckReadMembers();
    fuzz::CheckMembersHeld(read);
    return 0;
}
