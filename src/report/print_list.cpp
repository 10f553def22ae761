/*
 * Builds the chapter rows of a report and looks rows up again for references in legends.
 * PrintListSettingsRead copies what the builders need from gModel and the open document;
 * PrintListIkkan or PrintListZai then appends rows in print order, so the two builders themselves
 * read no project state. Chapter numbers are counted while rows are added, which closes the gap of
 * an omitted chapter, and PrintListZone carries the same count on. ChapterReference depends on
 * that order, because a sub-row finds its heading by walking back.
 */
#include "report/print_list.h"

#include <cctype>

#include "document/vqdezedado.h"
#include "members/vqcolm.h"
#include "model/wooddata.h"
#include "project/vqgene.h"

namespace zel {

namespace {

constexpr const char* kBlank = "　";  // one full-width blank

std::string Num(int n) { return std::to_string(n); }

// Adds numbered rows: chapters, numbered sub-rows and design sub-chapters.
struct Builder {
    ChapterList rows;
    void Add(std::string text, ChapterCode code) { rows.push_back({std::move(text), code}); }
    void Chapter(int no, const std::string& title, ChapterCode code) {
        Add(kBlank + Num(no) + title, code);
    }
    // The counter is the caller's and is raised before use, so setting it to 0 makes the next
    // sub-row "(1)".
    void Sub(int& no, const std::string& title, ChapterCode code) {
        Add("　　(" + Num(++no) + title, code);
    }
    void Design(int m, const std::string& title, ChapterCode code) {
        Add("　　" + Num(m) + title, code);
    }
};

}  // namespace

std::string ChapterTitle(const std::string& rowText) {
    if (rowText.empty()) return rowText;
    // The first character, whole: a full-width blank is three bytes.
    size_t n = 1;
    const auto lead = static_cast<unsigned char>(rowText[0]);
    // The lead byte of a UTF-8 character tells its length: 0xE0 to 0xEF starts three bytes, as the
    // full-width blank does. Cutting a single byte there would leave a broken character at the
    // front.
    if (lead >= 0xF0) n = 4;
    else if (lead >= 0xE0) n = 3;
    else if (lead >= 0xC0) n = 2;
    return n >= rowText.size() ? std::string() : rowText.substr(n);
}

namespace {

std::string LeadingBlanksOff(const std::string& s) {
    // At the end of the text compare() sees an empty rest and the loop stops, so a text of blanks
    // alone gives an empty string.
    size_t at = 0;
    while (s.compare(at, 3, kBlank) == 0) at += 3;
    return s.substr(at);
}

}  // namespace

// The first row with the code decides. For code 11 under "2. 令46条の検討" the sub-row begins with
// "(2)", so the walk back finds "2." and the answer begins "2.(2)"; a row that carries its own
// chapter number is returned as it stands.
std::string ChapterReference(const ChapterList& rows, ChapterCode code) {
    for (size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].code != code) continue;
        const std::string text = LeadingBlanksOff(rows[i].text);
        if (!text.starts_with("(")) return text;
        // A numbered sub-row: the number of the heading above it ("2.",
        // "5.1") before its own.
        for (size_t k = i; k-- > 0;) {
            const std::string head = LeadingBlanksOff(rows[k].text);
            // The number is what stands before the first half-width blank: "2." or "5.1".
            // Neighbouring sub-rows begin with "(" and fail the digit test, so the walk passes
            // over them up to the heading.
            const std::string number = head.substr(0, head.find(' '));
            if (number.empty() || !std::isdigit(static_cast<unsigned char>(number[0])) ||
                number.find_first_not_of("0123456789.") != std::string::npos)
                continue;
            return number + text;
        }
        return text;
    }
    return "";
}

PrintListSettings PrintListSettingsRead() {
    PrintListSettings s;
    s.zoned = gModel.ZoningSetting != 0 ? 1 : 0;
    s.firstWoodStorey = gModel.FirstWoodStorey;
    s.topStorey = gModel.StoreyCount;
    VQdezeDado* doc = Document();
    // Without a document the values from gModel stand and the others keep the defaults of
    // PrintListSettings.
    if (!doc) return s;
    if (const zel::VQColm* colm = doc->VQColm()) s.optionOutCount = colm->OptionOutCount();
    if (VQGene* gene = doc->Gene()) {
        s.rei46Out = gene->Rei46Out();
        s.mixStructure = gene->MixStructure();
    }
    for (int16_t i = 0; i < 6; ++i) s.condV[size_t(i)] = doc->CalcCondition_V(i);
    for (int16_t i = 0; i < 2; ++i) s.condHensin[size_t(i)] = doc->CalcCondition_Hensin(i);
    s.condHorizon = doc->CalcCondition_Horizon();
    s.condKaberitu = doc->CalcCondition_Kaberitu();
    for (int16_t i = 0; i < 5; ++i) s.fojyoCalc[size_t(i)] = doc->FojyoCalc(i);
    s.zaiFuseZuOut = doc->ZaiFuseZuOut();
    s.zaiJikuGumiOut = doc->ZaiJikuGumiOut();
    s.mitukeCalcFlag = doc->MitukeCalcFlag();
    return s;
}

// The counter is raised in place, so with `no` at 6 the rows become 7 and 8, or a single row 7
// when the Article 46 row is left out.
void PrintListZone(ChapterList& rows, int16_t& no, const std::string& separator, bool withRei46) {
    if (withRei46) rows.push_back({kBlank + Num(++no) + separator + "令46条のゾーン別検討",
                                   chapter::kZoneRei46});
    rows.push_back({kBlank + Num(++no) + separator + "鉛直構面・水平構面のゾーン別検討",
                    chapter::kZoneWall});
}

PrintListResult PrintListIkkan(int16_t printType, const PrintListSettings& s,
                               const OutConditions& out) {
    PrintListResult r;
    r.message = printType < 0 ? "壁量計算を行い、印刷します。" : "一貫計算を行い、印刷します。";
    const bool zoned = s.zoned != 0;
    const bool integrated = printType == 2 || printType == 4;
    Builder b;
    b.Add("　表紙", chapter::kCover);
    b.Add("　1. 一般事項", chapter::kGeneralHeading);
    b.Add("　　(1) 建物概要", 3);
    b.Add("　　(2) 設計方針", 4);
    b.Add("　　(3) 使用材料 および 許容応力度", 5);
    b.Add("　　(4) 仮定荷重", 6);
    b.Add("　　(5) 略伏図", 7);
    b.Add("　　(6) 軸組図", 47);
    // n is the number of the next free chapter. With the Article 46 study the chapters after it
    // are 3 and 4, an integrated print adds 5 and 6, and zone rows follow from 7; without the
    // study each of them moves up by one.
    int n = 2;
    if (s.rei46Out == 0) {
        b.Add(zoned ? "　2. 令46条の全体検討" : "　2. 令46条の検討", -10);
        b.Add("　　(1) 耐力壁の仕様", 10);
        b.Add("　　(2) 耐力壁の配置と有効壁長 Ld の算定", 11);
        b.Add("　　(3) 見付面積の算定", 12);
        b.Add("　　(4) 床面積の算定", 13);
        b.Add("　　(5) 令46条に定める所要壁長 Ln に対する有効壁長 Ld の比率", 14);
        n = 3;
    }
    b.Chapter(n, zoned ? ". 水平力に対する鉛直構面の全体検討" : ". 水平力に対する鉛直構面の検討", -15);
    int sub = 0;
    b.Sub(sub, ") 耐力壁の仕様", 34);
    if (s.condV[0] == 1) b.Sub(sub, ") 準耐力壁の仕様", 58);
    if (s.firstWoodStorey < s.topStorey || s.condV[4] == 1)
        b.Sub(sub, ") 梁上に載る耐力壁の剛性低減率の検討", 39);
    b.Sub(sub, s.condHensin[0] ? ") 地震力用重量の算定 および 重心位置の算定" : ") 地震力用重量の算定", 15);
    b.Sub(sub, s.condHensin[1] ? ") 風圧力の算定 および 重心位置の算定" : ") 風圧力の算定", 16);
    b.Sub(sub, s.condHensin[0] ? ") 加力方向別耐力壁の耐力と偏心率の算定" : ") 加力方向別耐力壁の耐力の算定",
          17);
    b.Sub(sub, ") 地震層せん断力の算定と許容耐力に対する検定比の算定", 18);
    b.Sub(sub, ") 風圧力の許容耐力に対する検定比の算定", 20);
    b.Sub(sub, ") 鉛直構面応力図および検定比図", 43);
    if (s.condHorizon != 0) {
        b.Chapter(n + 1, ". 水平構面の検討", 57);
    } else {
        b.Chapter(n + 1,
                  zoned ? ". 水平構面と横架材端部接合部の引張耐力の全体検討"
                        : ". 水平構面と横架材端部接合部の引張耐力の検討",
                  57);
        sub = 0;
        b.Sub(sub, ") 地震力に対する検討", 19);
        b.Sub(sub, ") 風圧力に対する検討", 21);
        b.Sub(sub, ") 応力図・検定比図", 44);
    }
    // Remembers the last number given out, for the zone rows; the integrated branch raises it by
    // the chapters it adds.
    int16_t last = int16_t(n + 1);
    if (integrated) {
        const int m = n + 2;
        r.designChapterNo = int16_t(m);
        b.Chapter(m, ". 各部の設計", 22);
        b.Design(m, ".1 軸力の算定", chapter::kSubHeading);
        b.Add("　　　(1) 柱番号図", 8);
        b.Add("　　　(2) 鉛直荷重時柱軸力の算定", 23);
        b.Add("　　　(3) 鉛直荷重時柱軸力一覧表", 51);
        b.Add("　　　(4) 水平荷重時柱軸力の算定", 24);
        b.Add("　　　(5) 水平荷重時柱軸力一覧表", 52);
        b.Design(m, ".2 柱の設計", 25);
        b.Add("　　　(1) 標準検討", 48);
        // The stress figure is "(3)" behind the individual studies and "(2)" without them. In the
        // second case setting 1 drops it as well as 2, because that setting prints it with
        // individual studies only.
        if (s.optionOutCount > 0) {
            b.Add("　　　(2) 個別断面算定", 49);
            if (out.ColmStressOut != 2) b.Add("　　　(3) 柱応力図 ・検定比図", 46);
        } else if (out.ColmStressOut == 0) {
            b.Add("　　　(2) 柱応力図 ・検定比図", 46);
        }
        b.Design(m, ".3 梁の設計", 26);
        b.Add("　　　(1) 検定比表・梁部材断面表", 41);
        b.Add("　　　(2) 個別断面算定", 42);
        if (out.GirdStressOut != 2) b.Add("　　　(3) 応力図・検定比図", 40);
        b.Add(out.GirdStressOut == 2 ? "　　　(3) 梁の許容荷重表" : "　　　(4) 梁の許容荷重表", 45);
        // k holds the last design number used. When the joists are skipped it starts at 3, so the
        // next row present becomes ".4"; with the rafters and purlins skipped too, the pull-out
        // check takes ".4".
        int k = 4;
        if (s.fojyoCalc[0] == 0) b.Design(m, ".4 根太の設計", 27);
        else k = 3;
        if (s.fojyoCalc[1] == 0) b.Design(m, "." + Num(++k) + " 垂木の設計", 28);
        if (s.fojyoCalc[2] == 0) b.Design(m, "." + Num(++k) + " 母屋の設計", 29);
        b.Design(m, "." + Num(++k) + " 柱の引き抜きに対する検討", 30);
        b.Add("　　　(1) 柱頭柱脚接合部金物の仕様 [ 部材断面表 ]", 54);
        b.Add("　　　(2) 引き抜き力の算定と接合部金物", 55);
        // The flags mean "skip": when they differ, the title names the part that is not skipped.
        if (s.fojyoCalc[3] == s.fojyoCalc[4]) b.Add("　　　(3) 土台・アンカーボルトの検討", 56);
        else if (s.fojyoCalc[3] == 1) b.Add("　　　(3) アンカーボルトの検討", 56);
        else b.Add("　　　(3) 土台の検討", 56);
        if (s.mixStructure != 0) {
            b.Add(s.mixStructure == 2 ? "　鉄筋コンクリート造部の設計" : "　鉄骨造部の設計",
                  chapter::kMixPlaceholder);
            // The placeholder row shows no number but uses up m, so zone rows after it start at m
            // + 1.
            last = int16_t(m);
        } else {
            b.Chapter(n + 3, ". 基礎の設計", 31);
            last = int16_t(n + 3);
        }
    }
    if (zoned) PrintListZone(b.rows, last, ". ", s.rei46Out == 0);
    b.Add("　計算処理結果", chapter::kResultPage);
    r.rows = std::move(b.rows);
    return r;
}

PrintListResult PrintListZai(int16_t printType, const PrintListSettings& s, int16_t easyZH) {
    PrintListResult r;
    r.message = "計算を行い、印刷します。";
    Builder b;
    // The general row below has its "1" written into its text, and chapterRow raises the count
    // before use, so the next chapter is 2.
    int16_t no = 1;
    auto chapterRow = [&](const std::string& title, ChapterCode code) {
        b.Chapter(++no, ". " + title, code);
    };
    b.Add("　表紙", chapter::kCover);
    b.Add("　1. 一般事項", 3);
    if (s.zaiFuseZuOut > 0) {
        chapterRow("略伏図", 7);
        if (s.zaiJikuGumiOut > 0) chapterRow("軸組図", 47);
    }
    chapterRow("床面積の算定", 32);
    chapterRow("見付面積の算定", 33);
    chapterRow("耐力壁の仕様", 34);
    chapterRow("耐力壁の配置と有効壁長 Ld の算定", 11);
    chapterRow("令46条に定める壁量の算定", 14);
    if (s.condKaberitu == 0) chapterRow("壁率比の算定", 36);
    chapterRow("仕口金物の仕様", 37);
    // The framing figure follows the plan figure when there is one; otherwise it comes here. The
    // two conditions exclude each other, so code 47 appears at most once.
    if (s.zaiFuseZuOut == 0 && s.zaiJikuGumiOut > 0) chapterRow("軸組図", 47);
    chapterRow("柱の仕口金物の選定", 38);
    if (easyZH == 0) {
        chapterRow("水平力の精算検討", -15);
        // Rows left out below do not break the numbering: with mitukeCalcFlag not 0 and both
        // condHensin flags 0, the storey-shear row directly follows "(1)" as "(2)".
        int sub = 0;
        b.Sub(sub, s.condHensin[0] ? ") 地震力用重量の算定 および 重心位置の算定" : ") 地震力用重量の算定",
              15);
        if (s.mitukeCalcFlag == 0)
            b.Sub(sub, s.condHensin[1] ? ") 風圧力の算定 および 重心位置の算定" : ") 風圧力の算定", 16);
        if (s.condHensin[0] || s.condHensin[1])
            b.Sub(sub,
                  s.condV[5] == 1 ? ") 加力方向別耐力壁の耐力と偏心率の算定" : ") 耐力壁の耐力と偏心率の算定",
                  17);
        b.Sub(sub, ") 地震層せん断力の算定と許容耐力に対する検定比の算定", 18);
        if (s.mitukeCalcFlag == 0) b.Sub(sub, ") 風圧力の許容耐力に対する検定比", 20);
    }
    if (printType == 3) chapterRow("品確法耐力壁の配置と有効壁長 Ld の算定", 53);
    if (s.zoned != 0) PrintListZone(b.rows, no, ". ");
    b.Add("　計算処理結果", chapter::kResultPage);
    r.rows = std::move(b.rows);
    return r;
}

}  // namespace zel
