// The questions and names around saving a project.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "common/answer_window.h"

namespace zel {

// Modes of ProjectSaveAsk.
enum SaveAskMode : int16_t {
    kSaveAskIfChanged = -1,  // ask only when the data changed
    kSaveNoQuestion = 0,
    kSaveAskFirst = 1,
    kSaveAsNewName = 2,
    // before closing a project that has no name of its own yet: asks
    // whether to save at all, then for the name
    kSaveAskThenNewName = 3,
};

// Asks and saves as the mode says. 6 saved or nothing to save, 7 "no" or a
// failure, 2 (or the answer of the no-name question) for a cancel. failed,
// when given, tells a failed save from a "no"; saving, when given, is
// called just before the file is written.
int ProjectSaveAsk(FormRef owner, int16_t mode, bool* failed = nullptr,
                   const std::function<void()>& saving = {});

// The name with the extension of the current application type (replacing
// any other). With an empty name the save-as dialog is shown; when it gives
// nothing, "ﾃﾞｰﾀ保存をしなくてよろしいですか" is asked, its answer (1 or 2)
// goes to answer and the result is empty.
std::string SaveFileNameGet(const std::string& fileName, int& answer, FormRef owner);

// Before a save writes over the open project's own file: true when that
// file still holds what this window last read or wrote there (or is gone),
// else the answer Yes to "…は他で変更されています。上書きしますか？". A
// save to any other file is not asked here (the save dialog asked).
bool OverwriteConfirm(const std::string& path);

// The save-as dialog; the chosen full path or empty.
std::string SaveAsDialog(FormRef owner);

}  // namespace zel
