// Drawing exchange with CAD programs through ASCII DXF: the conversion
// settings that tie members to line types, colours, blocks and layers (kept
// in ".dxd" files), the drawing writer (header template, tables, entity
// primitives, layer registration) and the echo-back of the whole model.
// Owned by the project document; the echo-back command and the settings
// dialog without a document use fresh objects.
#pragma once

#include <array>
#include <map>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "cad/jiku_frame.h"
#include "model/wooddata.h"
#include "project/project_data.h"

namespace zel {

class HardwareLabels;
class DrawingImport;
class DxfItemReader;

// Which drawing a table failure belongs to: each has its own texts.
enum class DxfDrawing : int16_t { kFloorPlan, kFoundationPlan, kFramingElevation };
// The tables of a drawing, in the order they are built.
enum class DxfTable : int16_t { kHeader, kLtype, kStyle, kLayer };

// The message of a table that could not be built for a drawing.
const char* DxfTableMessage(DxfDrawing drawing, DxfTable table);

// A value as a drawing file holds it: CR, LF and every other control
// character turned into a blank (a line end inside a value would end the
// value line and start group codes of its own), then CP932; a character
// CP932 cannot hold becomes "?".
std::string DxfValueText(std::string_view utf8);
// A number on its value line: the shortest general form of the single,
// a blank for the sign of a value that is not negative, a blank after.
std::string DxfNumberText(float value);
// The same for the one double the writer writes (the text angle).
std::string DxfNumberTextD(double value);

// A local date and time (the present, for the drawing's creation date).
struct DxfDateTime {
    int year = 1980, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    static DxfDateTime Now();
};

// The entity file of one drawing: lines of CP932 text, each ended by CR LF,
// written through a buffer. The first failure is kept; later writes are
// dropped and Close reports it.
class DxfFile {
public:
    DxfFile() = default;
    ~DxfFile();
    DxfFile(const DxfFile&) = delete;
    DxfFile& operator=(const DxfFile&) = delete;

    // Creates (replaces) the file; false with Error() set when it cannot.
    bool Open(const std::string& path);
    bool IsOpen() const { return f_ != nullptr; }
    // A line of bytes as they are (group codes, numbers, fixed words).
    void Line(std::string_view bytes);
    // A text value (see DxfValueText).
    void Text(std::string_view utf8) { Line(DxfValueText(utf8)); }
    void Number(float value) { Line(DxfNumberText(value)); }
    void NumberD(double value) { Line(DxfNumberTextD(value)); }
    // Flushes and closes; false when any write or the close failed.
    bool Close();
    // errno of the first failure (0 none).
    int Error() const { return error_; }
    const std::string& Path() const { return path_; }

private:
    void Flush();
    std::FILE* f_ = nullptr;
    std::string path_;
    std::string buf_;
    int error_ = 0;
};

// The settings a ".dxd" file holds (one object, so that a read can fill a
// copy and replace the settings whole only when it succeeded).
struct DxfSettings {
    std::vector<int16_t> colors;         // colour slot i at [i - 1]
    std::vector<std::string> lineNames;  // line type i at [i - 1]
    std::string lineNameList;            // the names, each followed by ","
    std::array<int16_t, 29> memberLine{};
    std::array<std::string, 3> blockName;
    std::string layerName;
    std::string styleFile;
    std::string ltypeFile;
    std::string blocksStyleFile;
    std::array<std::string, 3> girdH;  // beam depth texts of levels 2, 3, 4
    int16_t clmFlag = 0;
};

class VQDxf {
public:
    static constexpr int kMemberLineCount = 29;
    // Counts a ".dxd" file may give for its colour and line-type tables.
    static constexpr int kMaxTableCount = 256;
    // The file access error of a failed write (the caller only tests for 0).
    static constexpr int32_t kFileAccessError = 75;

    // The registered settings file (File/DXFDEF) when it reads, else the
    // standard settings.
    explicit VQDxf(ProjectData* owner = nullptr);

    // ---- conversion settings ----
    int16_t Color(int i) const;
    void Color(int i, int16_t value);
    std::string LineName(int i) const;
    void LineName(int i, const std::string& name);
    const std::string& LineNameList() const { return s_.lineNameList; }
    int16_t MemberLine(int kind) const;
    // Refused codes leave the earlier one (with the clash's box).
    void MemberLine(int kind, int16_t code);
    // The stored code, or 0 when refused: values outside the tables
    // silently (the dialog that offers them gives the warning sound), a
    // clash with the clash's box when show is set.
    int16_t MemberLineSet(int kind, int line, int colour, bool show);
    void MemberLineReSet();
    std::string BlockName(int i) const;
    void BlockName(int i, const std::string& name);
    const std::string& LayerName() const { return s_.layerName; }
    // Letters only (one trailing "/" allowed), stored upper-cased; anything
    // else is refused with a box.
    void LayerName(const std::string& name);
    std::string FontName(int i) const;
    // Layer base name of a member kind 1..29 ("" for others).
    static std::string KindLayerName(int kind);
    int16_t ColorCount() const { return static_cast<int16_t>(s_.colors.size()); }
    int16_t LineCount() const { return static_cast<int16_t>(s_.lineNames.size()); }
    int16_t MemberLineCount() const { return kMemberLineCount; }
    const std::string& StyleFileName() const { return s_.styleFile; }
    void StyleFileName(const std::string& v) { s_.styleFile = v; }
    const std::string& LtypeFileName() const { return s_.ltypeFile; }
    void LtypeFileName(const std::string& v) { s_.ltypeFile = v; }
    const std::string& BlocksStyleFileName() const { return s_.blocksStyleFile; }
    void BlocksStyleFileName(const std::string& v) { s_.blocksStyleFile = v; }
    const DxfSettings& Settings() const { return s_; }

    void StanderdSet();
    // The settings of a ".dxd" file (any letter case of the extension). A
    // file that ends early gives what it holds up to there; any other fault
    // (a count outside 1..256, a value that is not a number, a name with a
    // control character) gives false and changes nothing.
    bool DefRead(const std::string& file);
    // False for another extension, a text the file cannot hold (a comma or a
    // control character) or a failed write; an existing file is then kept.
    bool DefWrite(const std::string& file);

    // ---- drawing settings (handed over before each drawing) ----
    int16_t PaperSize() const { return paperSize_; }
    void PaperSize(int16_t v);  // 0..5 for A0..A5; others ignored
    int16_t DrawScale() const { return drawScale_; }
    void DrawScale(int16_t v) { drawScale_ = v; }
    int32_t PaperWidth() const;  // mm; 0 for a size outside 0..5
    int32_t PaperHeight() const;
    float FontSize() const { return fontSize_; }
    void FontSize(float v) { fontSize_ = v; }
    float FontWidth() const { return fontWidth_; }
    void FontWidth(float v) { fontWidth_ = v; }
    int16_t ClmFlag() const { return s_.clmFlag; }
    void ClmFlag(int16_t v) { Flag(s_.clmFlag, v); }
    int16_t TukaFlag() const { return tukaFlag_; }
    void TukaFlag(int16_t v) { Flag(tukaFlag_, v); }
    float ClmB() const { return clmB_; }
    void ClmB(float v) { clmB_ = v; }
    float TukaB() const { return tukaB_; }
    void TukaB(float v) { tukaB_ = v; }
    float DrawGirdB() const { return drawGirdB_; }
    float DrawGirdBHalf() const { return drawGirdBHalf_; }
    void DrawGirdB(float v) {
        drawGirdB_ = v;
        drawGirdBHalf_ = v / 2.0f;
    }
    int16_t GirdBDraw() const { return girdBDraw_; }
    void GirdBDraw(int16_t v) { Flag(girdBDraw_, v); }
    int16_t GirdHDraw() const { return girdHDraw_; }
    void GirdHDraw(int16_t v) { Flag(girdHDraw_, v); }
    int16_t EWDraw() const { return ewDraw_; }
    void EWDraw(int16_t v) { Flag(ewDraw_, v); }
    const std::string& GirdB() const { return girdB_; }
    void GirdB(const std::string& v) { girdB_ = v; }
    // Levels 2..4; "" and ignored for others.
    std::string GirdH(int level) const;
    void GirdH(int level, const std::string& v);
    int16_t SHDDraw() const { return shdDraw_; }
    void SHDDraw(int16_t v) { Flag(shdDraw_, v); }
    int16_t Kai() const { return kai_; }
    void Kai(int16_t v);  // 0 all levels, else 1..storeys + 1
    int16_t KisoSame() const { return kisoSame_; }
    void KisoSame(int16_t v) { Flag(kisoSame_, v); }
    void KisoFGWidth(float v) { kisoFGWidth_ = v; }
    void KisoAnchorPos(float v) { kisoAnchorPos_ = v; }
    void KisoHDAnchorPos(float v) { kisoHDAnchorPos_ = v; }
    void FuseBraceHoukou(int16_t v) { fuseBraceHoukou_ = v; }
    // Read by the foundation and floor plan drawers.
    float KisoFGWidthValue() const { return kisoFGWidth_; }
    float KisoAnchorPosValue() const { return kisoAnchorPos_; }
    float KisoHDAnchorPosValue() const { return kisoHDAnchorPos_; }
    int16_t FuseBraceHoukouValue() const { return fuseBraceHoukou_; }

    // ---- writer state ----
    float DrawOffX() const { return drawOffX_; }
    float DrawOffY() const { return drawOffY_; }
    float JikuOffX() const { return jikuOffX_; }
    float JikuOffY() const { return jikuOffY_; }
    float JikuOffZ() const { return jikuOffZ_; }
    // The drawing offsets from the module and the plan origin (arguments
    // unused).
    void JikuOffGroup(float, float, float);
    const std::vector<std::string>& LayerList() const { return layerList_; }
    const std::string& TopLayer() const { return topLayer_; }
    void TopLayer(const std::string& v) { topLayer_ = v; }
    // The BLOCKS section kept from the last drawing read (CP932 text).
    const std::string& BlocksText() const { return blocksText_; }
    void BlocksText(const std::string& v) { blocksText_ = v; }
    // Set by a drawing read of a wall-quantity application type.
    bool WallQuantityFlag() const { return wallQuantityFlag_; }
    void WallQuantityFlag(bool v) { wallQuantityFlag_ = v; }
    // Why the last drawing failed to be written ("" when it did not).
    const std::string& LastError() const { return lastError_; }

    // ---- entity primitives (drawing millimetres) ----
    void DxfLineOut(DxfFile& f, const std::string& layer, float x1, float y1, float x2, float y2,
                    const std::string& lineType, int16_t colour);
    void DxfCircleOut(DxfFile& f, const std::string& layer, float x, float y, float radius,
                      const std::string& lineType, int16_t colour);
    // A text along a segment; placement 0 start, 1 centre, 2 end. Line type
    // and colour are not written. An empty style is "STANDARD".
    void DxfTextOut(DxfFile& f, const std::string& layer, const std::string& lineType,
                    const std::string& style, int16_t colour, float x1, float y1, float x2,
                    float y2, const std::string& text, float offset, int16_t placement);
    void LayerRegister(const std::string& layer, int16_t colour, const std::string& lineType);

    // ---- tables (CP932 text; "" when the table cannot be built, with
    // TableFault() naming the file at fault) ----
    std::string DXFHeader();
    std::string LtypeTableMake();
    std::string StyleTableMake();
    std::string LayerTableMake() const;
    // The LAYER table of a framing elevation: every entry, in registration order.
    std::string ElevationLayerTableMake() const;
    static std::string DXFTables(const std::string& ltype, const std::string& style,
                                 const std::string& layer);
    const std::string& TableFault() const { return tableFault_; }
    static double AutoCadTime(const DxfDateTime& d);

    // ---- assembly of one drawing ----
    // Header, LTYPE and STYLE tables; false after the table's message.
    bool DrawingTablesMake(DxfDrawing drawing);
    // Opens the entity file in the work folder and starts the layer list
    // and the ENTITIES section; false (LastError set) when it cannot.
    bool EntitiesBegin(DxfFile& f, const std::string& target);
    // Ends the section, builds the LAYER table and writes the target: 0
    // written, -1 after a table's message, kFileAccessError when a write
    // failed (LastError says why). The entity file is removed.
    int32_t DrawingFinish(DxfFile& f, const std::string& target, DxfDrawing drawing);
    // The entity file of a drawing written to target.
    static std::string EntitiesFilePath(const std::string& target);

    // ---- floor plan ----
    // Joist spacing (m) of the floor plan's joists.
    float NedaPit() const { return nedaPit_; }
    void NedaPit(float v) { nedaPit_ = v; }
    // The floor plans of the chosen levels (and the foundation plan when it
    // shares the file): 0 written, -1 refused after a message (nothing
    // written), kFileAccessError when writing failed (LastError says why).
    int32_t SanWrite(const std::string& path, const HardwareLabels& labels);
    // The entities of the chosen levels and, after the roof level, the legends.
    void FusezuBodyWrite(DxfFile& f, const HardwareLabels& labels);
    // Told the level (or 0 for the foundation plan) before it is written.
    void FuseProgress(std::function<void(int16_t)> f) { fuseProgress_ = std::move(f); }

    // ---- foundation plan ----
    // The foundation plan as a file of its own at path, replacing it: 0
    // written, -1 for an empty path or after the writer's message (nothing
    // written), kFileAccessError when writing failed (LastError says why).
    int32_t KisoFuseZu(const std::string& path, const HardwareLabels& labels);
    // The same into the open file of a floor plan (its layers join level 0).
    void KisoFuseZu(DxfFile& f, const HardwareLabels& labels);
    // ---- drawing read ----
    // Reads an ASCII DXF drawing into the member arrays: -1 read, 2 read but
    // the storey data check was cancelled, 0 not read (after its message;
    // the model is then as it was). An empty settingsFile becomes the
    // registered settings file, or the drawing's name without one; the read
    // itself uses this object's settings.
    int16_t DataRead(const std::string& file, std::string& settingsFile);
    int16_t DataRead(const std::string& file) {
        std::string settings;
        return DataRead(file, settings);
    }
    // Members the last read put into the project (0 after a refusal).
    int32_t MembersRead() const { return membersRead_; }
    // What the last read tells of a drawing it moved into the plan; "" none.
    const std::string& MoveText() const { return moveText_; }
    // Longest line a drawing may hold (a text value of the longest kind
    // with room to spare).
    static constexpr size_t kMaxDrawingLine = 4096;

    // ---- framing elevations ----
    // The elevations of the frame lines, one layer each ("X-0", "Y-3"),
    // all on the same ground line. Returns the number of members drawn
    // along the lines; 0 when none was (the target is then not written),
    // after a refusal (JikuRefused, its message shown) or when writing
    // failed (LastError says why).
    int32_t JikuGumi(const std::string& path, const std::vector<std::string>& lines);
    // One elevation on the layer of its index in the list; its member count.
    int32_t JikuFrameWrite(DxfFile& f, int index, const std::string& text);
    bool JikuRefused() const { return jikuRefused_; }
    // Names of the wall specifications written on the elevations.
    ElevationOptions& JikuOptions() { return jikuOptions_; }
    // Told the text of each elevation before it is written.
    void JikuProgress(std::function<void(const std::string&)> f) { jikuProgress_ = std::move(f); }

    // ---- dimension primitives ----
    void DxfPointOut(DxfFile& f, const std::string& layer, float x, float y);
    // One dimension line with its text (its length when text is empty),
    // end points (ends 1 start, 2 end, 3 both) and extension lines of
    // length e to the right of start -> end. Returns 3.
    int16_t DxfDimLineOut(DxfFile& f, const std::string& layer, float x1, float y1, float x2,
                          float y2, float e, int16_t ends, const std::string& text,
                          const std::string& lineType, int16_t colour);
    // A chain of dimensions from (x, y) along y (direction 1) or x (2).
    void DxfChainDimOut(DxfFile& f, const std::string& layer, float x, float y,
                        const std::vector<float>& values, int16_t direction, float e, int16_t mode);

    // ---- echo-back ----
    // The whole member model, level by level: 0 written, -1 for an empty
    // name or a table failure (after its message), kFileAccessError when
    // writing failed.
    int32_t VQDataBackOut(const std::string& file);
    // Every member of a kind at a level, and its layer when one was written.
    void LineMemberWrite(DxfFile& f, int level, const MemberArray& members, int kind);

private:
    static void Flag(int16_t& field, int16_t v) {
        if (v == 0 || v == 1) field = v;
    }
    bool TableFailed(DxfDrawing drawing, DxfTable table);
    // A table file that is one whole table; else false, with why added to
    // the table fault.
    bool TableFileWhole(const std::string& bytes);
    // The ENTITIES section of a drawing being read; n, the number of storeys
    // it holds (highest level seen less 1).
    int16_t DxfEntitiesRead(DxfItemReader& in, DrawingImport& out, float& module);
    void BlocksRead(DxfItemReader& in);

    ProjectData* owner_;
    DxfSettings s_;

    int16_t paperSize_ = 0;
    int16_t drawScale_ = 0;
    float fontSize_ = 0;
    float fontWidth_ = 0;
    int16_t tukaFlag_ = 0;
    float clmB_ = 0, tukaB_ = 0;
    float drawGirdB_ = 0, drawGirdBHalf_ = 0;
    int16_t girdBDraw_ = 0, girdHDraw_ = 0, ewDraw_ = 0, shdDraw_ = 0;
    std::string girdB_;
    int16_t kai_ = 0;
    int16_t kisoSame_ = 0;
    float kisoFGWidth_ = 0, kisoAnchorPos_ = 0, kisoHDAnchorPos_ = 0;
    int16_t fuseBraceHoukou_ = 0;
    float nedaPit_ = 0;

    float drawOffX_ = 0, drawOffY_ = 0;
    float jikuOffX_ = 0, jikuOffY_ = 0, jikuOffZ_ = 0;
    std::vector<std::string> layerList_;
    std::string topLayer_;
    std::string blocksText_;
    int32_t membersRead_ = 0;
    // Entities of the last read that became no member, by type, and how
    // many of them lay on a layer without a storey digit.
    std::map<std::string, int32_t> entitiesLeft_;
    int32_t entitiesWithoutLevel_ = 0;
    // What the read looked for and what it left, for a drawing with no member.
    std::string LookedForText() const;
    std::string moveText_;
    bool wallQuantityFlag_ = false;
    bool jikuRefused_ = false;
    ElevationOptions jikuOptions_;
    std::function<void(const std::string&)> jikuProgress_;
    std::function<void(int16_t)> fuseProgress_;

    // Tables of the drawing being written.
    std::string header_, ltype_, style_;
    std::string tableFault_;
    std::string lastError_;
};

}  // namespace zel
