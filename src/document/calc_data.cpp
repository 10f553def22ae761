/*
 * Keeps the rules between the options of a structural calculation settings form for wooden
 * buildings, and moves their values between the form and the document. CalcDataInit copies project
 * facts into ctx, then fills many of the boxes through the setters, so stored values meet the same
 * rules as clicks. Apart from SetKanamono and SetSkipPrint, a setter returns at once when nothing
 * changes, stores the new state, then corrects it or its neighbours through further setter calls;
 * that early return ends the recursion. CalcDataReSet writes back, guided by visible tabs and open
 * frames and boxes. EasyMode and SkipPrintFlags are shared globals that already change during
 * editing.
 */
#include "document/calc_data.h"

#include <cmath>

#include "common/apptype.h"
#include "common/numrules.h"
#include "document/vqdezedado.h"
#include "foundation/vqkiso.h"
#include "horizontal/vqearthp.h"
#include "horizontal/vqwind.h"
#include "members/vqbeam.h"
#include "members/vqcolm.h"
#include "members/vqneda.h"
#include "members/vqtaruki.h"
#include "model/wooddata.h"
#include "platform/platform.h"
#include "project/project_file.h"
#include "project/vqgene.h"
#include "specs/vqshd.h"
#include "walls/vqejiku.h"
#include "walls/vqejuryo.h"
#include "walls/vqrei46.h"

namespace zel {

namespace {

constexpr const char* kCrLf = "\r\n";
// Indexed by partner in SetHensin: 0 is the earthquake caption, 1 the wind caption.
constexpr std::array<const char*, 2> kHensinCaptions = {"地震力時の偏芯を考慮",
                                                        "風圧力時の偏芯を考慮"};

// Types 1 and 3 take the wall branch of CalcDataInit and looser eccentricity rules in SetHensin;
// the other types take the second half of CalcDataInit.
bool WallEdition(int16_t type) { return type == 1 || type == 3; }

std::string Text(float v) { return ShortestText(v); }
std::string Whole(int v) { return std::to_string(v); }
float Number(const std::string& s) { return static_cast<float>(Val(TrimText(s))); }
// Looks only at the tick, not at whether the box is open. CalcDataReSet has its own open() for
// boxes that must count as off while closed.
int16_t B(const CalcBox& b) { return b.on ? 1 : 0; }

}  // namespace

CalcDataForm::CalcDataForm() {
    // Set directly and not through SetSkipPrint, which would also overwrite the global
    // SkipPrintFlags before CalcDataInit has read them.
    for (CalcBox& b : chkSkipPrint) b.on = true;
    // Opens only once box 0 is on, see SetSnow.
    chkSnow[3].open = false;
    chkVertical[2].open = false;  // never offered
    chkVertical[2].shown = chkVertical[3].shown = chkVertical[5].shown = false;
    chkHorizontal[0].shown = false;
}

// Drops the text unless loaded is set, so corrections made while the form is being filled stay
// silent. Empty texts are dropped too, which lets SetHensin pass its msg on without a test.
void CalcDataForm::Message(const std::string& text) {
    if (loaded && !text.empty()) messages_.push_back(text);
}

// Swapping with an empty vector hands over the queued texts and clears the queue, so a message is
// delivered once.
std::vector<std::string> CalcDataForm::TakeMessages() {
    std::vector<std::string> out;
    out.swap(messages_);
    return out;
}

// ---- simplified mode and wind ----

void CalcDataForm::SetEasyZH(bool on) {
    if (chkEasyZH.on == on) return;
    chkEasyZH.on = on;
    if (on && Irregular()) {
        Message("不整形では、精算必須");
        SetEasyZH(false);
        return;
    }
    if (on) {
        SetWind(true);
        chkWind.open = false;
    } else {
        chkWind.open = true;
    }
    // At once, not only on OK.
    Platform::Settings().Save("File", "EasyZH", on ? "1" : "0");
    // Must be set before the SetWind call below, because SetWind reads EasyMode to decide whether
    // the wind box may go off.
    EasyMode = on ? 1 : 0;
    const bool e = !on;
    epFrameOpen = radianFrameOpen = hensinFrameOpen = fuseFrameOpen = e;
    chkSujikai.open = chkWind.open = e;
    // Leaving the simplified mode brings back the stored wind choice. Entering it with a stored 0
    // first clears the box, then SetWind sees EasyMode 1 and ticks it again, so it ends on.
    SetWind(ctx.storedMituke != 0);
    chkHensin[0].open = chkHensin[2].open = e;
    // The wind eccentricity boxes need both the detailed mode and an unticked wind box.
    chkHensin[1].open = chkHensin[3].open = e && !chkWind.on;
    if (WallEdition(ctx.appType)) {
        if (on) {
            // Box 2 goes before box 0, since SetHensin refuses to clear box 0 while box 2 is still
            // on.
            SetHensin(2, ctx.storedHensin[2] != 0);
            SetHensin(0, ctx.storedHensin[0] != 0);
            SetKaberitu(false);
        } else {
            SetHensin(0, true);
            SetHensin(2, true);
        }
        chkKaberitu.open = e;
    }
    chkZaiFinish.open = e;
    // Left alone while the whole snow frame is closed, so CalcDataInit sets snowFrameOpen before
    // it calls SetEasyZH.
    if (snowFrameOpen) chkSnow[0].open = chkSnow[3].open = e;
    wallThickFrameOpen = !chkEasyZH.on && !chkWind.on;
}

// Refuses to tick for an irregular building and refuses to untick in simplified mode. Both
// refusals go through a nested call; the open states are then worked out from the value that
// finally holds.
void CalcDataForm::SetWind(bool on) {
    if (chkWind.on == on) return;
    chkWind.on = on;
    if (on && Irregular()) {
        Message(" 風圧力算定必須");
        SetWind(false);
    } else if (!on && EasyMode == 1) {
        SetWind(true);
    }
    chkHensin[1].open = chkHensin[3].open = !chkWind.on;
    wallThickFrameOpen = !chkWind.on;
}

// Omitting the wall ratio needs the detailed earthquake calculation with eccentricity, so ticking
// it switches box 0 on and leaves the simplified mode. In the wall editions SetEasyZH(true) clears
// this box in return, which keeps the two from being on together.
void CalcDataForm::SetKaberitu(bool on) {
    if (chkKaberitu.on == on) return;
    chkKaberitu.on = on;
    if (on && chkEasyZH.on) {
        Message("壁率比省略は地震力精算・偏心必須");
        SetHensin(0, true);
        SetEasyZH(false);
    }
}

// ---- eccentricity ----

void CalcDataForm::SetHensin(int i, bool on) {
    if (i < 0 || i > 3 || chkHensin[static_cast<size_t>(i)].on == on) return;
    chkHensin[static_cast<size_t>(i)].on = on;
    std::string msg;
    if (i <= 1) {
        if (!on) {
            // Box 0 or 1 cannot go off while its dependent box is on. Otherwise clearing box 0 is
            // refused outright outside the wall editions; within them it is refused in detailed
            // mode unless optEpValue is 3, and for irregular buildings.
            if (chkHensin[static_cast<size_t>(i + 2)].on) {
                msg = "「令46も考慮」は、必須";
            } else if (!chkHensin[0].on) {
                if (!WallEdition(ctx.appType)) {
                    msg = "許容応力度設計では、必須";
                } else {
                    if (!chkEasyZH.on && optEpValue != 3) msg = "ねじれ補正率割増では、必須";
                    if (Irregular()) msg = "不整形では、必須";
                }
            }
        }
        if (!chkHensin[0].on && chkHensin[1].on) msg = "風圧力の偏心計算するときは、地震必須";
        // Puts a refused box back on. If it is already on, the nested call does nothing and only
        // the message remains.
        if (!msg.empty()) {
            SetHensin(i, true);
            Message(msg);
        }
        return;
    }
    // Maps 2 to 0 and 3 to 1.
    const int partner = i - 2;
    if (on && !chkHensin[static_cast<size_t>(partner)].on) {
        msg = std::string("令の偏心計算するときは、") +
              kHensinCaptions[static_cast<size_t>(partner)] + " 必須";
        SetHensin(partner, true);
        // Ticking box 3 needs box 2 as well, and this call brings in box 0 through box 2's own
        // partner rule.
        if (chkHensin[3].on) SetHensin(2, true);
    } else if (!chkHensin[2].on && chkHensin[3].on) {
        msg = "風圧力の偏心計算するときは、地震必須";
        SetHensin(0, true);
        SetHensin(2, true);
    }
    Message(msg);
}

// Options 0 to 2 need the earthquake eccentricity. The fallback from option 3 to option 0 passes
// through here again and so switches box 0 on as well.
void CalcDataForm::SetEpValue(int option) {
    if (optEpValue == option) return;
    optEpValue = option;
    if (option >= 0 && option <= 2) SetHensin(0, true);
    // The 0.3 coefficient is not for the special seismic zone.
    if (option == 3 && ctx.ezoneIndex == 5) SetEpValue(0);
}

void CalcDataForm::SetRadian(bool on) {
    if (chkRadian.on == on) return;
    chkRadian.on = on;
    // With mix 1 the stiffness ratio cannot be ticked: the nested call clears it and stops at the
    // early return on its next pass.
    if (ctx.mix == 1) {
        SetRadian(false);
        return;
    }
    if (!on) {
        std::string msg;
        // Heights are rounded to three decimals before the comparison, so 9.0004 counts as 9 and
        // passes, while 9.001 makes the check compulsory. When several reasons apply, the last one
        // assigned is the one shown.
        if (RoundHalfEvenF(ctx.noki, 3) > 9) msg = "軒高が 9m を超えている。剛性率は、必須";
        if (ctx.mix == 2) msg = "RC混構造の剛性率は、必須";
        if (RoundHalfEvenF(ctx.maxHei, 3) > 13) msg = "高さが 13m を超えている。剛性率は、必須";
        if (!msg.empty()) {
            SetRadian(true);
            Message(msg);
            return;
        }
    }
    // Runs after ticking and also after an accepted clearing, since options 0 and 1 need the
    // earthquake eccentricity either way.
    if (!chkHensin[0].on && (optEpValue == 0 || optEpValue == 1)) {
        SetHensin(0, true);
        Message("地震力時の偏心を考慮、必須");
    }
}

// ---- vertical frames and mixed structure ----

void CalcDataForm::SetVertical(int i, bool on) {
    if (i < 0 || i > 5 || chkVertical[static_cast<size_t>(i)].on == on) return;
    chkVertical[static_cast<size_t>(i)].on = on;
    if (chkVertical[1].on) SetVertical(0, true);
    celingFrameOpen = chkVertical[0].on || chkVertical[1].on;
}

// Applies the steel mix rule when the user lets go of a box: with mix 1 and opt2F 1, box 4 may not
// stay off. It sits outside SetVertical, so code that fills the form can still clear box 4.
// Holding shift skips it.
void CalcDataForm::VerticalReleased(int i, bool shift) {
    if (WallEdition(ctx.appType) || shift) return;
    if (chkVertical[1].on) SetVertical(0, true);
    if (i == 4 && !chkVertical[4].on && opt2F == 1 && ctx.mix == 1) {
        SetVertical(4, true);
        Message("鉄骨混構造 2階木造床では、必須");
    }
}

// Ticking this with mix 1 and opt2F 1 makes box 4 compulsory, the same condition that
// VerticalReleased and SetOpt2F keep.
void CalcDataForm::SetMix1F(bool on) {
    if (chkMix1F.on == on) return;
    chkMix1F.on = on;
    if (on && opt2F == 1 && !chkVertical[4].on && ctx.mix == 1) {
        Message("混構造横架材の曲げの影響を考慮する 必須");
        SetVertical(4, true);
    }
}

void CalcDataForm::SetOpt2F(int option) {
    if (opt2F == option) return;
    opt2F = option;
    if (option == 1 && !chkVertical[4].on && ctx.mix == 1) {
        chkVertical[4].open = true;
        SetVertical(4, true);
        Message("鉄骨混構造 2階木造床では、混構造横架材の曲げの影響を考慮する 必須");
    }
    // A two-storey mixed building with option 0 loses box 3, which is closed as well as cleared.
    if (ctx.storeys == 2 && ctx.mix != 0 && option == 0) {
        SetVertical(3, false);
        chkVertical[3].open = false;
    }
}

// ---- diaphragms and hardware ----

void CalcDataForm::SetHorizontal(int i, bool on) {
    if (i < 0 || i > 1 || chkHorizontal[static_cast<size_t>(i)].on == on) return;
    chkHorizontal[static_cast<size_t>(i)].on = on;
    if (i == 1) {
        if (on && Irregular()) {
            SetHorizontal(1, false);
            return;
        }
        if (on) {
            SetHorizontal(0, true);
            chkHorizontal[0].open = false;
        } else {
            chkHorizontal[0].open = true;
        }
        return;
    }
    if (chkHorizontal[1].on && (optElevation == 0 || optPlan == 1)) SetHorizontal(0, true);
}

// Has no early return, so chkAddN.open is right even when the option passed in is already the
// current one.
void CalcDataForm::SetKanamono(int option) {
    optKanamono = option;
    chkAddN.open = option == 1;
}

// ---- snow ----

void CalcDataForm::SetSnow(int i, bool on) {
    if (i < 0 || i > 3 || chkSnow[static_cast<size_t>(i)].on == on) return;
    chkSnow[static_cast<size_t>(i)].on = on;
    switch (i) {
        case 0:
            if (on) {
                chkSnow[3].open = true;
                break;
            }
            // In snow zone 1 box 0 may not go off, so it is ticked again.
            if (ctx.snowZone == 1) SetSnow(0, true);
            SetSnow(3, false);
            chkSnow[3].open = false;
            SetSnow(1, false);
            break;
        case 1:
            // Box 1 has no meaning without box 0, so it brings box 0 along.
            if (on && !chkSnow[0].on) SetSnow(0, true);
            break;
        case 2:
            // Asked of the user's click, not of the filling.
            if (on && loaded && !(ctx.snowZone == 1 && ctx.snowHeight >= 100) &&
                MsgBox(std::string("一般地域または積雪量が１ｍ未満です") + kCrLf + "設定しますか?",
                       kYesNo + kInformation) != kResYes)
                SetSnow(2, false);
            break;
        case 3:
            if (on && !chkSnow[0].on) {
                MsgBox("積雪荷重を地震重量に考慮しない場合、無効");
                SetSnow(3, false);
            }
            break;
        default:
            break;
    }
}

// ---- irregular buildings ----

void CalcDataForm::SetPlan(int option) {
    if (optPlan == option) return;
    optPlan = option;
    if (Irregular()) {
        // Comes before SetWind(false): while EasyMode is 1 SetWind would tick the box again, and
        // leaving that mode reloads the stored wind choice.
        SetEasyZH(false);
        SetHorizontal(1, false);
        skipFrameOpen = true;
        for (CalcBox& b : chkSkipPrint) b.open = true;
        tabVisible[1] = true;
        SetWind(false);
    } else if (optElevation == 0) {
        skipFrameOpen = false;
        for (CalcBox& b : chkSkipPrint) b.open = false;
    }
    if (!chkHensin[0].on && Irregular()) {
        SetHensin(0, true);
        Message("不整形では、地震偏心必須");
    }
}

void CalcDataForm::SetElevation(int option) {
    if (optElevation == option) return;
    optElevation = option;
    if (option == 1) {
        SetHorizontal(1, false);
        // Set here as well, because SetHorizontal returns early and leaves box 0 as it was when
        // box 1 is already off.
        chkHorizontal[0].open = true;
        SetEasyZH(false);
        SetWind(false);
        skipFrameOpen = true;
        for (CalcBox& b : chkSkipPrint) b.open = true;
    } else if (optPlan == 0) {
        skipFrameOpen = false;
        for (CalcBox& b : chkSkipPrint) b.open = false;
    }
    // True when the earthquake eccentricity is off or the wind box is on. Both get corrected, and
    // the message names the wind part only if that box had to change.
    if (!(chkHensin[0].on && !chkWind.on) && Irregular()) {
        std::string msg = "不整形では、地震偏心・水平構面精算";
        if (chkWind.on) {
            msg += " 風圧力算定";
            SetWind(false);
        }
        msg += "　必須";
        SetHensin(0, true);
        SetHorizontal(1, false);
        Message(msg);
    }
}

void CalcDataForm::SetSkipPrint(int i, bool on) {
    if (i < 0 || i > 2) return;
    chkSkipPrint[static_cast<size_t>(i)].on = on;
    SkipPrintFlags[static_cast<size_t>(i)] = on ? 1 : 0;  // at once
}

// ---------------------------------------------------------------------------

std::string NejireText(float stored) {
    // Accepts values above 0 up to and including 0.3: 0.25 is kept, while 0 and 0.4 both become
    // 0.15.
    return stored > 0 && stored <= 0.3f ? Text(stored) : "0.15";
}

// Builds a filled form from the document. Gene() must exist; the other parts may be null, and
// their fields then keep a default. The order of the calls matters, since a setter can change
// boxes that were filled earlier.
CalcDataForm CalcDataInit(VQdezeDado& doc) {
    CalcDataForm f;
    VQGene& g = *doc.Gene();
    // Filled before the first setter call, because the setters read mix, zone, heights and stored
    // choices from here.
    CalcDataContext& c = f.ctx;
    // Type 5 is handled as type 4 throughout the form.
    c.appType = CurrentAppType == 5 ? 4 : CurrentAppType;
    c.mix = g.MixStructure();
    c.snowZone = g.SnowZone();
    c.snowHeight = g.SnowHeight();
    c.ezoneIndex = g.EZoneIndex();
    c.noki = g.NokiHei();
    c.maxHei = g.MaxHei();
    c.storeys = gModel.StoreyCount;
    for (int16_t i = 0; i < 4; ++i) {
        c.storedHensin[static_cast<size_t>(i)] = doc.CalcCondition_Hensin(i);
        c.storeyHeights[static_cast<size_t>(i)] = g.FLHeight(i);
    }
    c.storedMituke = doc.Rei46() ? doc.Rei46()->MitukeCalcFlag() : 0;
    VQEJiku* e = doc.VIVozorud();
    const bool wall = WallEdition(c.appType);

    // 1.1 - 1.2 frames and notes
    if (wall) {
        f.mixFrameShown = false;
        f.fuseFrameShown = true;
        f.fuseNote =
            "伏図を出力する場合は、梁すべてを入力ください\r\n軸組図を出力する場合は、耐力壁のある通"
            "りの梁すべてを入力ください"
            "耐力壁の上下梁の存在・梁の支持条件がチェックされます\r\n柱金物算定の軸力を精算します\r"
            "\n"
            "伏図では断面を出力しない\r\n軸組図で断面を出力しない場合は単線表示します("
            "梁せいなどのプロパティを無視)";
        f.chkQuaterEWall.on = false;
        f.chkQuaterEWall.open = false;
    } else {
        f.mixFrameShown = true;
        f.fuseFrameShown = false;
        f.chkQuaterEWall.on = e && e->QuaterCheck();
        f.girdLossNote = "根太の計算をしない場合、甲乙梁なしのとき梁断面欠損に「根太」を考慮しない";
    }
    const std::string tail =
        "「地震力」「鉛直構面応力図・検定比図」を出力し、"
        "特殊形状に対する検討のまとめとして各階・方向別に　最小検定比/最大検定比が 0.75 "
        "以上を確認する";
    f.printNote =
        wall ? std::string("不整形では「水平構面」の検討を必須として、水平力を「精算する」") +
                   kCrLf + "選択項目以外に「壁率比」" + tail
             : "選択項目以外に「地震力用重量」" + tail;
    f.rei46Note =
        "・柱及び横架材の木材の品質　・柱脚部をRC造布基礎に緊結した土台またはRC造基礎に緊結　・許容"
        "応力度設計　"
        "・層間変形角1/200または1/120(準耐火建築物1/"
        "150)以内　・偏心率0.15以下または偏心率0.3以下Fe割増";
    // 1.3 - 1.4 irregularity
    f.elevationOpen = true;
    const int16_t zoning = gModel.ZoningSetting;
    if (zoning < 1) {
        f.skipFrameOpen = false;
        for (CalcBox& b : f.chkSkipPrint) b.open = false;
    } else {
        for (int i = 0; i < 3; ++i) f.SetSkipPrint(i, SkipPrintFlags[static_cast<size_t>(i)] != 0);
    }
    // Bit 1 stands for plan and bit 2 for elevation, so 3 means both. Set this early because later
    // setters refuse choices that an irregular building may not have.
    if (zoning & 1) f.SetPlan(1);
    if (zoning & 2) f.SetElevation(1);
    // 1.5 - 1.10
    if (VQShd* shd = doc.SHDKanamono()) f.txtPlus = {Whole(shd->VtPlus()), Whole(shd->VtPlus())};
    // Box 1 goes first because ticking it also ticks box 0; the stored SnowCheck then has the last
    // word. Outside zone 1, a stored 1 here with SnowCheck 0 ends with both off.
    f.SetSnow(1, doc.Snow35S() != 0);
    f.SetSnow(0, g.SnowCheck() != 0);
    if (c.snowZone == 1) {
        f.chkSnow[2].open = true;
        f.SetSnow(2, doc.Rei46() && doc.Rei46()->JisinSnow() != 0);
    } else {
        f.SetSnow(2, false);
        f.chkSnow[2].open = false;
    }
    if (f.chkSnow[0].on) {
        f.chkSnow[3].open = true;
        f.SetSnow(3, doc.KoubaiCheck() != 0);
    } else {
        f.SetSnow(3, false);
        f.chkSnow[3].open = false;
    }
    f.nejireShown = true;
    f.txtNejire = NejireText(g.NejireValue());
    VQEarthP* earth = doc.EarthP();
    f.SetEpValue(earth ? earth->EpHensinValue() : 0);
    f.sujikaiNote =
        "通常は割増の必要なし。特に必要と思われる場合のｵﾌﾟｼｮﾝ。　2008年版「筋かいの負担水平力による"
        "応力割増し等」"
        "の解説により応力割増しがなされているものとみなす。";
    f.chkSujikai.on = earth && earth->SujikaiValue() != 0;
    if (c.mix == 2) f.SetRadian(true);
    // No separate flag is stored for this box: a thickness above 0 means ticked, and CalcDataReSet
    // writes 0 when it is not.
    const float thick = doc.Wind() ? doc.Wind()->WallThick() : 0;
    f.txtWallThick = Text(thick);
    f.chkWallThick.on = thick > 0;

    // Fills one height for each existing storey and closes the rest, which CalcDataReSet then
    // skips. With two storeys, fields 0 and 1 are filled and field 2 is closed; closeAbove also
    // puts "0" in it.
    auto ceilings = [&](bool closeAbove) {
        for (int16_t k = 1; k <= 3; ++k) {
            const auto i = static_cast<size_t>(k - 1);
            if (k <= c.storeys) {
                f.txtCelingH[i] = Text(e ? e->HinTenjyouH(k) : 0);
            } else {
                if (closeAbove) f.txtCelingH[i] = "0";
                f.celingOpen[i] = false;
            }
        }
    };

    // 1.11 types 1 and 3
    if (wall) {
        f.snowFrameOpen = EasyMode == 0;
        f.SetVertical(3, false);
        f.SetVertical(4, false);
        f.SetVertical(5, false);
        f.SetHorizontal(0, false);
        // Ticks and closes box 0 as well. For an irregular building this is refused, and box 0
        // stays clear and open.
        f.SetHorizontal(1, true);
        if (c.appType == 3) {
            f.SetVertical(0, doc.CalcCondition_V(0) != 0);
            f.SetVertical(1, doc.CalcCondition_V(1) != 0);
        } else {
            f.quasiFrameOpen = false;
            f.chkVertical[0].open = f.chkVertical[1].open = false;
        }
        // Hidden tabs are skipped by CalcDataReSet, so the document keeps its values for them.
        for (int t = 1; t <= 4; ++t) f.tabVisible[static_cast<size_t>(t)] = false;
        if (zoning > 0) f.tabVisible[1] = true;
        f.SetEasyZH(EasyMode != 0);
        f.chkWind.open = !f.chkEasyZH.on;
        f.SetWind(c.storedMituke != 0);
        f.SetSnow(1, false);
        // Closed as well as cleared, so CalcDataReSet writes 0 for it whenever the snow frame is
        // open.
        f.chkSnow[1].open = false;
        f.chkSnow[0].open = EasyMode == 0;
        // The stored setting, as the general items show it.
        f.SetSnow(0, g.SnowCheck() != 0);
        f.chkSnow[3].open = f.chkSnow[0].open;
        f.zaiFrameShown = f.zaiFrameOpen = true;
        f.chkEasyZH.open = f.plusLabelOpen = f.chkZaiSujikai.open = true;
        f.chkWind.open = EasyMode == 0;
        for (int i = 0; i < 4; ++i) f.SetHensin(i, c.storedHensin[static_cast<size_t>(i)] != 0);
        f.SetRadian(doc.CalcCondition_GouseiRitu() != 0);
        // Set explicitly, since SetEasyZH and SetWind leave the open states alone when the value
        // they are given is already in place.
        f.chkHensin[0].open = f.chkHensin[2].open = !f.chkEasyZH.on;
        f.chkHensin[1].open = f.chkHensin[3].open = f.chkWind.open && !f.chkWind.on;
        f.chkZaiSujikai.on = doc.CalcCondition_V(5) != 0;
        f.chkSujikai.on = earth && earth->SujikaiValue() != 0;
        f.SetKaberitu(doc.CalcCondition_Kaberitu() != 0);
        f.mixFrameShown = false;
        ceilings(true);
        f.chkRei46.on = false;
        f.chkRei46.open = false;
        f.chkFuseJiku[0].on = doc.ZaiFuseZuOut() != 0;
        f.chkFuseJiku[1].on = doc.ZaiJikuGumiOut() != 0;
        f.chkFuseJiku[2].on = doc.ZaiBDOut() != 0;
        f.chkZaiFinish.on = g.ZaiFinish() != 0;
        f.chkZaiFinish.open = !f.chkEasyZH.on;
        // Read again at this point because SetKaberitu may have just ended the simplified mode.
        const bool e2 = !f.chkEasyZH.on;
        f.epFrameOpen = f.radianFrameOpen = f.hensinFrameOpen = f.fuseFrameOpen = e2;
        f.chkSujikai.open = e2;
        f.wallThickFrameOpen = !f.chkEasyZH.on && !f.chkWind.on;
        return f;
    }

    // 1.12 types 2 and 4
    f.snowFrameShown = f.snowFrameOpen = true;
    // Keeps CalcDataReSet from writing EasyMode, the wind flag and the finish setting for these
    // types.
    f.zaiFrameOpen = false;
    f.chkEasyZH.open = f.chkWind.open = f.plusLabelOpen = false;
    f.chkZaiSujikai.open = f.chkKaberitu.open = false;
    if (c.mix != 0) {
        f.mixFrameShown = true;
        f.opt2FOpen = f.chkMix1F.open = f.chkMixWind1F.open = true;
    } else {
        f.SetVertical(4, false);
        f.chkVertical[4].open = false;
        if (c.storeys == 1) {
            f.SetVertical(3, false);
            f.chkVertical[3].open = false;
        }
        f.opt2FOpen = f.chkMix1F.open = f.chkMixWind1F.open = false;
    }
    // Vcount is used as the last index, not as a count. SetVertical ignores indexes above 5.
    for (int16_t i = 0; i <= doc.CalcCondition_Vcount(); ++i)
        f.SetVertical(i, doc.CalcCondition_V(i) != 0);
    f.SetHorizontal(0, doc.CalcCondition_H() != 0);
    f.SetHorizontal(1, doc.CalcCondition_Horizon() != 0);
    f.chkHorizontal[0].open = !f.chkHorizontal[1].on;
    f.chkGirdLoss.on = doc.CalcCondition_G() != 0;
    for (int16_t i = 0; i < 3; ++i)
        f.txtGirdLoss[static_cast<size_t>(i)] =
            Text(doc.CalcCondition_GValue(static_cast<int16_t>(i + 1)));
    f.txtShearA = FormatNumber(doc.CalcCondition_Shear(), "0.0");
    // txtDelta holds three groups in one array: 0 to 4 for beams, 5 to 8 for taruki, 9 to 11 for
    // neda. CalcDataReSet cuts it up the same way.
    if (VQBeam* beam = doc.VQGird())
        for (int i = 0; i < 5; ++i) f.txtDelta[static_cast<size_t>(i)] = Whole(beam->Delta(i));
    f.optNeda = doc.CalcCondition_Neda();
    if (VQNeda* neda = doc.Neda())
        for (size_t i = 0; i < 3; ++i) f.txtDelta[9 + i] = Whole(neda->Delta(i));
    f.optTaruki = doc.CalcCondition_Taruki();
    if (VQTaruki* taruki = doc.Taruki())
        for (size_t i = 0; i < 4; ++i) f.txtDelta[5 + i] = Whole(taruki->Delta(i));
    // Dependent boxes are cleared from 3 down to 1, then box 0 takes its stored value, then the
    // others are ticked upwards. In another order, box 0 could be refused because of a box about
    // to be cleared, or box 1 would complain about a missing box 0.
    for (int i : {3, 2, 1})
        if (c.storedHensin[static_cast<size_t>(i)] == 0) f.SetHensin(i, false);
    f.SetHensin(0, c.storedHensin[0] != 0);
    for (int i : {1, 2, 3})
        if (c.storedHensin[static_cast<size_t>(i)] == 1) f.SetHensin(i, true);
    f.SetRadian(doc.CalcCondition_GouseiRitu() != 0);
    f.SetKanamono(doc.CalcCondition_Kanamono());
    f.chkAddN.on = doc.CalcCondition_KanamonoN() != 0;
    f.SetSnow(2, doc.Rei46() && doc.Rei46()->JisinSnow() != 0);
    if (VQBeam* beam = doc.VQGird())
        for (int i = 0; i < 6; ++i) f.txtStress[static_cast<size_t>(i)] = Text(beam->StressMin(i));
    f.chkVtFGCalcType.on = doc.Kiso() && doc.Kiso()->VtFGCalcType() != 0;
    for (int16_t i = 0; i < 6; ++i) f.chkFojyo[static_cast<size_t>(i)].on = doc.FojyoCalc(i) != 0;
    if (c.mix != 0) {
        // Comes after the vertical boxes, so that the mixed structure rules can still correct
        // boxes 3 and 4, and before SetMix1F, which reads opt2F.
        f.SetOpt2F(g.Mix2Flor() != 0 ? 1 : 0);
        f.SetMix1F(doc.Mix1FOut() != 0);
    }
    if (zel::VQColm* colm = doc.VQColm()) {
        f.chkDodai.on = colm->DodaiFmCheck() != 0;
        f.chkGirdFm.on = colm->GirdFmCheck() != 0;
    }
    ceilings(false);
    // SetVertical updates this frame only when a box changes, so the case with both boxes off is
    // settled here.
    if (!f.chkVertical[0].on && !f.chkVertical[1].on) f.celingFrameOpen = false;
    f.horizonNote = std::string("平面不整形・ｽｷｯﾌﾟﾌﾛｱは省略検討は、出来ません") + kCrLf +
                    "突出部・くびれを有する平面形状の検証は行いません" + kCrLf +
                    "参考：2008年版 P412 (a) v)式 (b) i)式" + kCrLf + "複数奥行きの場合最小を採用" +
                    kCrLf;
    f.chkMixWind1F.on = ProjectFile().windLowestStorey != 0;
    f.chkRei46.on = g.Rei46Out() != 0;
    f.chkRei46.open = true;
    return f;
}

// Writes the form back and returns a note for the user, or an empty string. The note does not stop
// the saving. Hidden tabs and closed frames are mostly passed over so that their stored values
// survive, but the irregularity setting is written in any case.
std::string CalcDataReSet(VQdezeDado& doc, CalcDataForm& f) {
    VQGene& g = *doc.Gene();
    VQEJiku* e = doc.VIVozorud();
    std::string note;
    auto open = [](const CalcBox& b) { return b.open && b.on; };
    if (f.tabVisible[0]) {
        for (int16_t i = 0; i <= 5; ++i)
            doc.CalcCondition_V(i, open(f.chkVertical[static_cast<size_t>(i)]) ? 1 : 0);
        // Vertical box 0 needs at least one registered brace specification; the choice is saved
        // all the same.
        if (f.chkVertical[0].on && e && e->HinBraceCount() == 0)
            note = std::string("準耐力壁仕様が登録されていません") + kCrLf + "設定ください";
        g.Mix2Flor(f.opt2F == 1 ? 1 : 0);
        doc.Mix1FOut(B(f.chkMix1F));
        g.Rei46Out(B(f.chkRei46));
        ProjectFile().windLowestStorey = B(f.chkMixWind1F);
        if (f.celingFrameOpen && e)
            for (int16_t i = 0; i < 3; ++i)
                if (f.celingOpen[static_cast<size_t>(i)])
                    e->HinTenjyouH(static_cast<int16_t>(i + 1),
                                   Number(f.txtCelingH[static_cast<size_t>(i)]));
        if (f.fuseFrameShown) {
            doc.ZaiFuseZuOut(B(f.chkFuseJiku[0]));
            doc.ZaiJikuGumiOut(B(f.chkFuseJiku[1]));
            doc.ZaiBDOut(B(f.chkFuseJiku[2]));
        }
        if (e) e->QuaterCheck(open(f.chkQuaterEWall));
    }
    if (f.tabVisible[1]) {
        doc.CalcCondition_H(B(f.chkHorizontal[0]));
        doc.CalcCondition_Horizon(B(f.chkHorizontal[1]));
    }
    if (f.tabVisible[2]) {
        doc.CalcCondition_Kanamono(f.optKanamono == 1 ? 1 : 0);
        if (doc.Kiso()) doc.Kiso()->VtFGCalcType(B(f.chkVtFGCalcType));
        // Brought in line with the option first, because open() on the next step reads it.
        f.chkAddN.open = f.optKanamono == 1;
        doc.CalcCondition_KanamonoN(open(f.chkAddN) ? 1 : 0);
    }
    if (f.tabVisible[3]) {
        // A negative option means none is selected, and the stored one stays.
        if (f.optNeda >= 0) doc.CalcCondition_Neda(static_cast<int16_t>(f.optNeda));
        if (f.optTaruki >= 0) doc.CalcCondition_Taruki(static_cast<int16_t>(f.optTaruki));
        for (int16_t i = 0; i < 6; ++i) doc.FojyoCalc(i, B(f.chkFojyo[static_cast<size_t>(i)]));
        if (zel::VQColm* colm = doc.VQColm()) {
            colm->DodaiFmCheck(B(f.chkDodai));
            colm->GirdFmCheck(B(f.chkGirdFm));
        }
    }
    if (f.tabVisible[4]) {
        for (int16_t i = 0; i < 3; ++i)
            doc.CalcCondition_GValue(static_cast<int16_t>(i + 1),
                                     Number(f.txtGirdLoss[static_cast<size_t>(i)]));
        doc.CalcCondition_G(B(f.chkGirdLoss));
        doc.CalcCondition_Shear(Number(f.txtShearA));
        // A text that is not a number keeps the stored limit.
        auto number = [](const std::string& text) {
            const std::string t = TrimText(text);
            return IsNumeric(t) ? t : std::string();
        };
        // Joins count texts from index from with commas. An unusable text leaves its place empty,
        // so the later values keep their positions: "300", "abc", "250" gives "300,,250".
        auto joined = [&f, &number](size_t from, size_t count) {
            std::string t;
            for (size_t k = 0; k < count; ++k) t += (k ? "," : "") + number(f.txtDelta[from + k]);
            return t;
        };
        if (VQBeam* beam = doc.VQGird()) {
            beam->LetDeltaValue(joined(0, 5));
            std::string s;
            for (size_t k = 0; k < 6; ++k) s += (k ? "," : "") + number(f.txtStress[k]);
            beam->LetStressMinValue(s);
        }
        if (VQTaruki* t = doc.Taruki()) t->LetDeltaValue(joined(5, 4));
        if (VQNeda* n = doc.Neda()) n->LetDeltaValue(joined(9, 3));
    }
    if (f.tabVisible[5]) {
        doc.CalcCondition_GouseiRitu(B(f.chkRadian));
        if (VQEarthP* earth = doc.EarthP()) {
            if (f.optEpValue >= 0) earth->EpHensinValue(static_cast<int16_t>(f.optEpValue));
            earth->SujikaiValue(B(f.chkSujikai));
        }
        if (f.nejireShown) g.NejireValue(Number(f.txtNejire));
        g.Rei46Out(B(f.chkRei46));
    }
    if (f.tabVisible[6]) {
        VQRei46* rei = doc.Rei46();
        if (f.zaiFrameOpen) {
            EasyMode = B(f.chkEasyZH);
            // A closed wind box counts as ticked here, unlike with open(), because the simplified
            // mode closes it while wind is compulsory.
            if (rei) rei->MitukeCalcFlag(!f.chkWind.open || f.chkWind.on || EasyMode == 1 ? 1 : 0);
            // V(5) was already written from chkVertical[5] if tab 0 is visible. This later write
            // from chkZaiSujikai has to come second to win.
            if (EasyMode == 1) {
                doc.CalcCondition_V(5, 0);
                f.chkZaiSujikai.on = false;
            } else {
                doc.CalcCondition_V(5, B(f.chkZaiSujikai));
            }
            if (f.chkZaiFinish.open) g.ZaiFinish(B(f.chkZaiFinish));
        }
        if (f.snowFrameOpen) {
            g.SnowCheck(open(f.chkSnow[0]) ? 1 : 0);
            // The same value goes to the document and to Ejuryo, which keeps the two in step.
            const int16_t s35 = open(f.chkSnow[1]) ? 1 : 0;
            doc.Snow35S(s35);
            if (doc.Ejuryo()) doc.Ejuryo()->SnowWei(s35);
            // Closed outside the heavy-snow zone: the stored choice stays.
            if (rei && f.chkSnow[2].open) rei->JisinSnow(B(f.chkSnow[2]));
            doc.KoubaiCheck(open(f.chkSnow[3]) ? 1 : 0);
        }
        if (f.hensinFrameOpen) {
            doc.CalcCondition_Hensin(0, open(f.chkHensin[0]) ? 1 : 0);
            doc.CalcCondition_Hensin(2, open(f.chkHensin[2]) ? 1 : 0);
            // Box 1's open state speaks for box 3 too, as SetWind and SetEasyZH open and close
            // them together. When closed, both are stored as 0.
            const bool wind = f.chkHensin[1].open;
            doc.CalcCondition_Hensin(1, wind ? B(f.chkHensin[1]) : 0);
            doc.CalcCondition_Hensin(3, wind ? B(f.chkHensin[3]) : 0);
        }
        doc.CalcCondition_Kaberitu(B(f.chkKaberitu));
        // Only the first of the two texts is saved, though CalcDataInit fills both from VtPlus.
        // Halves round to the even number, so 2.5 is stored as 2 and 3.5 as 4.
        if (VQShd* shd = doc.SHDKanamono())
            shd->VtPlus(static_cast<int32_t>(RoundHalfEven(Val(TrimText(f.txtPlus[0])))));
        if (VQWind* w = doc.Wind()) {
            const float thick = Number(f.txtWallThick);
            w->WallThick(f.chkWallThick.on && thick > 0 ? thick : 0);
        }
    }
    // Packs the two choices the way CalcDataInit unpacks them: plan 1, elevation 2, both 3. With
    // the tab hidden the building is stored as regular, which also clears the skip-print flags.
    int16_t zoning = 0;
    if (f.tabVisible[7])
        zoning = static_cast<int16_t>((f.optPlan == 1 ? 1 : 0) + (f.optElevation == 1 ? 2 : 0));
    gModel.ZoningSetting = zoning;
    if (zoning < 1) {
        for (int i = 0; i < 3; ++i) SkipPrintFlags[static_cast<size_t>(i)] = 0;
    } else {
        for (int i = 0; i < 3; ++i)
            SkipPrintFlags[static_cast<size_t>(i)] = B(f.chkSkipPrint[static_cast<size_t>(i)]);
        // An irregular building needs the earthquake eccentricity, so this overrides the 0 that
        // the tab 6 block may have written and must stay after it.
        if (!f.chkHensin[0].on) doc.CalcCondition_Hensin(0, 1);
    }
    return note;
}

}  // namespace zel
