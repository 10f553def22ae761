// The Jw_cad folder: where the exchange files are written and read. It must
// hold the Jw_cad program and the two batch files that connect Jw_cad to
// the exchange files; the batch files can be copied there from the
// program's own jw/ folder. The folder last accepted is kept in the
// settings store ("JW"/"InitDir").
#pragma once

#include <string>

namespace zel {

// The folder holding the Jw_cad program: the stored one, or the one chosen
// in the folder dialog; "" when none was chosen. A folder without the
// program is refused with a message (the stored folder is still returned).
std::string JwFolderSelect(const void* window = nullptr);

// The Jw_cad folder to use, with the program and both batch files in it,
// after the user's answers; "" when the caller must stop.
std::string JwFolderCheck(const void* window = nullptr);

// The installation's copy of a batch file ("vq_jw.bat", "jw_vq.bat").
std::string JwBatchSource(const std::string& name);

}  // namespace zel
