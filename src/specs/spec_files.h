// The specification list files: bearing walls (.vqe), quasi-bearing walls
// (.hin), column-joint hardware (.vqj) and the hardware-placement comment
// (.vqs). The three list readers are members of VQEJiku (spec_files.cpp);
// this header holds what the editors and the project opening share with them.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace zel {

class VQEJiku;

// Tag lines and the comment block between the memo line and "[Data]", as
// the editors write them.
inline constexpr const char* kBraceFileTag = "EWALLLIST2";
inline constexpr std::array<const char*, 3> kBraceFileComment = {
    "略称,壁倍率, 筋かい等,方向, ﾎﾞｰﾄﾞ類 1,ボード類 2, 仕様（改 行を含めないこと） の順に並ぶ",
    "筋かい等を示す定数：筋かい等 : 以下でないもの = 0  15x90=1  30x90=2  45x90=3  90x90=4  "
    "鉄筋=5  土壁=6  面格子壁=7  落とし込み板壁=8",
    "(ﾎﾞｰﾄﾞ類外)+(ボード類内)*10 を示す定数：ﾎﾞｰﾄﾞ類なし=0  木ずり以外のﾎﾞｰﾄﾞ類=1  木ずり=2",
};
inline constexpr const char* kHinBraceFileTag = "HINBRACE = HINBRACE";
inline constexpr std::array<const char*, 2> kHinBraceFileComment = {
    "略称,壁倍率,区分, 仕様,開口高,下地高,横架材内法高 の順に並ぶ",
    "告示区分　0=木摺り  1=JAS構造用合板 2=構造用合板 3=パーテイクルボード 4=石膏ボード",
};
inline constexpr const char* kSigutiFileTag = "SIGUTI = SIGUTI";
inline constexpr std::array<const char*, 1> kSigutiFileComment = {
    "略称,Nの値,許容引張耐力(kN),告示表三の区分,仕様 の順に並ぶ",
};
inline constexpr const char* kDataMark = "[Data]";
inline constexpr const char* kEndMark = "EOF";
inline constexpr const char* kKanamonoCommentTag = "金物配置基準";

// Kind of a bearing-wall file: 1 when its text begins with "EWALLLIST2", 2
// when it begins with "EWALLLIST" otherwise, 0 for anything else (also a
// file that cannot be read, and anything that is not a regular file).
int16_t EwallListFileType(const std::string& path);

// The comment of a placement-comment file: the lines after its first line
// up to a line "EOF", with real line breaks. -1 read; 0 when the file cannot
// be read, its first line is not the tag or the comment is longer than the
// project file can hold (error says why, naming the file).
int16_t KanamonoCommentRead(const std::string& path, std::string& comment,
                            std::string* error = nullptr);
// A comment with real line breaks in its stored form (line breaks as the
// mark); a mark typed in the text is kept as "｀", so that it does not come
// back as a line break.
std::string KanamonoCommentMarked(const std::string& comment);
// The whole text of a placement-comment file of the comment.
std::string KanamonoCommentFileText(const std::string& comment);

// After a project was read or set up: fills its empty lists from their
// current files; without any bearing-wall specification the user is told
// and 0 is returned, else -1.
int16_t ProjectListCheck(VQEJiku& lists);

}  // namespace zel
