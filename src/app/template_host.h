// The main window as the file and template selection dialog sees it: the
// dialog's chosen file is opened, a chosen settings file starts a new
// project, and a settings file is edited on the project document.
#pragma once

#include "app/template_logic.h"

namespace zel {

class CadIn;

class CadInTemplateHost : public TemplateHost {
public:
    explicit CadInTemplateHost(CadIn& window) : window_(window) {}
    int NewStart(const std::string& iniPath) override;
    int AppFileOpen(const std::string& path) override;
    bool ProjectHasFile() override;
    bool VqiStart(const std::string& iniPath) override;
    void BackUpSet(const std::string& backUp, const std::string& updateFile) override;
    int GeneEdit(const std::string& caption, const std::string& iniPath) override;
    bool GeneSave(const std::string& path) override;
    void ReUndoCmdSet(const std::string& title, int kind) override;
    void DocumentRelease() override;

private:
    CadIn& window_;
};

}  // namespace zel
