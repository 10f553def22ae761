// Jw_cad exchange text: the drawings and the echo-back of the member model
// written as Jw_cad's external-transformation commands, one per line, in
// CP932 with CR LF. An object is made for one job and released after it;
// its pen table (line type and colour per slot) comes from the settings
// store when it is made and goes back there when it is released.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <functional>
#include <vector>

#include <memory>

#include "cad/drawing_import.h"
#include "cad/jiku_frame.h"
#include "model/wooddata.h"

namespace zel {

class HardwareLabels;

// One of the 18 pens of the writer; member layers use the member kind as
// the slot, so kinds above 18 have no pen.
using JwPenSlot = int16_t;
inline constexpr JwPenSlot kJwPenSlots = 18;

// The text of an exchange file being written: commands are gathered here
// and written in one piece at the end, so a failed write leaves the old file.
class JwFile {
public:
    // One command (or several joined by CR LF) and its line end.
    void Put(std::string_view line) {
        text_ += line;
        text_ += "\r\n";
    }
    const std::string& Text() const { return text_; }
    // The text in CP932 through the atomic file writer; false with the
    // reason (Japanese) when it cannot be written.
    bool Save(const std::string& path, std::string* error) const;

private:
    std::string text_;  // UTF-8
};

// Texts taken from the drawing or the user (labels, names, titles) with
// every control character blanked: a line break inside one would end the
// command and make what follows a command of its own.
std::string JwTextClean(std::string_view text);

// "0.00" form of a drawing coordinate; JwNumber2Slow is the same through
// the general number rules (kept for the tests to compare).
std::string JwNumber2(float value);
std::string JwNumber2Slow(float value);

// Layer-name word of a member kind ("ﾊｼﾗ", "ﾊﾘ", ...); "" for kinds without one.
const char* KindJwName(int kind);

class jwcad {
public:
    jwcad();
    // Writes the pen table back (LineTypeColorSet).
    ~jwcad();
    jwcad(const jwcad&) = delete;
    jwcad& operator=(const jwcad&) = delete;

    // ---- text primitives ----
    std::string JwLineText(float x1, float y1, float x2, float y2) const;
    std::string JwCircleText(float x, float y, float r) const;
    // The four sides and, with diagonals not 0, both diagonals, joined by
    // CR LF without a line end after the last.
    std::string JwBoxText(float x1, float y1, float x2, float y2, int16_t diagonals) const;
    // A text along a segment (model metres), moved across it by offset
    // (drawing mm); placement 0 start, 1 centre, 2 end.
    std::string JwSegmentText(std::string_view text, float x1, float y1, float x2, float y2,
                              float offset, int16_t placement) const;
    // The same for a segment in drawing mm.
    std::string JwAlignText(std::string_view text, float x1, float y1, float x2, float y2,
                            float offset, int16_t placement) const;
    // A horizontal text at (x, y): alignment 0 left, 1 centre, 2 right.
    std::string JwTextCmd(std::string_view text, float x, float y, int16_t alignment) const;
    // "pt" and the point.
    void JwPointText(JwFile& file, float x, float y) const;
    // One dimension (see VQDxf::DxfDimLineOut); returns 3.
    int16_t JwDimLineText(JwFile& file, float x1, float y1, float x2, float y2, float e,
                          int16_t ends, const std::string& text) const;
    void JwChainDimText(JwFile& file, float x, float y, const std::vector<float>& values,
                        int16_t direction, float e, int16_t mode) const;
    // Drawn width of a text in drawing mm (FontWidth per full-width character).
    float JwTextWidth(std::string_view text) const;
    // "lt" and "lc" of the slot; nothing for a slot outside 1..18.
    void JwPenWrite(JwFile& file, JwPenSlot slot) const;

    // ---- pen table ----
    void StanderdLineSet();
    // Saves the table in the settings store ("JwwDraw").
    void LineTypeColorSet() const;
    int16_t LineType(JwPenSlot slot) const;
    int16_t LineColor(JwPenSlot slot) const;
    void SetLineType(JwPenSlot slot, int16_t value);
    void SetLineColor(JwPenSlot slot, int16_t value);

    // ---- offsets ----
    void JikuOffGroup(float x, float y, float z, const std::string& group);
    float GroupOffX() const { return groupOffX_; }
    float GroupOffY() const { return groupOffY_; }
    float GroupOffZ() const { return groupOffZ_; }
    const std::string& GroupName() const { return groupName_; }
    float DrawOffX() const { return drawOffX_; }
    float DrawOffY() const { return drawOffY_; }

    // ---- echo-back and member writers ----
    // 0 written, -1 for an empty name (nothing written), else the error
    // number of the failed write (the old file is left as it was; the
    // reason is in LastError()).
    int16_t VQDataBackOut(const std::string& fileName);
    // Level L > 0: the columns of level L; 1 - L: those of level L - 1
    // drawn in level L. Mode 0 (circles) or -1 (the floor plan's symbols).
    void ColmFuseWrite(JwFile& file, int16_t level, int16_t mode) const;
    void TukaFuseWrite(JwFile& file, int16_t level, int16_t mode) const;
    // Every member of one line kind of a level; outline -1 also draws the
    // rectangle spanned by each member's two points.
    void LineMemberWrite(JwFile& file, int16_t level, const MemberArray& members, int16_t kind,
                         int16_t outline) const;
    const std::string& LastError() const { return lastError_; }

    // ---- floor plan ----
    // The floor plans of the chosen levels: 0 written, -1 for an empty path
    // or after the refusal's message (nothing written), else the error
    // number of the failed write (the old file is left; LastError says why).
    int16_t SanWrite(const std::string& path, const HardwareLabels& labels);
    // Told the level (or 0 for the foundation plan) before it is written.
    void FuseProgress(std::function<void(int16_t)> f) { fuseProgress_ = std::move(f); }
    // ---- foundation plan ----
    // The foundation plan as a file of its own at path, replacing it (it
    // begins with the text style line, without scales): 0 written, -1 for
    // an empty path or after the writer's message (nothing written), else
    // the error number of the failed write (LastError says why).
    int16_t KisoFuseZu(const std::string& path, const HardwareLabels& labels);
    // The same into the text of a floor plan, as layer group 0.
    void KisoFuseZu(JwFile& f, const HardwareLabels& labels);
    float NedaPit() const { return nedaPit_; }
    void SetNedaPit(float v) { nedaPit_ = v; }
    // ---- drawing read ----
    // Reads the file Jw_cad hands back into the member arrays: -1 read, 2
    // read but the storey data check was cancelled, 0 not read (the model is
    // then as it was; a file that is not from Jw_cad is told in a box).
    int16_t DataRead(const std::string& fileName);
    // Members the last read put into the project (0 after a refusal).
    int32_t MembersRead() const { return membersRead_; }
    // What the last read tells of a drawing it moved into the plan; "" none.
    const std::string& MoveText() const { return moveText_; }
    // One command line of the file being read; a line it cannot use throws
    // std::runtime_error.
    void JwLineParse(const std::string& line);
    // One line member of the current kind and level (drawing millimetres).
    void JwMemberImport(float x1, float y1, float x2, float y2);
    // Longest line an exchange file may hold.
    static constexpr size_t kMaxReadLine = 4096;

    // ---- framing elevations ----
    // The elevations of the frame lines in the layer group "軸組図", one
    // layer each. Returns the number of members drawn along the lines; 0
    // when none was (nothing is written), after a refusal (JikuRefused,
    // its message shown) or when writing failed (LastError says why).
    int16_t JikuGumi(const std::string& path, const std::vector<std::string>& lines);
    // One elevation on the layer; its member count.
    int16_t JikuFrameWrite(JwFile& file, int16_t layer, const std::string& text);
    bool JikuRefused() const { return jikuRefused_; }
    ElevationOptions& JikuOptions() { return jikuOptions_; }
    void JikuProgress(std::function<void(const std::string&)> f) { jikuProgress_ = std::move(f); }

    // ---- drawing settings ----
    int16_t DrawScale() const { return drawScale_; }
    void SetDrawScale(int16_t v) { drawScale_ = v; }
    int16_t FontNo() const { return fontNo_; }
    void SetFontNo(int16_t v) { fontNo_ = v; }
    float FontSize() const { return fontSize_; }
    void SetFontSize(float v) { fontSize_ = v; }
    float FontWidth() const { return fontWidth_; }
    void SetFontWidth(float v) { fontWidth_ = v; }
    float FontSpace() const { return fontSpace_; }
    void SetFontSpace(float v) { fontSpace_ = v; }
    int16_t ClmFlag() const { return clmFlag_; }
    void SetClmFlag(int16_t v) { SetFlag(clmFlag_, v); }
    int16_t TukaFlag() const { return tukaFlag_; }
    void SetTukaFlag(int16_t v) { SetFlag(tukaFlag_, v); }
    float ClmB() const { return clmB_; }
    void SetClmB(float v) { clmB_ = v; }
    float TukaB() const { return tukaB_; }
    void SetTukaB(float v) { tukaB_ = v; }
    float DrawGirdB() const { return drawGirdB_; }
    float DrawGirdBHalf() const { return drawGirdBHalf_; }
    void SetDrawGirdB(float v) {
        drawGirdB_ = v;
        drawGirdBHalf_ = v / 2;
    }
    int16_t GirdBDraw() const { return girdBDraw_; }
    void SetGirdBDraw(int16_t v) { SetFlag(girdBDraw_, v); }
    int16_t GirdHDraw() const { return girdHDraw_; }
    void SetGirdHDraw(int16_t v) { SetFlag(girdHDraw_, v); }
    int16_t EWDraw() const { return ewDraw_; }
    void SetEWDraw(int16_t v) { SetFlag(ewDraw_, v); }
    const std::string& GirdB() const { return girdB_; }
    void SetGirdB(const std::string& v) { girdB_ = v; }
    // Levels 2, 3 and 4; "" for others.
    std::string GirdH(int16_t level) const;
    void SetGirdH(int16_t level, const std::string& v);
    int16_t SHDDraw() const { return shdDraw_; }
    void SetSHDDraw(int16_t v) { SetFlag(shdDraw_, v); }
    int16_t KisoSame() const { return kisoSame_; }
    void SetKisoSame(int16_t v) { SetFlag(kisoSame_, v); }
    void SetKisoFGWidth(float v) { kisoFGWidth_ = v; }
    void SetKisoAnchorPos(float v) { kisoAnchorPos_ = v; }
    void SetKisoHDAnchorPos(float v) { kisoHDAnchorPos_ = v; }
    void SetFuseBraceHoukou(int16_t v) { fuseBraceHoukou_ = v; }
    float KisoHDAnchorPosValue() const { return kisoHDAnchorPos_; }
    float KisoFGWidthValue() const { return kisoFGWidth_; }
    float KisoAnchorPosValue() const { return kisoAnchorPos_; }
    int16_t FuseBraceHoukouValue() const { return fuseBraceHoukou_; }
    // 0 all levels, else 1 .. storeys + 1; other values are ignored.
    int16_t Kai() const { return kai_; }
    void SetKai(int16_t v);
    bool WallQuantityFlag() const { return wallQuantityFlag_; }
    void SetWallQuantityFlag(bool v) { wallQuantityFlag_ = v; }

private:
    static void SetFlag(int16_t& flag, int16_t v) {
        if (v == 0 || v == 1) flag = v;
    }
    // Drawing point of a model point.
    float DX(float x) const { return (x + drawOffX_) * 1000.0f; }
    float DY(float y) const { return (y + drawOffY_) * 1000.0f; }
    void LineTypeColorGet();

    std::array<int16_t, kJwPenSlots + 1> lineType_{};
    std::array<int16_t, kJwPenSlots + 1> lineColor_{};

    int16_t drawScale_ = 0, fontNo_ = 0;
    float fontSize_ = 0, fontWidth_ = 0, fontSpace_ = 0;
    int16_t clmFlag_ = 0, tukaFlag_ = 0;
    float clmB_ = 0, tukaB_ = 0, drawGirdB_ = 0, drawGirdBHalf_ = 0;
    int16_t girdBDraw_ = 0, girdHDraw_ = 0, ewDraw_ = 0;
    std::string girdB_;
    std::array<std::string, 3> girdH_;
    int16_t shdDraw_ = 0, kisoSame_ = 0;
    float kisoFGWidth_ = 0, kisoAnchorPos_ = 0, kisoHDAnchorPos_ = 0;
    int16_t fuseBraceHoukou_ = 0, kai_ = 0;
    float nedaPit_ = 0;
    bool wallQuantityFlag_ = false;

    // State of a read: level, member kind (-1 none yet) and the members.
    int16_t readKai_ = 0, readKind_ = -1;
    std::unique_ptr<DrawingImport> import_;
    int32_t membersRead_ = 0;
    std::string moveText_;

    float groupOffX_ = 0, groupOffY_ = 0, groupOffZ_ = 0;
    std::string groupName_;
    float drawOffX_ = 0, drawOffY_ = 0;
    std::string lastError_;
    bool jikuRefused_ = false;
    ElevationOptions jikuOptions_;
    std::function<void(const std::string&)> jikuProgress_;
    std::function<void(int16_t)> fuseProgress_;
};

}  // namespace zel
