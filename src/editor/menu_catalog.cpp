/*
 * Supplies the fixed tables behind the main window: the menu tree, the two toolbars and the status
 * panels. Tables are built on first use into function-local statics and handed out by const
 * reference. The member kinds are listed once by group; the kind menus take their items from that
 * list, and the button-to-menu lookup takes its numbers from it, so both stay in step. Menu items
 * are tied together by name alone, a child giving its parent's name, and other code such as member
 * registration finds items by the same names.
 */
#include "editor/menu_catalog.h"

#include <map>
#include <stdexcept>
#include <tuple>

namespace zel {

// Covers the three calculations that can be left out, by position in the name table. Any number
// outside 0 to 2 gives an empty tip instead of reading past the table.
std::string OmittedMemberTip(int member) {
    static const char* const kNames[] = {"根太", "垂木", "母屋"};
    if (member < 0 || member > 2) return "";
    return std::string("設計条件で「") + kNames[member] + "の計算をしない」にしています";
}

// Gives the name of one element of a control array, as in mnuKindSub(3). The registration code
// uses it for property fields too, so the format must match the names written out by hand below.
std::string MenuName(const std::string& base, int index) {
    return base + "(" + std::to_string(index) + ")";
}

std::string XYBaseCaption(int16_t base) {
    // A base other than 1 is shown as 0.
    return " XY基準ｻﾌｨｯｸｽ=" + std::to_string(base == 1 ? 1 : 0) + "(&F)";
}

namespace {

// The key is also the key of the toolbar button for the same kind, which is how button and menu
// item are matched. The letter after & in the caption is the access key.
struct KindItem {
    const char* key;
    const char* caption;
};
struct KindGroup {
    const char* caption;
    std::vector<KindItem> items;
};

// The member-kind buttons by group, each with the kind's name and a letter
// of its own within its group.
const std::vector<KindGroup>& KindGroups() {
    // The order here fixes the item numbers, which run on across the groups: the eleven items of
    // the first group take mnuKindSub(0) to mnuKindSub(10), and the first load is mnuKindSub(11).
    // Inserting or moving a line renumbers what follows it. A new kind also needs its key in the
    // button list of Toolbar1Catalog, which is written separately.
    static const std::vector<KindGroup> groups{
        {"部材(&B)",
         {{"hasira", "柱(&C)"},
          {"hari", "梁(&G)"},
          {"katamoti", "片持梁(&K)"},
          {"ewall", "耐力壁(&E)"},
          {"pewall", "準耐力壁(&P)"},
          {"tuka", "束(&T)"},
          {"moya", "母屋(&M)"},
          {"mune", "棟(&R)"},
          {"roofmem", "屋根面(&Y)"},
          {"rchari", "混構造梁(&B)"},
          {"rchasira", "混構造柱(&H)"}}},
        {"荷重(&L)",
         {{"yuka", "床(&F)"},
          {"balc", "バルコニー(&B)"},
          {"yane", "屋根(&R)"},
          {"wall", "壁(&W)"},
          {"tesuri", "手摺(&T)"},
          {"tumakabe", "補助壁(&H)"},
          {"inwall", "内壁(&I)"},
          {"pload", "集中荷重(&P)"},
          {"wload", "線荷重(&L)"}}},
        {"地震荷重(&S)",
         {{"eyuka", "地震床荷重(&F)"},
          {"ebalc", "地震バルコニー荷重(&B)"},
          {"eyane", "地震屋根荷重(&R)"},
          {"eev", "地震EV荷重(&E)"},
          {"3eyuka", "多角形地震床(&1)"},
          {"3ebalc", "多角形地震ﾊﾞﾙｺﾆｰ(&2)"},
          {"3eyane", "多角形地震ﾔﾈ(&3)"}}},
        {"その他(&O)",
         {{"yukagousei", "床剛性(&G)"},
          {"kaidan", "階段・吹抜(&K)"},
          {"zone", "ｿﾞｰﾆﾝｸﾞ(&Z)"},
          {"temppoint", "仮点(&P)"},
          {"templine", "仮線(&L)"}}},
    };
    return groups;
}

std::string ButtonMenuCaption(const std::string& key) {
    static const std::map<std::string, std::string> storeys{
        {"1f", "1階(&1)"}, {"2f", "2階(&2)"}, {"3f", "3階(&3)"}, {"rf", "R階(&R)"}};
    // An unlisted key throws. Build therefore asks just for the storey entries of ButtonMenus,
    // whose keys are the four listed here.
    return storeys.at(key);
}

// Short forms to keep the long table readable. K includes the checkable flag, so an item that
// starts ticked can also be unticked.
constexpr uint8_t S = kMenuSeparator;
constexpr uint8_t C = kMenuCheckable;
constexpr uint8_t K = kMenuCheckable | kMenuChecked;
constexpr uint8_t H = kMenuHidden;

// Collects the items in the order they are added. Some steps in Build count back from the end of
// the list, so the order of calls matters.
struct Builder {
    std::vector<MenuDef> items;
    void Add(const std::string& name, const std::string& parent, const std::string& caption,
             uint8_t flags = 0, const std::string& shortcut = "") {
        // The tip starts empty; the few items that have one get it afterwards through Item.
        items.push_back({name, parent, caption, flags, shortcut, ""});
    }
    // The reference points into the vector and may dangle after the next Add, so use it at once
    // and don't keep it. An unknown name throws, which brings a mistyped name to light as soon as
    // the catalogue is built.
    MenuDef& Item(const std::string& name) {
        for (MenuDef& d : items)
            if (d.name == name) return d;
        throw std::logic_error("no menu item " + name);
    }
    // A control array: item i of `base` under `parent`; "-" captions are separators.
    void Array(const std::string& base, const std::string& parent,
               const std::vector<std::string>& captions, uint8_t flags = 0, int first = 0) {
        // Separators take a number like any other caption: in the array of open commands, "-" is 0
        // and the template command is 1. Adding or removing one therefore renames the items after
        // it.
        for (size_t i = 0; i < captions.size(); ++i) {
            const bool sep = captions[i] == "-";
            // The flags given for the array do not reach its separators, so a checkable array has
            // no checkable line in it.
            Add(MenuName(base, first + static_cast<int>(i)), parent, captions[i],
                static_cast<uint8_t>(sep ? S : flags));
        }
    }
};

std::vector<MenuDef> Build() {
    Builder b;
    // Delete, move and parametric change offer the same three scopes in the same order, so index 0
    // is the whole building, 1 the storey shown and 2 the current kind there.
    const std::vector<std::string> scope3{"全階の全部材(&L)", "表示階の全部材(&K)",
                                          "表示階の現在部材(&M)"};

    // ---- ﾌｧｲﾙ ----
    b.Add("mnuFile", "", "ﾌｧｲﾙ(&F)");
    // An array element can itself be a parent: the edition items hang from mnuFileNew(0) by that
    // name.
    b.Add("mnuFileNew(0)", "mnuFile", "新規作成(&N)");
    b.Array("mnuFileNewSub", "mnuFileNew(0)",
            {"VEDODIZA    (&Z)", "VIVOZORUD (&H)", "Q-WOOD     (&Q)", "VQWOOD    (&V)"});
    // What each edition is for, while the pointer is on it.
    b.Item("mnuFileNewSub(0)").tip =
        "壁量計算：令46条の壁量の検討をする物件を作成します（2階建てまで）";
    b.Item("mnuFileNewSub(1)").tip =
        "品確法：耐震等級・耐風等級など住宅性能表示の検討をする物件を作成します（2階建てまで）";
    b.Item("mnuFileNewSub(2)").tip = "許容応力度計算：2階建てまでの物件を作成します";
    b.Item("mnuFileNewSub(3)").tip = "許容応力度計算：3階建てまでの物件を作成します";
    b.Add("mnuFileNew(1)", "mnuFile", "簡易版新規作成(&E)");
    b.Array("mnuFileNewSub1", "mnuFileNew(1)", {"VEDODIZA    (&Z)", "VIVOZORUD (&H)"});
    b.Array(
        "mnuFileOpen", "mnuFile",
        {"-", "ﾃﾝﾌﾟﾚｰﾄを開く(&T)", "ﾃﾞｰﾀﾌｧｲﾙを開く(&L)", "-", "ﾊﾞｯｸｱｯﾌﾟﾃﾞｰﾀﾌｧｲﾙを開く(&B)", "-"});
    b.Add("mnuDataRead", "mnuFile", "ﾃﾞｰﾀﾌｧｲﾙ読み込み (&D)");
    // A doubled ampersand shows as one; a single one would mark an access key.
    b.Add("mnuJW", "mnuFile", "JW && DXF(&J)");
    b.Add("mnuJWRead", "mnuJW", "JWﾌｧｲﾙ読み込み(&W)");
    b.Add("mnuJWecho", "mnuJW", "JWへｴｺｰﾊﾞｯｸ    (&E)");
    b.Add("mnuJWfolder", "mnuJW", "JWのﾌｫﾙﾀﾞｰの設定(&J)");
    b.Add("mnuDXFRead", "mnuJW", "DXFﾌｧｲﾙ読み込み(&D)");
    b.Add("mnuDXFEcho", "mnuJW", "DXFｴｺｰﾊﾞｯｸ(&F)");
    b.Add("mnuFileSp1", "mnuFile", "-", S);
    b.Add("mnuFileSave", "mnuFile", "保存(&S)", 0, "Ctrl+S");
    b.Add("mnuFileSaveAs", "mnuFile", "名前を付けて保存(&A)...");
    b.Add("mnuFileAppChangeSave", "mnuFile", "ｱﾌﾟﾘ変更保存(&C)...");
    // The recent-file slots and the line above them start hidden, with a number and no file name.
    // Slot 0 is the separator, so files use 1 to 10.
    b.Add("mnuFileMru(0)", "mnuFile", "-", S | H);
    for (int i = 1; i <= 10; ++i)
        b.Add(MenuName("mnuFileMru", i), "mnuFile", "&" + std::to_string(i) + ": ", H);
    b.Add("mnuFilePrint(0)", "mnuFile", "-", S);
    b.Add("mnuFilePrint(1)", "mnuFile", "一貫印刷(&P)");
    // These are added singly because number 2 is not used and the flags differ; Array numbers
    // without gaps and gives its captions one common flag.
    b.Add("mnuFilePrint(3)", "mnuFile", "マージンの設定", H);
    b.Add("mnuFilePrint(4)", "mnuFile", "プリンタの設定");
    b.Add("mnuFilePrint(5)", "mnuFile", "-", S);
    b.Array("mnuFileSaveEnd", "mnuFile", {"保存して終了 (&R)", "ｱﾌﾟﾘｹｰｼｮﾝの終了(&X)"});

    // ---- 編集 ----
    b.Add("mnuEdit", "", "編集(&E)");
    // Undo and redo start greyed, there being no edit to take back yet. Two shortcuts for one
    // command are parted by a semicolon.
    b.Add("mnuEditUndo", "mnuEdit", "元に戻す(&Z)", kMenuDisabled, "Ctrl+Z");
    b.Add("mnuEditRedo", "mnuEdit", "やり直し(&Y)", kMenuDisabled, "Ctrl+Y;Ctrl+Shift+Z");
    b.Add("mnuEditSp0", "mnuEdit", "-", S);
    b.Array("mnuEditSub", "mnuEdit",
            {"一般事項(&G)...", "設計条件(&U)...", "見付面積・風圧力(&W)...", "-",
             "品確法耐力壁移動(&H)..."});
    b.Add("mnuEditSp1", "mnuEdit", "-", S);
    b.Add("mnuEditDataDel", "mnuEdit", "不要データ削除(&E)");

    // ---- 設定 ----
    b.Add("mnuSystem", "", "設定(&S)");
    b.Add("mnuColor", "mnuSystem", "色(&C)...");
    b.Add("mnuEWeight", "mnuSystem", "地震用重量 (&W)...");
    b.Add("mnuXY", "mnuSystem", "XY基準ｻｲﾌｨｯｸｽ(&F)");
    b.Add("mnuSystemSp1", "mnuSystem", "-", S);
    b.Add("mnuHouseMove", "mnuSystem", "建物全体移動(&M)...");
    b.Add("mnuOffSet", "mnuSystem", "ｵﾌｾｯﾄ変更(&O)...");
    b.Add("mnuJikuSet", "mnuSystem", "軸間の設定(&J)");
    b.Add("mnuJikuModule", "mnuSystem", "軸間をﾓｼﾞｭｰﾙに戻す(&C)");

    // ---- ﾃﾞｰﾀﾁｪｯｸ ----
    b.Add("mnuToolS", "", "ﾃﾞｰﾀﾁｪｯｸ(&T)");
    b.Add("mnuLnCalc", "mnuToolS", "必要壁量の検討(&N)");
    b.Array("mnuCheck", "mnuToolS", {"-", "柱直下率(&C)", "耐力壁直下率(&E)"});
    b.Array("mnuToolsDataCheck", "mnuToolS",
            {"-", "基本ﾃﾞｰﾀﾁｪｯｸ (&D)", "屋根ﾃﾞｰﾀﾁｪｯｸ (&Y)", "床ﾃﾞｰﾀﾁｪｯｸ (&F)",
             "ﾊﾞﾙｺﾆｰﾃﾞｰﾀﾁｪｯｸ (&B)", "-", "耐力壁ﾌﾟﾛﾊﾟﾃｲﾁｪｯｸ(&P)", "直交梁背・巾ﾁｪｯｸ(&G)", "-"});
    // Continues the array above, whose nine captions took 0 to 8, but stands alone because it is
    // checkable. MemberRegister removes its tick by this very name, so the index must not shift.
    b.Add("mnuToolsDataCheck(9)", "mnuToolS", "見付面積用ﾃﾞｰﾀﾁｪｯｸ(&W)", C);
    b.Add("mnuToolSSp1", "mnuToolS", "-", S);
    // Both start ticked. LineOverlapFind reads index 0 by name to decide whether beams are
    // compared under the zoning settings.
    b.Array("mnuOverLapCheck", "mnuToolS", {"重複ﾁｪｯｸをする(&J)", "地震屋根の重複ﾁｪｯｸをする(&K)"},
            K);
    b.Add("mnuFuseikei(0)", "mnuToolS", "-", S);
    b.Add("mnuFuseikei(1)", "mnuToolS", "平面不整形チェック");

    // ---- 計算 ----
    b.Add("mnuCalc", "", "計算(&C)");
    b.Array("mnuCalcSub", "mnuCalc",
            {"令46の検討(&R)", "地震力の検討(&E)", "耐力壁長さの検討(&J)", "-",
             "梁上耐力壁の低減係数(&B)...", "水平構面の検討(&H)", "-"});
    b.Add("mnuZoneCheck(0)", "mnuCalc", "不整形");
    // Hidden yet ticked from the start, so its state can be read without the user seeing the item.
    // Number 1 is not used in this group.
    b.Add("mnuZoneCheckSub(0)", "mnuZoneCheck(0)", "区分設定フォームの表示", K | H);
    b.Add("mnuZoneCheckSub(2)", "mnuZoneCheck(0)", "区分設定", C);
    b.Add("mnuZoneCheckSub(3)", "mnuZoneCheck(0)", "区分の確認", C);
    b.Add("mnuZoneCheckSub(4)", "mnuZoneCheck(0)", "-", S);
    b.Add("mnuSkipCalc(1)", "mnuZoneCheck(0)", "鉛直・水平構面のゾーン別検討");
    b.Add("mnuSkipCalc(2)", "mnuZoneCheck(0)", "令46のゾーン別検討");
    b.Add("mnuZoneCheck(1)", "mnuCalc", "-", S);
    b.Array("mnuCalcAll", "mnuCalc",
            {"鉛直方向軸力算定(&K)", "水平時軸力算定(&S)", "壁量一貫計算(&K)",
             "軸力・金物一貫計算(&A)", "柱接合金物詳細検討(&C)"});
    b.Add("mnuCalcAllMem", "mnuCalc", "部材計算(&M)");
    b.Array("mnuCalcMember", "mnuCalcAllMem",
            {"柱(&C)...", "梁(&G)...", "根太(&N)...", "垂木(&T)...", "母屋(&M)...",
             "柱接合金物(&S)...", "基礎(&F)...", "土台の検討(&D)..."});
    // The two choices hang from the beam item, index 1 of the array just above. Reordering those
    // captions would move this submenu to another calculation.
    b.Array("mnuCalcGird", "mnuCalcMember(1)",
            {"最小断面検定をしない(&N)", "最小断面検定をする(&Y)"});

    // ---- 印刷 ----
    b.Add("mnuPpreview", "", "印刷(&P)");
    b.Add("mnuPrint(0)", "mnuPpreview", "印刷条件(&O)...");
    b.Add("mnuPrint(1)", "mnuPpreview", "印刷条件  軸組・応力図 (&P)...");
    b.Add("mnuPpreviewSp1", "mnuPpreview", "-", S);
    b.Array("mnuPreview", "mnuPpreview",
            {"一般事項(&G)", "鉛直柱軸力一覧(&L)", "水平時柱軸力一覧(&S)", "略伏図(&F)",
             "略軸組図(&J)", "-", "鉛直柱軸力内訳(&N)", "水平時柱軸力内訳(&V)",
             "柱番号図　耐力壁付き(&E)", "柱番号図(&C)", "梁断面(&G)", "柱断面算定用軸力一覧(&L)",
             "水平構面配置図(&H)", "ゾーン区画図(&Z)", "基礎伏図 (&K)"});
    b.Add("mnuPpreviewSp2", "mnuPpreview", "-", S);
    b.Add("mnuPrintScaleTop", "mnuPpreview", "伏図の印刷縮尺(&S)");
    b.Array("mnuPrintScale", "mnuPrintScaleTop",
            {"( &0 ) おまかせ", "( &1 ) 全て 1/100", "( &2 ) 全て 1/150"}, C);

    // ---- 表示 ----
    b.Add("mnuView", "", "表示(&V)");
    b.Add("mnuZoomScaleTop", "mnuView", "縮尺変更 (&S)");
    b.Array("mnuZoomScale", "mnuZoomScaleTop",
            {"&2 1/200", "&1 1/100", "&5 1/50", "全体表示(&A)", "拡大:範囲を指定(&Z)",
             "任意縮尺(&N)..."},
            C);
    b.Add("mnuAllDraw", "mnuView", "再描画 (&R)");
    b.Add("mnuKai", "mnuView", "表示階(&K)");
    // Storey names come from ButtonMenus, so the menu uses the same numbers as the toolbar lookup.
    // The prefix test leaves out the kind buttons, which get their items in the input-support menu
    // below.
    for (const ButtonMenu& m : ButtonMenus())
        if (m.menu.starts_with("mnuKaiSub")) b.Add(m.menu, "mnuKai", ButtonMenuCaption(m.key));
    b.Add("mnuViewSp1", "mnuView", "-", S);
    b.Add("mnuViewGrid", "mnuView", "ｸﾞﾘｯﾄﾞ(&G)", C);
    b.Add("mnuGridSub", "mnuView", "ｸﾞﾘｯﾄﾞ間隔(&I)");
    const std::vector<std::string> pitches{"&0 なし", "&1 1/1", "&2 1/2", "&3 1/3",
                                           "&4 1/4",  "&5 1/5", "&6 1/6"};
    // One loop builds three equal submenus, for both axes together, for X and for Y, so index n
    // means the same pitch in each.
    for (const auto& [top, base, caption] :
         {std::tuple{"mnuGridPitTop", "mnuGridPit", "(&G) グリッド間隔 X=Y"},
          std::tuple{"mnuGridPitXTop", "mnuGridPitX", "(&X) グリッド間隔 X"},
          std::tuple{"mnuGridPitYTop", "mnuGridPitY", "(&Y) グリッド間隔 Y"}}) {
        b.Add(top, "mnuGridSub", caption);
        b.Array(base, top, pitches, C);
        // Counting back by the number of pitches reaches the first caption just added: with 100
        // items in the list and 7 pitches that is index 93. It must directly follow the Array
        // call.
        b.items[b.items.size() - pitches.size()].flags |= H;  // "&0 なし" stays hidden
    }
    b.Add("mnuCursor", "mnuView", "十字ｶｰｿﾙ(&C)", K);
    b.Add("mnuAnyMember", "mnuView", "他部材の表示(&M)");
    b.Array("mnuAnyMemberSub", "mnuAnyMember", {"耐力壁(&E)", "内壁(&)"}, C);
    b.Add("mnuViewSp2", "mnuView", "-", S);
    b.Add("mnuViewToolBar", "mnuView", "ﾂｰﾙﾊﾞｰ(&T)", K | H);
    b.Add("mnuViewStatusBar", "mnuView", "ｽﾃｰﾀｽﾊﾞｰ(&B)", K);

    // ---- 入力支援 ----
    b.Add("mnuLine", "", "入力支援(&L)");
    b.Add("mnuKind", "mnuLine", "入力部材(&I)");
    {
        // Starts at -1 because the number is raised before use: the first group becomes
        // mnuKindGroup(0), and its items then name that same number as their parent.
        int group = -1;
        for (const KindGroup& g : KindGroups()) {
            b.Add(MenuName("mnuKindGroup", ++group), "mnuKind", g.caption);
            // ButtonMenuOf is filled from the same groups, so each key here has a name. Numbers
            // run through all groups while the parent changes with each.
            for (const KindItem& k : g.items)
                b.Add(ButtonMenuOf(k.key), MenuName("mnuKindGroup", group), k.caption);
        }
    }
    b.Add("mnuLineSp0", "mnuLine", "-", S);
    b.Add("mnuAreaDel", "mnuLine", "範囲一括削除(&D)");
    b.Array("mnuAreaDelSub", "mnuAreaDel", scope3);
    b.Add("mnuAreaMove", "mnuLine", "範囲一括移動(&V)");
    b.Array("mnuAreaMoveSub", "mnuAreaMove", scope3);
    b.Add("mnuPara", "mnuLine", "ﾊﾟﾗﾒﾄﾘｯｸ変形(&P)");
    b.Array("mnuParaKai", "mnuPara", scope3);
    b.Add("mnuLineSp1", "mnuLine", "-", S);
    b.Array("mnuLineMake", "mnuLine",
            {"壁ﾗｲﾝ作成(&K)", "根太作成(&N)", "垂木作成(&T)", "軒先ﾗｲﾝ作成(&R)", "棟ﾗｲﾝ作成(&M)",
             "手摺壁ﾗｲﾝ作成(&T)"});
    // Counted back from the six captions just added, these are indexes 1 and 2. They stay in the
    // array so the items after them keep their numbers; a caption added at the end would require
    // both offsets to change.
    b.items[b.items.size() - 5].flags |= H;  // 根太作成
    b.items[b.items.size() - 4].flags |= H;  // 垂木作成
    b.Add("mnuMakePara", "mnuLine", "平行線の作成(&A)");
    b.Add("mnuLineSp2", "mnuLine", "-", S);
    b.Add("mnuWallHChange", "mnuLine", "壁高さ一括変更(&W)");
    b.Add("mnuMuneLevelChange", "mnuLine", "棟ﾚﾍﾞﾙ一括変更(&H)");
    b.Array("mnuMuneLevelChangeKai", "mnuMuneLevelChange", {"全階(&L)", "表示階(&K)"});
    b.Add("mnuLineSp5", "mnuLine", "-", S);
    b.Add("mnuWallCut", "mnuLine", "壁突出カット(&W)");
    b.Add("mnuLineSp6", "mnuLine", "-", S);
    b.Add("mnuGosa", "mnuLine", "座標誤差収拾(&G)");
    b.Array("mnuGosaSub", "mnuGosa",
            {"全階の全部材(&L)", "表示階の全部材(&K)", "表示階の現在の部材(&M)", "選択部材のみ"});
    // The whole submenu is out of sight because its parent is hidden; its three items carry no
    // flag of their own.
    b.Add("mnuGosaGrid", "mnuLine", "収拾グリッド分割数", H);
    b.Array("mnuGosaGridSub", "mnuGosaGrid", {"1/4点", "1/3点", "1/6点"});

    // ---- ﾂｰﾙ ----
    b.Add("mnuTool", "", "ﾂｰﾙ (&O)");
    b.Array("mnuToolSub", "mnuTool",
            {"ﾃﾞｰﾀﾍﾞｰｽ編集(&D)...", "耐力壁仕様編集(&E)...", "準耐力壁仕様編集(&P)...",
             "金物仕様編集(&K)...", "水平構面仕様編集(&H)...", "-", "作図 (&F)...", "-",
             "鉛直・水平構面倍率計算(&C)...", "梁許容荷重表作成(&G)...",
             "部材および荷重の色の設定(&M)...", "DXFの設定(&X)...", "-", "ｵﾌﾟｼｮﾝ(&O)..."});
    // Kept on the menu but with no calculation of its own: greyed, saying
    // where the multipliers are set.
    b.Item("mnuToolSub(8)").flags |= kMenuDisabled;
    b.Item("mnuToolSub(8)").tip = kNoMultiplierCalcTip;
    b.Array("mnuDataConv", "mnuTool", {"-", "旧ﾃﾞｰﾀｺﾝﾊﾞｰﾀｰ"});
    b.Add("mnuEwallHei", "mnuTool", "耐力壁高差(&B)");
    b.Array("mnuEwallHeiSub", "mnuEwallHei",
            {"梁レベルを耐力壁高差に設定", "耐力壁高差を梁レベルに設定"});
    b.Add("mnuDataShow", "mnuTool", "datashow", H);

    // ---- ﾙｰﾄﾌﾟﾘﾝﾄ ----
    b.Add("mnuRoot", "", "ﾙｰﾄﾌﾟﾘﾝﾄ(&R)");
    b.Array("mnuRootSub", "mnuRoot",
            {"&1 木造建築物計算ﾙｰﾄ", "&2 法6条-4号建築物", "&3 法20条-2号建築物",
             "&4 法20条-3号建築物", "&5 法20条-4号建築物", "-", "&6 法20条建築物種別の計算ﾙｰﾄ",
             "&7 ｱﾌﾟﾘｹｰｼｮﾝ構造計算ﾁｪｯｸﾘｽﾄ"});

    // ---- ﾍﾙﾌﾟ ----
    b.Add("mnuHelp", "", "ﾍﾙﾌﾟ(&H)");
    b.Array("mnuHelpSub", "mnuHelp",
            {"ZEL-WOOD3のﾍﾙﾌﾟ(&C)...", "-", "改定履歴(&H)", "-", "ZEL-WOOD3のﾎｰﾑﾍﾟｰｼﾞ(&Z)",
             "Webﾘﾝｸのﾍﾟｰｼﾞ(&W)", "-", "ﾊﾞｰｼﾞｮﾝ情報(&A)..."});
    // The maker's web pages have no address here: the item stays hidden.
    b.items[b.items.size() - 4].flags |= H;
    // Hangs from index 4 of the help array, the item hidden just above, and its three pages are
    // hidden as well.
    b.Array("mnuHelpHomePage", "mnuHelpSub(4)", {"ﾄｯﾌﾟﾍﾟｰｼﾞ(&I)", "最新QA(&Q)", "ｵﾝﾗｲﾝﾍﾙﾌﾟ(&O)"},
            H);

    // ---- canvas pop-up ----
    b.Add("mnuPop", "", "削除(&D)", kMenuPopup);
    b.Add("mnuPopExit", "mnuPop", "ｷｬﾝｾﾙ (&C)");
    b.Add("mnuPopSelectOff", "mnuPop", "選択解除(&S)");
    b.Add("mnuPopSelect", "mnuPop", "選択ﾓｰﾄﾞに変更(&P)");
    b.Add("mnuPopSp1", "mnuPop", "-", S);
    b.Add("mnuPopDel", "mnuPop", "ﾃﾞｰﾀ削除(&D)");
    b.Array("mnuColmDel", "mnuPop", {"始点側柱削除(&1)", "終点側柱削除(&2)"}, C);
    b.Add("mnuPopSp2", "mnuPop", "-", S);
    // Separate items from mnuEditUndo and mnuEditRedo, greyed at the start like them. A change of
    // the undo state has to reach both pairs.
    b.Add("mnuUndo", "mnuPop", "元に戻す", kMenuDisabled);
    b.Add("mnuRedo", "mnuPop", "やり直し", kMenuDisabled);
    // Hidden mirrors of the input toolbar.
    b.Array("mnuPopTool", "mnuPop",
            {"ｸﾞﾘｯﾄﾞｽﾅｯﾌﾟ", "Xｽﾅｯﾌﾟ", "Yｽﾅｯﾌﾟ", "交点ｽﾅｯﾌﾟ", "水平・垂直・45度ﾓｰﾄﾞ", "交点調整",
             "分割", "矩形・線ﾓｰﾄﾞ", "任意形ﾓｰﾄﾞ"},
            H);
    return b.items;
}

}  // namespace

const std::vector<MenuDef>& MenuCatalog() {
    // Built once on the first call, and the vector is not changed after that, so references to its
    // items stay valid for the life of the program.
    static const std::vector<MenuDef> items = Build();
    return items;
}

const std::vector<ButtonMenu>& ButtonMenus() {
    // Build calls this function while the menu catalogue is being made. It must therefore take its
    // data from KindGroups and not from MenuCatalog, which would re-enter a static that is still
    // being initialised.
    static const std::vector<ButtonMenu> menus = [] {
        std::vector<ButtonMenu> m;
        // Numbers the storeys from 0, so "1f" is mnuKaiSub(0) and "rf" is mnuKaiSub(3).
        int i = 0;
        for (const char* key : {"1f", "2f", "3f", "rf"}) m.push_back({key, MenuName("mnuKaiSub", i++)});
        // Restarts once for the kinds and not for each group, which gives a kind a number that is
        // unique over the whole kind menu.
        i = 0;
        for (const KindGroup& g : KindGroups())
            for (const KindItem& k : g.items) m.push_back({k.key, MenuName("mnuKindSub", i++)});
        return m;
    }();
    return menus;
}

const std::string& ButtonMenuOf(const std::string& key) {
    // Turns the list into a map on first use, so later lookups by key need no scan.
    static const std::map<std::string, std::string> byKey = [] {
        std::map<std::string, std::string> m;
        for (const ButtonMenu& b : ButtonMenus()) m[b.key] = b.menu;
        return m;
    }();
    // A static empty string lets an unknown key return a reference that stays valid after the
    // call. Callers test for an empty name; nothing is thrown.
    static const std::string none;
    const auto it = byKey.find(key);
    return it == byKey.end() ? none : it->second;
}

const std::vector<ButtonDef>& Toolbar1Catalog() {
    // Entries run from left to right as on the bar. The number after the separator flag ties
    // related buttons together: the storeys share 2, the member kinds share 1, and plain commands
    // have 0.
    static const std::vector<ButtonDef> buttons = [] {
        std::vector<ButtonDef> b{
            {"new", "新規作成 VEDODIZA"},
            {"bluenew", "新規作成 VIVOZORUD"},
            {"greennew", "新規作成 Q-WOOD"},
            {"yellownew", "新規作成 VQWOOD"},
            {"sp1", "", true},
            {"easyzai", "簡易版新規作成 VEDODIZA", false, 0, false, true},
            {"easyhin", "簡易版新規作成 VIVOZORUD", false, 0, false, true},
            {"sp2", "", true},
            {"tempopen", "ﾃﾝﾌﾟﾚｰﾄを開く"},
            {"fileopen", "ﾃﾞｰﾀﾌｧｲﾙを開く"},
            {"sp3", "", true},
            {"saveas", "名前を付けて保存"},
            {"save", "保存"},
            {"print", "一貫印刷"},
            {"", "", true},
            {"1f", "1階", false, 2, false, true},
            {"2f", "2階", false, 2, false, true},
            {"3f", "3階", false, 2, false, true},
            {"rf", "R階", false, 2, false, true},
            {"", "", true},
        };
        // Member-kind buttons; the tool tip is the editor's name of the kind.
        for (const char* key :
             {"temppoint", "templine", "hasira",   "hari",   "katamoti",   "ewall",  "pewall",
              "eyuka",     "ebalc",    "eyane",    "eev",    "yuka",       "balc",   "yane",
              "wall",      "tesuri",   "tumakabe", "inwall", "yukagousei", "kaidan", "tuka",
              "moya",      "mune",     "roofmem",  "rchari", "rchasira",   "3eyuka", "3ebalc",
              "3eyane",    "zone",     "wload",    "pload"})
            b.push_back({key, "", false, 1, false, true});
        // The kind buttons above are added with an empty tip, which has to be filled in from the
        // kind's own name elsewhere. Undo and redo carry the same last flag as the storey and kind
        // buttons.
        b.push_back({"", "", true});
        b.push_back({"help", "ﾍﾙﾌﾟ"});
        b.push_back({"undo", "元に戻す", false, 0, false, true});
        b.push_back({"redo", "やり直し", false, 0, false, true});
        return b;
    }();
    return buttons;
}

const std::vector<ButtonDef>& Toolbar2Catalog() {
    // Member registration asks for "auto", "manual" and "bline" by these keys, so renaming one
    // would change how input is stored. Buttons that offer alternatives share a number: 3 for
    // select or input, 4 for automatic or manual layout, 5 for the grid, X and Y snaps, and 6 for
    // rectangle or free form. The crossing snap has 0 and stands on its own.
    static const std::vector<ButtonDef> buttons{
        {"point", "選択ﾓｰﾄﾞ", false, 3},
        {"inmode", "入力ﾓｰﾄﾞ", false, 3},
        {"", "", true},
        {"auto", "自動割付", false, 4},
        {"manual", "手動割付", false, 4},
        {"", "", true},
        {"dot", "ｸﾞﾘｯﾄﾞｽﾅｯﾌﾟ", false, 5},
        {"xsnap", "Xｽﾅｯﾌﾟ", false, 5},
        {"ysnap", "Yｽﾅｯﾌﾟ", false, 5},
        {"crosssnap", "交点ｽﾅｯﾌﾟ", false, 0, true},
        {"", "", true},
        {"boxline", "矩形・線ﾓｰﾄﾞ", false, 6},
        {"bline", "任意形ﾓｰﾄﾞ", false, 6},
        {"deg45", "水平・垂直・45度ﾓｰﾄﾞ", false, 0, true},
        {"", "", true},
        {"cross", "交点調整", false, 0, true},
        {"cut", "分割", false, 0, true},
        {"", "", true},
        {"enlarge", "拡大:範囲を指定", false, 0, true},
        {"normal", "1/100 表示"},
    };
    return buttons;
}

const std::vector<std::string>& StatusPanelKeys() {
    // The keys name the panels in their order on the bar; x1 to y2 are four separate panels, one
    // for each coordinate of the two points.
    static const std::vector<std::string> keys{"msg", "x1",   "y1",    "x2",   "y2",
                                               "cmd", "mode", "scale", "date", "time"};
    return keys;
}

}  // namespace zel
