#include "app/template_host.h"

#include <memory>

#include "document/vqdezedado.h"
#include "editor/cadin.h"
#include "platform/platform.h"
#include "project/vqgene.h"

namespace zel {

// The open command holds the project it asked about while the dialog is up:
// what the dialog opens or starts takes its place only once it is there.
int CadInTemplateHost::NewStart(const std::string& iniPath) { return window_.NewStart(iniPath, 0); }

int CadInTemplateHost::AppFileOpen(const std::string& path) {
    return window_.AppFileOpen(path, path);
}

bool CadInTemplateHost::ProjectHasFile() {
    return Document() != nullptr && !Document()->FileName().empty();
}

bool CadInTemplateHost::VqiStart(const std::string& iniPath) {
    // The settings file on a document of its own; a failed read leaves none.
    auto doc = std::make_unique<VQdezeDado>();
    if (doc->VqiStart(iniPath, "") != -1) {
        MsgBox(iniPath + " の一般事項の読み込みに失敗しました\r\n" + doc->ReadError(), kCritical);
        DocumentSet(nullptr);
        return false;
    }
    DocumentSet(std::move(doc));
    return true;
}

void CadInTemplateHost::BackUpSet(const std::string& backUp, const std::string& updateFile) {
    window_.BackUpSet(backUp, updateFile);
}

int CadInTemplateHost::GeneEdit(const std::string& caption, const std::string& iniPath) {
    GeneOpenRequest request;
    request.caption = caption;
    request.iniPath = iniPath;
    request.openType = 0;
    request.finishTab = true;
    return window_.dialogs.geneOpen ? window_.dialogs.geneOpen(request) : 0;
}

bool CadInTemplateHost::GeneSave(const std::string& path) {
    VQdezeDado* doc = Document();
    return doc && doc->Gene() && doc->Gene()->Save(path) == -1;
}

void CadInTemplateHost::ReUndoCmdSet(const std::string& title, int kind) {
    window_.ReUndoCmdSet(title, static_cast<int16_t>(kind));
}

void CadInTemplateHost::DocumentRelease() { DocumentSet(nullptr); }

}  // namespace zel
