/*
 * Fills three globals from one document: gLoadTrace, one entry of gLoadWork, and gCheckContext.
 * Plain values such as condition V4 are read once here, so a later change in the document shows
 * only after another call. The hooks instead hold bare pointers to the document and its parts and
 * ask them when they run. They must therefore not be run once that document is gone; calling this
 * again with the new document replaces them.
 */
#include "document/load_context.h"

#include "document/design_value_check.h"
#include "document/vqdezedado.h"
#include "foundation/vqkiso.h"
#include "loads/input_checks.h"
#include "loads/trace_context.h"
#include "loads/work_files.h"
#include "project/vqgene.h"
#include "walls/vqejiku.h"

namespace zel {

void LoadContextsFromDocument(VQdezeDado& doc) {
    VQGene* gene = doc.Gene();
    VQEJiku* ejiku = doc.VIVozorud();
    const int16_t v4 = doc.CalcCondition_V(4);
    // Reset whole first: without general items the source stays at its default instead of keeping
    // the last project's.
    gLoadTrace = LoadTraceContext{};
    if (gene)
        gLoadTrace.source = AreaLoadSourceOf(*gene, doc.Snow35S(), doc.KoubaiCheck(),
                                             ejiku ? ejiku->SnowRank() : int16_t{0});
    gLoadTrace.conditionV4 = v4;
    VQKiso* kiso = doc.Kiso();
    // Emptied before the test, since a document without a foundation would otherwise leave the
    // hook of an earlier one, with its old pointer, in place.
    gLoadWork.foundationAdd = nullptr;
    if (kiso)
        gLoadWork.foundationAdd = [kiso](int32_t column, int32_t load) {
            kiso->ColmWPAdd(column, load);
        };
    gCheckContext = InputCheckContext{};
    gCheckContext.gene = gene;
    gCheckContext.mix1FOut = doc.Mix1FOut();
    gCheckContext.conditionV4 = v4;
    gCheckContext.zaiFuseZuOut = doc.ZaiFuseZuOut();
    gCheckContext.zaiJikuGumiOut = doc.ZaiJikuGumiOut();
    gCheckContext.calcPEwall = ejiku ? ejiku->CalcPEwall() : int16_t{0};
    gCheckContext.mitukeCalcFlag = doc.MitukeCalcFlag();
    VQdezeDado* d = &doc;
    gCheckContext.gaibuKaidan = [d] { return d->GaibuKaidan(); };
    gCheckContext.gaibuKaidanSet = [d](int16_t v) { d->GaibuKaidan(v); };
    gCheckContext.documentCheck = [d] { return d->DezeDadoClsCheck(); };
    gCheckContext.valueCheck = [d] { return DesignValueCheckText(*d); };
    // Without the wall part the wall hooks stay as the reset of gCheckContext above left them.
    if (ejiku) {
        WallSpecSource& w = gCheckContext.walls;
        // A list that still counts 0 after the read is read again at the next call.
        w.braceCount = [ejiku] {
            // The list is read from its current file the first time it is wanted.
            if (ejiku->BraceCount() == 0) ejiku->BraceListRead("");
            return ejiku->BraceCount();
        };
        w.hinBraceCount = [ejiku] { return ejiku->HinBraceCount(); };
        w.braceKubun = [ejiku](int16_t spec) { return ejiku->BraceKubun(spec); };
        w.braceBoard = [ejiku](int16_t spec) { return ejiku->BraceBoard(spec); };
        w.ewallBairitu = [ejiku](int16_t spec, int16_t side, int16_t storey, int32_t wall) {
            return ejiku->EwallBairituGet(spec, side, storey, wall);
        };
        w.hinBraceWallValue = [ejiku](int16_t storey, int32_t n) {
            // Only fills the argument the call asks for; the hook gives back the wall value alone.
            int16_t kind = 0;
            return ejiku->HinBraceWallValue(storey, n, kind);
        };
        w.keisyaJikuFactor = [ejiku](int16_t storey, int32_t wall, float& offset) {
            return ejiku->KeisyaJikuFactor(storey, wall, offset);
        };
        w.quaterEwCheck = [ejiku] { return ejiku->QuaterEwCheck(); };
    }
}

}  // namespace zel
