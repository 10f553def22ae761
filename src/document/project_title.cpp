/*
 * Completes a project name into a title by the first case that fits: "新築", then "増築", then an
 * ending "邸", then the rest. ProjectTitleName is set on the way, so it holds what the last call
 * stored.
 */
#include "document/project_title.h"

#include "document/vqdezedado.h"
#include "project/vqgene.h"

namespace zel {

std::string ProjectTitleName;

namespace {

// Strips ASCII spaces only; full-width blanks stay part of the name.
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
    std::string t = TrimBlanks(project.empty() ? gene.Project() : project);
    if (t.empty()) return "";
    if (const auto p = t.find("新築"); p != std::string::npos) {
        // "A邸新築" becomes "A邸新築工事", while "A邸新築工事" stays, as "工事" is found behind "新築".
        if (t.find("工事", p) == std::string::npos) t += "工事";
        ProjectTitleName = t;
        return t;
    }
    if (const auto p = t.find("増築"); p != std::string::npos) {
        // "工事" before "増築" names the work, not this building.
        const auto k = t.find("工事");
        if (k == std::string::npos || k <= p) t += "工事";
        ProjectTitleName = t;
        return t;
    }
    // A name that ends in "邸" is a title already: the shared name stays.
    if (EndsWith(t, "邸")) return t;
    ProjectTitleName = t;
    // The shared name is stored without the " 邸" that the returned title may carry.
    return gene.Project_Tei() == 1 ? t + " 邸" : t;
}

}  // namespace zel
