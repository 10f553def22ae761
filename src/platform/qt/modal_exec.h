// Showing a child dialog modally from a dialog's handler. Tests replace the
// runner to answer the child without an event loop of its own.
#pragma once

#include <functional>

class QDialog;

namespace zel {

// exec() of the dialog, or the installed runner's answer.
int ModalExec(QDialog* dialog);
// The runner used by ModalExec; empty: exec().
std::function<int(QDialog*)>& ModalExecRunner();

}  // namespace zel
