#include "platform/qt/modal_exec.h"

#include <QDialog>

namespace zel {

std::function<int(QDialog*)>& ModalExecRunner() {
    static std::function<int(QDialog*)> runner;
    return runner;
}

int ModalExec(QDialog* dialog) {
    if (!dialog) return 0;
    if (ModalExecRunner()) return ModalExecRunner()(dialog);
    return dialog->exec();
}

}  // namespace zel
