// The project the whole-project benchmarks share: three storeys of 5,000
// columns, beams, walls and floor panels each (20,000 members), or of
// `per` each, as the open project with scripted platform services.
#pragma once

#include <memory>

#include "common/apptype.h"
#include "document/vqdezedado.h"
#include "model/file_versions.h"
#include "model/model_reset.h"
#include "model/model_store.h"
#include "platform/platform.h"
#include "project/vqgene.h"

namespace zel::bench {

inline void BuildThreeStoreyProject(int per = 5000) {
    PlatformServices s;
    s.messages = std::make_shared<ScriptedMessages>();
    s.settings = std::make_shared<MemorySettings>();
    s.timers = std::make_shared<ScriptedTimers>();
    Platform::Install(s);
    ModelStateReset();
    ModelInit(-1);
    CurrentAppType = kAppVqwood;
    gModel.StoreyCount = 3;
    gModel.ModuleLength = 0.91f;
    ReadFileVersions() = {};
    ReadFileVersions().fileVersion = "1.0";
    ReadFileVersions().dataVersionText = "2009";
    auto doc = std::make_unique<VQdezeDado>();
    doc->SetAllClass();
    doc->Gene()->StructureReSet("専用住宅,3,0,0.91,0.4");
    doc->Gene()->FlorHeightReSet("0.4,2.9,2.8,2.7");
    DocumentSet(std::move(doc));
    for (int k : {kind::kColm, kind::kGird, kind::kWall, kind::kFlor}) {
        MemberArrayRedim(k, 1700);
        for (int lv = 1; lv <= 3; ++lv) {
            const int n = per / 3 + (lv == 1 ? per % 3 : 0);
            // Rows of 50, wider once they would run past the plan's 100 m.
            const int row = n > 5000 ? 70 : 50;
            for (int i = 0; i < n; ++i) {
                MemberRec r;
                r.x1 = 0.91f * static_cast<float>(i % row) + 0.455f;
                r.y1 = 0.91f * static_cast<float>(i / row) + 0.455f;
                r.x2 = r.x1 + 1.82f;
                r.y2 = r.y1 + (k == kind::kFlor ? 0.91f : 0.0f);
                r.p1 = 1;
                r.p2 = 2.8f;
                MemberSet(k, lv, i + 1, r);
            }
        }
    }
}

}  // namespace zel::bench
