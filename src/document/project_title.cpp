#include "document/project_title.h"

#include "document/vqdezedado.h"
#include "project/vqgene.h"

namespace zel {

std::string ProjectTitleName;

namespace {

std::string TrimBlanks(const std::string& s) {
    const auto b = s.find_first_not_of(' ');
    if (b == std::string::npos) return "";
    return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

bool EndsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

std::string ProjectTitle(const std::string& project, int16_t) {
    const VQdezeDado* doc = Document();
    if (!doc || !doc->Gene()) return "";
    const VQGene& gene = *doc->Gene();
    const std::string name = TrimBlanks(project.empty() ? gene.Project() : project);
    if (name.empty()) return "";
    ProjectTitleName = name;
    for (const char* word : {"新築", "増築"}) {
        const auto p = name.find(word);
        if (p != std::string::npos) {
            if (name.find("工事", p) == std::string::npos) return name + "工事";
            return name;
        }
    }
    if (!EndsWith(name, "邸") && gene.Project_Tei() == 1) return name + " 邸";
    return name;
}

}  // namespace zel
