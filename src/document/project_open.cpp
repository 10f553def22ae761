// Opening a project: the pre-read of the STRUCT line, the general-part
// reader and the whole sequence, and the open that swaps in a new document
// only when everything was read.
#include "document/project_open.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "common/apptype.h"
#include "common/fileio.h"
#include "common/numrules.h"
#include "common/vqerror.h"
#include "document/vqdezedado.h"
#include "horizontal/vqhorizon.h"
#include "members/vqbeam.h"
#include "model/model_reset.h"
#include "model/pending_model.h"
#include "model/project_members.h"
#include "model/wooddata.h"
#include "model/zoning.h"
#include "platform/encoding.h"
#include "platform/platform.h"
#include "project/project_file.h"
#include "project/vqgene.h"
#include "specs/spec_files.h"
#include "specs/vqshd.h"
#include "walls/vqejiku.h"
#include "walls/vqrei46.h"

namespace zel {

namespace {

constexpr const char* kReadTitle = "ZEL-WOOD3ファイル読み込み";

int16_t LenI(const std::string& f) {
    double v = RoundHalfEven(Val(TrimText(f)));
    return v < -32768 || v > 32767 ? 0 : static_cast<int16_t>(v);
}

}  // namespace

bool ProjectFileLines(const std::string& path, std::vector<std::string>& lines,
                      std::string* error) {
    std::string bytes, why;
    if (!ReadFileAll(path, bytes, &why)) {
        if (error) *error = why;
        return false;
    }
    // Every line the program writes ends with CR LF: a file that stops
    // inside a line was cut short.
    if (bytes.empty() || bytes.back() != '\n') {
        if (error) *error = path + " は途中で切れています。";
        return false;
    }
    if (bytes.find('\0') != std::string::npos) {
        if (error) *error = path + " はテキストファイルではありません。";
        return false;
    }
    Conversion c = Cp932ToUtf8(bytes);
    if (!c.ok) {
        if (error) *error = path + " の文字コードがCP932ではありません。";
        return false;
    }
    SplitLines(c.text, lines);
    return true;
}

bool VQdezeDado::StructPreRead(const std::string& fileName) {
    std::string bytes;
    if (!ReadFileAll(fileName, bytes)) return false;
    Conversion c = Cp932ToUtf8(bytes);
    if (!c.ok) return false;
    // The line whose key is STRUCT: the word may occur earlier in a text.
    size_t pos = 0;
    std::string value;
    bool found = false;
    while (pos < c.text.size()) {
        size_t end = c.text.find_first_of("\r\n", pos);
        if (end == std::string::npos) return false;  // no line break after it: truncated
        const std::string line = c.text.substr(pos, end - pos);
        const size_t eq = line.find('=');
        if (eq != std::string::npos && UpperText(TrimText(line.substr(0, eq))) == "STRUCT") {
            value = line.substr(eq + 1);
            found = true;
            break;
        }
        pos = end + 1;
    }
    if (!found) return false;
    const std::vector<std::string> f = SplitFields(value);
    if (f.size() > 6 || f.size() < 2) return false;
    const int16_t storeys = LenI(f[1]);
    if (storeys < 1 || storeys > 3) return false;
    gModel.StoreyCount = storeys;
    if (f.size() > 3) gModel.ModuleLength = static_cast<float>(Val(TrimText(f[3])));
    gModel.MixStructureKind = f.size() > 2 ? LenI(f[2]) : 0;
    if (f.size() > 4) gModel.GroundLevel = static_cast<float>(Val(TrimText(f[4])));
    gModel.TopStorey = storeys;
    gModel.FirstWoodStorey = gModel.MixStructureKind != 0 ? 2 : 1;
    SetAllClass();
    return true;
}

int16_t VQdezeDado::VqiRead(const std::string& fileName) {
    std::vector<std::string> lines;
    std::string error;
    const bool readable = ProjectFileLines(fileName, lines, &error);
    std::string firstKey;
    if (readable && !lines.empty()) {
        const size_t eq = lines[0].find('=');
        firstKey = UpperText(TrimText(eq == std::string::npos ? lines[0] : lines[0].substr(0, eq)));
    }
    if (firstKey != "VQWOOD") {
        MsgBox(fileName + " は、ｱﾌﾟﾘｹｰｼｮﾝのファイルではないか、破損しています。", kCritical,
               kReadTitle);
        return 0;
    }
    VQGene* g = gene_.get();
    std::string key;
    for (const std::string& line : lines) {
        const size_t eq = line.find('=');
        if (eq == std::string::npos) continue;
        const std::string k = TrimText(line.substr(0, eq));
        if (!k.empty()) key = UpperText(k);
        const std::string value = TrimText(line.substr(eq + 1));
        if (value.empty()) continue;
        const std::vector<std::string> f = SplitFields(value);
        try {
            if (key == "TOPPAGE") {
                gModel.ProjectName = f[0];
                if (f.size() > 1) Platform::Settings().Save("Cover", "Title", f[1]);
                g->TopPageReSet(value);
            } else if (key == "DATAVERSION") {
                ProjectFile().dataVersion = value;
                pending::Links().dataVersionText = value;
            } else if (key == "COLMVERSION") {
                ProjectFile().colmVersion = value;
            } else if (key == "VERSION") {
                FileVersion(value);
                pending::Links().fileVersion = value;
            } else if (key == "DATABASE") {
                ProjectDataBase(value);
            } else if (key == "XYBASE") {
                ProjectFile().xyBase = LenI(value);
            } else if (key == "STRUCT") {
                if (f.size() > 1) gModel.StoreyCount = LenI(f[1]);
                if (f.size() > 3) gModel.ModuleLength = static_cast<float>(Val(f[3]));
                gModel.TopStorey = gModel.StoreyCount;
                g->StructureReSet(value);
            } else if (key == "JYUNTAIKA") {
                g->Taika(LenI(f[0]));
            } else if (key == "KOKUJI593") {
                ProjectFile().kokuji593 = LenI(f[0]);
            } else if (key == "HEIGHT") {
                for (size_t i = 0; i < f.size() && i < gModel.StoreyHeights.size(); ++i)
                    gModel.StoreyHeights[i] = static_cast<float>(Val(TrimText(f[i])));
                g->FlorHeightReSet(value);
            } else if (key == "YANE") {
                gModel.RoofSlope = static_cast<float>(Val(TrimText(f[0])));
                if (f.size() > 1) gModel.RoofKind = LenI(f[1]);
                if (f.size() > 2) gModel.RoofHeight = static_cast<float>(Val(TrimText(f[2])));
                g->YaneHeiReSet(value);
            } else if (key == "EZONE") {
                g->EZoneReSet(value);
            } else if (key == "WZONE") {
                g->WZoneReSet(value);
            } else if (key == "SZONE") {
                g->SZoneReSet(value);
            } else if (key == "KISODIM") {
                g->KisoSizeReSet(value, 1);
            } else if (key == "KISODIMBETA") {
                g->KisoSizeReSet(value, 2);
            } else if (key == "KISOCALC") {
                g->KisoCalcReSet(value);
            } else if (key == "KISO") {
                g->KisoReSet(value);
            } else if (key == "KISOCS") {
                g->KisoCSReSet(value);
            } else if (key == "BARINDEX") {
                g->BaseBarRead(value);
            } else if (key == "EWALL") {
                g->EwallAdd(value);
            } else if (key == "CALCHEIGHT") {
                g->CalcHeiAdd(value);
            } else if (key == "CALCEWALL") {
                g->CalcHensinReSet(value);
            } else if (key == "CALCEWALL1") {
                g->CalcHensinReSet1(value);
            } else if (key == "CALCKANAMONO") {
                g->CalcKanamonoReSet(value);
            } else if (key == "VTKANAMONO") {
                if (shd_) shd_->KanamonoAdd(value, 0);
            } else if (key == "RANK") {
                if (f.size() == 4 && ejiku_) {
                    ejiku_->RankE1(LenI(f[0]));
                    ejiku_->RankE2(LenI(f[1]));
                    ejiku_->WindRank(LenI(f[2]));
                    ejiku_->SnowRank(LenI(f[3]));
                }
            } else if (key == "VTKANAMONOCOMMENT") {
                if (shd_) shd_->KanamonoComment(value);
                if (ejiku_) ejiku_->KanamonoComment(value);
            } else if (key == "BRACECOUNT") {
                if (ejiku_) ejiku_->BraceCountClear();
            } else if (key == "HINBRACECOUNT") {
                if (ejiku_) ejiku_->HinBraceCountClear();
            } else if (key == "SIGUTICOUNT") {
                if (ejiku_) ejiku_->SigutiCountClear();
            } else if (key == "BRACELIST") {
                if (ejiku_) ejiku_->BraceListSet(0, value);
            } else if (key == "HINBRACELIST") {
                if (ejiku_) ejiku_->HinBraceList(0, value);
            } else if (key == "SUGUTILIST") {
                if (ejiku_) ejiku_->SigutiListSet(0, value);
            } else if (key == "QUATEREWCHECK") {
                if (ejiku_) ejiku_->QuaterCheck(CBool(value));
            } else if (key == "CALCDATA" || key == "CALCDATA1" || key == "CALCDATAGIRDLOSS" ||
                       key == "HINCALCDATA" || key == "HORIZONCALC" || key == "KABERITUCALC") {
                CalcDataLineRead(key, value);
            } else if (key == "HORIZONCOUNT") {
                if (horizon_) horizon_->CountClear();
            } else if (key == "HORIZONLIST") {
                if (horizon_) horizon_->SiyouListSet(0, value);
            } else if (key == "FILE") {
                g->CalcFileReSet(value);
            } else if (key == "ROOF") {
                g->FinishRoof().Add(value);
            } else if (key == "FLOR") {
                g->FinishFlor().Add(value);
            } else if (key == "BALC") {
                g->FinishBalc().Add(value);
            } else if (key == "WALL") {
                g->FinishWall().Add(value);
            } else if (key == "INWALL") {
                g->FinishInWall().Add(value);
            } else if (key == "CEILING") {
                g->FinishCeiling().Add(value);
            } else if (key == "RC-SG") {
                g->RCS_G().push_back(value);
            } else if (key == "RC-SC") {
                g->RCS_C().push_back(value);
            } else if (key == "WLOAD") {
                g->Load_W().push_back(value);
            } else if (key == "PLOAD") {
                g->Load_P().push_back(value);
            } else if (key == "NOTE") {
                g->NoteAdd(value);
            } else if (key == "CALCCOMMENT") {
                g->CalcCommentAdd(MarkToBreaks(value));
            } else if (key == "WOODBUI") {
                g->WoodBuiAdd(value);
            } else if (key == "DODAI") {
                g->DodaiSet(value);
            } else if (key == "EZONESPECIAL") {
                g->EZoneSpecialReSet(value);
            } else if (key == "EWEIGHT") {
                Platform::Settings().Save("Weight", "ﾌｧｲﾙﾃﾞｰﾀ", value);
                if (f.size() > 0) g->WeightYuka(LenI(f[0]));
                if (f.size() > 1) g->WeightBalc(LenI(f[1]));
                if (f.size() > 2) g->WeightYane(LenI(f[2]));
                if (f.size() > 3) g->WeightWall(LenI(f[3]));
                if (f.size() > 4) g->WeightBWall(LenI(f[4]));
                if (f.size() > 5) g->WeightInWall(LenI(f[5]));
                if (f.size() > 6) g->WeightEV(LenI(f[6]));
                if (f.size() > 7) g->WeightEWallNo(LenI(f[7]));
            } else if (key == "ZAIFINISH") {
                g->ZaiFinish(LenI(value));
            } else if (key == "EASYZH") {
                EasyMode = LenI(value);
            } else if (key == "PROJECTTEI") {
                g->Project_Tei(LenI(value));
            } else if (key == "DESIGNER") {
                g->Designer(MarkToBreaks(value));
            } else if (key == "OFFICE") {
                g->Office(MarkToBreaks(value));
            } else if (key == "HOUSEADDRESS") {
                g->HouseAddress(MarkToBreaks(value));
            } else if (key == "SNOWCOMMENT" || key == "KISOCOMMENT" || key == "DOATUCOMMENT" ||
                       key == "SUIATUCOMMENT" || key == "ETCCOMMENT") {
                g->KeyComment(key, MarkToBreaks(value));
            } else if (key == "JIKUDATA") {
                g->JikuData(MarkToBreaks(value));
            } else if (key == "ROGO") {
                g->Rogo(MarkToBreaks(value));
            } else if (key == "MIX2F") {
                g->Mix2Flor(LenI(value));
            } else if (key == "MITUKE_XBMP") {
                Xbitmap(value);
            } else if (key == "MITUKE_YBMP") {
                Ybitmap(value);
            } else if (key == "REI46OUT") {
                g->Rei46Out(LenI(value));
            } else if (key == "SKIPFLOR") {
                gModel.ZoningSetting = LenI(value);
            } else if (key == "ZONINGDIM") {
                gModel.ZoneRecordCount = LenI(value);
            } else if (key == "ROOMNAME") {
                g->RoomNameReSet(value);
            } else if (key == "ZAISUJIKAIHOUKOU") {
                CalcCondition_V(5, LenI(value));
            } else if (key == "MITUKE_CALC") {
                if (rei46_) rei46_->MitukeCalcFlag(LenI(value));
            }
        } catch (const std::exception&) {
            // A bad line stops only its own handler.
        }
    }
    // Lists of the older format, and the joint list from its current file
    // when the project brought none.
    if (ejiku_) {
        ejiku_->VqiEWallSet(g);
        if (ejiku_->VqiSigutiSet() == 0 && ejiku_->SigutiCount() == 0) ejiku_->SigutiListRead("");
    }
    FileSet(fileName);
    return -1;
}

int16_t VQdezeDado::VqiStart(const std::string& fileName, const std::string& memberFile) {
    try {
        if (!StructPreRead(fileName)) {
            FileInit();
            return 0;
        }
        ModelInit(-1);
        if (!VqiRead(fileName)) {
            MsgBox(fileName + " の一般事項の読み込みに失敗しました", kOkOnly, kReadTitle);
            FileInit();
            return 0;
        }
        if (gird_) gird_->CountClear();
        if (memberFile.empty()) return -1;
        if (!CalcSectionRead(memberFile)) {
            FileInit();
            return 0;
        }
        const int32_t members = MemberFileOpen("R", memberFile);
        // The column object's check of its stored positions against the plan
        // comes with the column design.
        return members > 0 ? -1 : 0;
    } catch (const std::exception&) {
        FileInit();
        return 0;
    }
}

int16_t ProjectOpenFile(const std::string& path) {
    const int16_t tag = FileAppTag(path);
    const int16_t type = AppTypeOfTag(tag);
    if (type < 1 || type > 4) {
        if (tag != 0)
            MsgBox(path + " は、ｱﾌﾟﾘｹｰｼｮﾝのファイルではないか、破損しています。", kCritical,
                   kReadTitle);
        return 0;
    }
    // Everything the read may change, to put back on failure.
    const ModelState model = gModel;
    const MemberStore members = gMembers;
    const ZoneStore zones = Zones();
    const auto links = pending::Links();
    const ProjectFileState file = ProjectFile();
    const int16_t appType = CurrentAppType, easy = EasyMode;
    const auto skipPrint = SkipPrintFlags;
    auto restore = [&] {
        gModel = model;
        gMembers = members;
        Zones() = zones;
        pending::Links() = links;
        ProjectFile() = file;
        CurrentAppType = appType;
        EasyMode = easy;
        SkipPrintFlags = skipPrint;
    };
    CurrentAppType = type;
    auto doc = std::make_unique<VQdezeDado>();
    int16_t result = 0;
    try {
        result = doc->VqiStart(path, "");
        if (result != 0 && type != 4 && gModel.StoreyCount > 2) {
            if (type == 2)
                MsgBox("3階建ての物件は、" + AppTagList[static_cast<size_t>(tag)] +
                           " では処理できません",
                       kCritical, "ｱﾌﾟﾘｹｰｼｮﾝの選択");
            else
                MsgBox(std::to_string(gModel.StoreyCount) + " 階建ての建物は、" +
                           AppTagList[static_cast<size_t>(type)] +
                           "では処理できません。\r\nVQWOODで実行ください。",
                       kCritical, "ｱﾌﾟﾘｹｰｼｮﾝの選択");
            restore();
            return 0;
        }
        if (result != 0 && IsProjectFileName(path)) result = doc->VqiStart(path, path);
    } catch (const std::exception&) {
        result = 0;
    }
    if (result == 0) {
        restore();
        MsgBox("ﾃﾞｰﾀの読み込みに失敗しました。\r\n" + path, kCritical, kReadTitle);
        return 0;
    }
    if (doc->VIVozorud()) ProjectListCheck(*doc->VIVozorud());
    doc->Modify(0);
    gModel.DataChangedState = 0;
    DocumentSet(std::move(doc));
    return -1;
}

}  // namespace zel
