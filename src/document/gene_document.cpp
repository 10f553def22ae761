/*
 * Moves the foundation settings between the project and the value struct of a tab, and counts or
 * clears the four specification lists. Loading merges two holders of the same settings, the
 * general items and the foundation object; committing checks the tab first and then writes both
 * back. The foundation object may be absent, so its uses are guarded, while the general items must
 * exist. List choices are 1-based in the project and 0-based in the tab, where -1 means nothing
 * chosen.
 */
#include "document/gene_document.h"

#include <algorithm>

#include "common/apptype.h"
#include "common/numrules.h"
#include "document/vqdezedado.h"
#include "foundation/vqkiso.h"
#include "horizontal/vqhorizon.h"
#include "platform/platform.h"
#include "project/project_file.h"
#include "project/vqgene.h"
#include "walls/vqejiku.h"

namespace zel {

namespace {

std::string Text(float v) { return ShortestText(v); }

bool AnyZero(const float* v, size_t n) {
    return std::any_of(v, v + n, [](float x) { return x == 0; });
}

}  // namespace

GeneKisoTab GeneKisoLoad(VQdezeDado& doc) {
    VQGene& g = *doc.Gene();
    VQKiso* k = doc.Kiso();
    GeneKisoTab t;
    // A stored 1 becomes row 0, and a stored 0 becomes -1, which the commit refuses with a
    // message.
    t.kind = g.KisoNameIndex() - 1;
    t.bearing = g.KisoFIndex() - 1;
    t.concrete = g.ConcreteIndex() - 1;
    t.bar = g.SteelBarIndex() - 1;
    // The strip width as stored, whatever the kind, so that confirming
    // without touching the tab writes it back unchanged.
    t.strip = {g.BaseWidth(), g.BaseDepth(), g.BaseT(), g.BaseF(), g.BaseH()};
    if (t.kind == 2) t.beta3w = g.BaseWidth();
    const std::array<float, 5> mat = g.GetBetaSize();
    t.beta = mat;
    // The tab shows ten times the stored value, and the commit divides by ten again: a stored 6
    // shows as 60. With nothing stored, only slot 1 gets a proposal, the sum of two of the slab
    // sizes.
    if (k && k->FGMomentH() != 0) {
        t.gmh = {k->FGMomentH() * 10, k->FGMomentH() * 10};
    } else if (mat[1] + mat[3] > 0) {
        t.gmh[1] = mat[1] + mat[3];
    }
    t.hensin = g.KisoHensinCheck() != 0;
    t.hensinText = Text(g.KisoHensinValue());
    t.vt = g.KisoVTCheck() != 0;
    // Either holder can switch this on, so a 1 in just one of them shows as set, and the commit
    // then passes the tab's state on.
    t.tm = g.KisoTMcheck() == 1 || (k && k->KisoTMcheck() == 1);
    t.weight = g.KisoWCheck() == 1 || (k && k->KisoWCheck() == 1);
    t.bousitu = g.KisoBousitu() == 1 || (k && k->KisoBousitu() == 1);
    float bousitu = g.KisoBousituWeight();
    if (k) {
        // The larger weight wins and is written to the other holder, so loading already changes
        // the project. With 18 in the general items and 20 in the foundation object, both end at
        // 20.
        if (g.KisoBousituWeight() >= k->KisoBousituWeight()) {
            k->KisoBousituWeight(g.KisoBousituWeight());
        } else {
            bousitu = k->KisoBousituWeight();
            g.KisoBousituWeight(bousitu);
        }
    }
    t.bousituText = Text(bousitu);
    t.load1F = g.Kiso1FLoad() == 1 || (k && k->Kiso1FLoad() == 1);
    // Here the larger value is only shown; neither holder changes until the commit.
    t.load1FText = Text(std::max(g.Load1F(), k ? k->Load1F() : 0.0f));
    t.factorText = Text(std::max(g.KisoFFactor(), k ? k->KisoFFactor() : 0.0f));
    // 0 in the foundation object means "from the first row": the general
    // items' choice is shown then.
    t.baseBar = (k && k->BaseCalcBarIndex() > 0 ? k->BaseCalcBarIndex() : g.BaseBarIndex()) - 1;
    t.mainBar = (k && k->FGCalcBarIndex() > 0 ? k->FGCalcBarIndex() : g.FGBarIndex()) - 1;
    t.vtFG = k && k->VtFGCalcType() != 0;
    return t;
}

// Returns 0 after one message, with nothing written, or 1 once everything is stored. All checks
// must therefore stay ahead of the first setter.
int16_t GeneKisoCommit(VQdezeDado& doc, const GeneKisoTab& t) {
    VQGene& g = *doc.Gene();
    VQKiso* k = doc.Kiso();
    const struct {
        bool missing;
        const char* message;
    } checks[] = {{t.kind < 0, "基礎種別を選択ください"},
                  {t.bearing < 0, "許容地耐力を選択ください"},
                  {t.concrete < 0, "ｺﾝｸﾘｰﾄの種類を選択ください"},
                  {t.bar < 0, "鉄筋の種類を選択ください"}};
    for (const auto& c : checks) {
        if (c.missing) {
            MsgBox(c.message);
            return 0;
        }
    }
    // Each kind is checked only for the sizes it uses: kind 0 the strip, kinds 1 and 2 the slab,
    // and kind 2 its separate width as well.
    const bool sizes0 = (t.kind == 0 && AnyZero(t.strip.data(), 5)) ||
                        ((t.kind == 1 || t.kind == 2) && AnyZero(t.beta.data(), 5)) ||
                        (t.kind == 2 && t.beta3w == 0);
    if (sizes0) {
        MsgBox("基礎寸法を検討ください");
        return 0;
    }
    g.KisoNameIndex(static_cast<int16_t>(t.kind + 1));
    g.KisoFIndex(static_cast<int16_t>(t.bearing + 1));
    if (k) k->KisoFJiban(static_cast<int16_t>(t.bearing + 1));
    std::string dims;
    for (size_t i = 0; i < 5; ++i) dims += (i ? "," : "") + Text(t.strip[i]);
    // The strip sizes are stored for every kind, so they survive a switch to another one. For kind
    // 2 the width set further down shares a field with the strip width, so it must be written
    // after this.
    g.KisoSizeReSet(dims, 1);
    if (t.kind == 0) {
        if (k) {
            k->FGMomentH(t.gmh[0] / 10);
            k->SetKisoSize(t.strip[0], t.strip[1], t.strip[2], t.strip[3], t.strip[4]);
        }
    } else {
        if (k) k->FGMomentH(t.gmh[1] / 10);
        g.SetBetaSize(t.beta);
        if (k) k->SetBetaSize(t.beta);
        if (t.kind == 2) {
            g.BaseWidth(t.beta3w);
            if (k) k->BaseWidth(t.beta3w);
        }
    }
    // Ten values in a fixed order, which differs from that of the tab's fields: the last load's
    // text comes before its switch.
    const std::string calc =
        std::string(t.hensin ? "1" : "0") + "," + t.hensinText + "," + (t.tm ? "1" : "0") + "," +
        (t.vt ? "1" : "0") + "," + (t.weight ? "1" : "0") + "," + (t.bousitu ? "1" : "0") + "," +
        t.bousituText + "," + t.factorText + "," + t.load1FText + "," + (t.load1F ? "1" : "0");
    g.KisoCalcReSet(calc);
    g.KisoCSReSet(std::to_string(t.concrete + 1) + "," + std::to_string(t.bar + 1));
    // With no row chosen, the general items get 1 but the foundation object below gets 0, which
    // the next load reads as a cue to use the general items' choice.
    g.FGBarIndex(static_cast<int16_t>(t.mainBar < 0 ? 1 : t.mainBar + 1));
    g.BaseBarIndex(static_cast<int16_t>(t.baseBar < 0 ? 1 : t.baseBar + 1));
    g.KisoFFactor(static_cast<float>(Val(t.factorText)));
    if (k) {
        k->ConcreteIndex(static_cast<int16_t>(t.concrete + 1));
        k->SteelIndex(static_cast<int16_t>(t.bar + 1));
        k->BaseCalcBarIndex(static_cast<int16_t>(t.baseBar + 1));
        k->FGCalcBarIndex(static_cast<int16_t>(t.mainBar + 1));
        k->VtFGCalcType(t.vtFG ? 1 : 0);
    }
    return 1;
}

std::array<int16_t, 4> GeneSpecCounts(VQdezeDado& doc) {
    // A slot stays 0 when the object that owns its list is absent.
    std::array<int16_t, 4> n{};
    // What the calculation will use: a list still to be read from its file
    // counts that file's entries.
    if (VQEJiku* e = doc.VIVozorud()) {
        n[0] = e->EntriesInUse(1);
        n[1] = e->EntriesInUse(2);
        n[2] = e->EntriesInUse(3);
    }
    if (doc.VQHorizon()) n[3] = doc.VQHorizon()->Count();
    return n;
}

std::string GeneSpecListClear(VQdezeDado& doc, int index, int16_t openType) {
    VQEJiku* e = doc.VIVozorud();
    VQHorizon* h = doc.VQHorizon();
    // Taken before anything is cleared, so the value put back at the end is the earlier one
    // whatever the clearing does to it. An unknown index or an absent owner returns an empty text
    // and leaves it alone.
    const int16_t modified = doc.Modify();
    int16_t count = 0;
    switch (index) {
        case 1:
            if (!e) return "";
            e->BraceCountClear();
            e->BraceListFileName("");
            count = e->BraceCount();
            break;
        case 2:
            if (!e) return "";
            e->SigutiCountClear();
            e->SigutiListFileName("");
            count = e->SigutiCount();
            break;
        case 3:
            if (!e) return "";
            e->HinBraceCountClear();
            e->HinBraceListFileName("");
            // For some application types the text reports 0 without asking the list, though the
            // list is cleared all the same.
            count = CurrentAppType == 1 ? 0 : e->HinBraceCount();
            break;
        case 4:
            if (!h) return "";
            h->CountClear();
            h->SiyouListFileName("");
            count = CurrentAppType == 1 || CurrentAppType == 3 ? 0 : h->Count();
            break;
        default:
            return "";
    }
    // A settings file being edited is not the open project.
    doc.Modify(openType == -1 ? int16_t{-1} : modified);
    return "登録:" + std::to_string(count);
}

}  // namespace zel
