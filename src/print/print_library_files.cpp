// The print library's files: report templates, recorded drawings
// (metafiles) and the printer setting.
#include <algorithm>
#include <charconv>
#include <cmath>

#include "common/fileio.h"
#include "common/numrules.h"
#include "platform/encoding.h"
#include "platform/platform.h"
#include "print/print_library.h"

namespace zel {

namespace {

// Reads and writes the print library's CP932 text files and turns them into page content. A
// template is parsed into template_, changed by field name, and drawn by PR_PlayReport through the
// ordinary text, line and box routines, so it borrows the library's font, pen and brush state and
// puts it back afterwards. A recorded drawing takes another path: WriteMetaFile turns the items of
// the job's finished pages into lines, and PR_MetaFile turns such lines back into scaled items
// appended straight to the page being composed. The loaders parse a file completely before they
// replace or add anything, so a failed load leaves the earlier template, page or printer choice in
// place.
constexpr std::size_t kMaxFileBytes = 16u * 1024u * 1024u;
constexpr const char* kMetaHead = "ZELMETA";
constexpr const char* kPrinterKey = "PRINTER =";

// Splits one line at commas; the last field takes the rest.
std::vector<std::string> SplitFields(const std::string& line, std::size_t maxFields) {
    // The result has at least one field, so callers may read element 0 unchecked; an empty line
    // gives one empty field. With maxFields 2, "BOX,1,2" gives "BOX" and "1,2".
    std::vector<std::string> f;
    std::size_t start = 0;
    while (f.size() + 1 < maxFields) {
        const auto comma = line.find(',', start);
        if (comma == std::string::npos) break;
        f.push_back(line.substr(start, comma - start));
        start = comma + 1;
    }
    f.push_back(line.substr(start));
    return f;
}

// Reads a CP932 text file of at most kMaxFileBytes into UTF-8 lines.
bool ReadLines(const std::string& file, std::vector<std::string>& lines) {
    std::string bytes;
    // The size limit is handed to the read itself, so a larger file counts as unreadable.
    if (!ReadFileAll(file, bytes, nullptr, kMaxFileBytes)) return false;
    const auto utf8 = Cp932ToUtf8(bytes);
    if (!utf8.ok) return false;
    SplitLines(utf8.text, lines);
    return true;
}

// A whole field as a finite number; anything else fails.
bool Number(const std::string& s, double& v) {
    const char* end = s.data() + s.size();
    // from_chars ignores the locale and takes neither leading blanks nor a plus sign. It stops at
    // the first character that does not fit, so the end test is what rejects "12mm", and it
    // accepts "inf" and "nan", which isfinite then rejects.
    const auto r = std::from_chars(s.data(), end, v);
    return r.ec == std::errc() && r.ptr == end && std::isfinite(v);
}

// Reads n fields starting at index from into out. A missing or malformed field stops it, and out
// may then be partly filled, so callers use the values only after true.
bool Numbers(const std::vector<std::string>& f, std::size_t from, std::size_t n, double* out) {
    for (std::size_t i = 0; i < n; ++i) {
        if (from + i >= f.size() || !Number(f[from + i], out[i])) return false;
    }
    return true;
}

std::string Num(float v) { return ShortestText(v); }

}  // namespace

// ---- report templates
//
// Template file: CP932 text, one item per line, fields separated by commas,
// positions in mm from the template's placement point; ";" starts a comment.
//   TEXT,name,x1,y1,x2,y2,points,align,text   (text placed in the box by align 0-8)
//   LINE,x1,y1,x2,y2,pen[,name]
//   BOX,x1,y1,x2,y2,pen[,name]
int16_t PrintLibrary::PR_LoadReport(const std::string& file, float x, float y) {
    std::vector<std::string> lines;
    if (!ReadLines(file, lines)) return lastError_ = kPrTemplateUnreadable;
    // Items collect here and replace template_ only after the last line has parsed; each early
    // return keeps the previous template and its placement.
    std::vector<TemplateItem> items;
    for (const auto& line : lines) {
        if (line.empty() || line[0] == ';') continue;
        // Two fields are enough to learn the item's kind; the line is then split again with the
        // limit that suits that kind.
        const auto head = SplitFields(line, 2);
        TemplateItem it;
        if (head[0] == "TEXT") {
            // The limit of nine leaves commas in the text alone: "TEXT,n,0,0,50,10,12,1,a,b" gives
            // the text "a,b". An empty text is accepted as long as its comma is there, but an
            // empty name is not.
            const auto f = SplitFields(line, 9);
            if (f.size() != 9 || f[1].empty()) return lastError_ = kPrTemplateUnreadable;
            it.kind = 'T';
            it.name = f[1];
            it.x1 = static_cast<float>(Val(f[2]));
            it.y1 = static_cast<float>(Val(f[3]));
            it.x2 = static_cast<float>(Val(f[4]));
            it.y2 = static_cast<float>(Val(f[5]));
            it.sizePt = Val(f[6]);
            // Written as a negated range so that a NaN fails as well.
            if (!(it.sizePt > 0 && it.sizePt < 200)) return lastError_ = kPrTemplateUnreadable;
            it.align = static_cast<int16_t>(std::clamp(Val(f[7]), 0.0, 8.0));
            it.text = f[8];
        } else if (head[0] == "LINE" || head[0] == "BOX") {
            const auto f = SplitFields(line, 7);
            if (f.size() < 6) return lastError_ = kPrTemplateUnreadable;
            it.kind = head[0] == "LINE" ? 'L' : 'B';
            it.x1 = static_cast<float>(Val(f[1]));
            it.y1 = static_cast<float>(Val(f[2]));
            it.x2 = static_cast<float>(Val(f[3]));
            it.y2 = static_cast<float>(Val(f[4]));
            // The lower bound is kPrPenNone, so a template can ask for a box without an outline.
            it.pen = static_cast<int32_t>(std::clamp(Val(f[5]), -5.0, 100.0));
            // The name is optional here, unlike for text; without a seventh field it stays empty.
            if (f.size() == 7) it.name = f[6];
        } else {
            return lastError_ = kPrTemplateUnreadable;
        }
        items.push_back(std::move(it));
    }
    template_ = std::move(items);
    templateX_ = x;
    templateY_ = y;
    return kPrOk;
}

// Each item with this name takes the text, so one field can appear at several places of a page.
// Nothing is drawn until PR_PlayReport.
void PrintLibrary::PR_RepSetText(const std::string& field, const std::string& text) {
    ForField(field, [&](TemplateItem& it) { it.text = text; });
}

void PrintLibrary::PR_RepSetFontSize(const std::string& field, double points) {
    // An out-of-range size is ignored and the field keeps its old one; the bounds are the same as
    // when loading.
    if (!(points > 0 && points < 200)) return;
    ForField(field, [&](TemplateItem& it) { it.sizePt = points; });
}

void PrintLibrary::PR_RepSetFont(const std::string& field, const std::string& face, int32_t style) {
    // An empty face hands the choice back to the library's font at the time the template is
    // played.
    ForField(field, [&](TemplateItem& it) {
        it.face = face;
        it.style = style;
    });
}

void PrintLibrary::PR_RepSetTextAlign(const std::string& field, int16_t align) {
    ForField(field, [&](TemplateItem& it) { it.align = std::clamp<int16_t>(align, 0, 8); });
}

void PrintLibrary::PR_RepSetColor(const std::string& field, PrintColor color) {
    ForField(field, [&](TemplateItem& it) { it.color = color; });
}

void PrintLibrary::PR_RepSetPen(const std::string& field, int32_t pen) {
    ForField(field, [&](TemplateItem& it) { it.pen = pen; });
}

void PrintLibrary::PR_RepSetBrush(const std::string& field, int32_t style, PrintColor color) {
    ForField(field, [&](TemplateItem& it) {
        it.brushStyle = style;
        it.brushColor = color;
    });
}

int16_t PrintLibrary::PR_RepGetPos(const std::string& field, float& x1, float& y1, float& x2,
                                   float& y2) const {
    // The first item with the name answers, while the setters change every item that shares it.
    for (const auto& it : template_) {
        if (it.name != field) continue;
        x1 = it.x1;
        y1 = it.y1;
        x2 = it.x2;
        y2 = it.y2;
        return kPrOk;
    }
    return kPrBadArgument;
}

void PrintLibrary::PR_RepSetVisible(const std::string& field, bool visible) {
    ForField(field, [&](TemplateItem& it) { it.visible = visible; });
}

void PrintLibrary::PR_PlayReport() {
    // The drawing routines take font, pen and brush from the members, so each item overwrites them
    // below. These copies let the caller's settings return after the loop, and they also serve
    // items that have no face or style of their own.
    const std::string face = face_;
    const int32_t style = style_, size = sizeTenthPt_, pen = pen_, brushStyle = brushStyle_;
    const PrintColor fontColor = fontColor_, penColor = penColor_, brushColor = brushColor_;
    const float x = templateX_, y = templateY_;
    for (const auto& it : template_) {
        if (!it.visible) continue;
        if (it.kind == 'T') {
            // Falls back to the saved face, not to face_, which may still hold the face of the
            // item before.
            face_ = it.face.empty() ? face : it.face;
            // The caller's style applies only when the item sets neither face nor style. An item
            // with its own face and style 0 is drawn with style 0.
            style_ = it.face.empty() && it.style == 0 ? style : it.style;
            // The item holds points and the member tenths of a point: 10 becomes 100.
            sizeTenthPt_ = PR_Point(it.sizePt);
            fontColor_ = it.color;
            PR_OutputFormat(x + it.x1, y + it.y1, x + it.x2, y + it.y2, it.text, it.align);
        } else {
            pen_ = it.pen;
            penColor_ = it.color;
            if (it.kind == 'L') {
                PR_Line(x + it.x1, y + it.y1, x + it.x2, y + it.y2);
            } else {
                brushStyle_ = it.brushStyle;
                brushColor_ = it.brushColor;
                // A loaded box carries kPrBrushNone until PR_RepSetBrush changes it, so this one
                // call serves filled and unfilled boxes.
                PR_BoxFill(x + it.x1, y + it.y1, x + it.x2, y + it.y2);
            }
        }
    }
    // The template itself stays loaded, so it can be filled with new values and played again.
    face_ = face;
    style_ = style;
    sizeTenthPt_ = size;
    fontColor_ = fontColor;
    pen_ = pen;
    penColor_ = penColor;
    brushStyle_ = brushStyle;
    brushColor_ = brushColor;
}

// ---- metafiles
//
// File: CP932 text; the first line "ZELMETA,1,width,height" (mm), then one
// item per line, positions in mm from the drawing's top-left corner:
//   T,x,y,points,style,color,face,text
//   L,x1,y1,x2,y2,width,color
//   R,x1,y1,x2,y2,outline,penwidth,pencolor,filled,fillcolor,hatch
//   S,kind,x1,y1,x2,y2,corner,start,span,outline,penwidth,pencolor,filled,fillcolor,hatch,x,y,...
//   I,x1,y1,x2,y2,file
// Colours and flags are whole numbers.
int16_t PrintLibrary::PR_StartMetaFile(intptr_t, int32_t width, int32_t length) {
    // Sizes are tenths of a millimetre, so the upper limit is 10 metres. A refused call leaves the
    // paper, the document and a running job as they were.
    if (jobOpen_ || width <= 0 || length <= 0 || width > 100000 || length > 100000)
        return lastError_ = kPrBadArgument;
    lastError_ = kPrOk;
    paperW_ = width / 10.0;
    paperH_ = length / 10.0;
    // Zero margins and origin make the recorded positions count from the drawing's top-left
    // corner, as the file format expects.
    hwLeft_ = hwTop_ = hwRight_ = hwBottom_ = 0;
    originX_ = originY_ = 0;
    doc_ = PrintDocument{};
    NewPage();
    jobOpen_ = true;
    metaJob_ = true;
    return kPrOk;
}

bool PrintLibrary::WriteMetaFile(std::string* error) const {
    if (metaFileName_.empty()) {
        if (error) *error = "図形ファイルの名前が指定されていません。";
        return false;
    }
    auto c = [](PrintColor v) { return std::to_string(v); };
    auto b = [](bool v) { return std::string(v ? "1" : "0"); };
    // Outline and fill of a box or shape: six fields.
    auto area = [&](const auto& a) {
        // PR_MetaFile reads these six fields by position in its own area helper, so a change of
        // order or number has to be made in both.
        return b(a.outline) + "," + Num(a.penWidthMm) + "," + c(a.penColor) + "," + b(a.filled) +
               "," + c(a.fillColor) + "," + std::to_string(a.hatch);
    };
    std::string out = std::string(kMetaHead) + ",1," + Num(static_cast<float>(paperW_)) + "," +
                      Num(static_cast<float>(paperH_)) + "\r\n";
    // Everything drawn goes into the one drawing, page ends or not.
    for (const PrintPage& page : doc_.pages) {
        for (const PrintItem& item : page.items) {
            if (const auto* t = std::get_if<PrintTextItem>(&item)) {
                // Copies are edited because the document is const here. A comma in the face would
                // shift the fields after it, so it becomes a blank; the text comes last and may
                // keep its commas, but a line break in it would end the item's line early.
                std::string face = t->face, text = t->text;
                std::replace(face.begin(), face.end(), ',', ' ');
                std::replace_if(
                    text.begin(), text.end(), [](char ch) { return ch == '\r' || ch == '\n'; },
                    ' ');
                out += "T," + Num(t->x) + "," + Num(t->y) + "," + Num(t->sizePt) + "," +
                       std::to_string(t->style) + "," + c(t->color) + "," + face + "," + text;
            } else if (const auto* line = std::get_if<PrintLineItem>(&item)) {
                // A dashed line goes into the file as its dashes.
                const std::vector<PrintLineItem> dashes = LineDashes(*line);
                // Line ends go only between dashes, since the common one after the item closes the
                // last: three dashes get two here and one below.
                for (std::size_t k = 0; k < dashes.size(); ++k) {
                    const PrintLineItem* l = &dashes[k];
                    if (k > 0) out += "\r\n";
                    out += "L," + Num(l->x1) + "," + Num(l->y1) + "," + Num(l->x2) + "," +
                           Num(l->y2) + "," + Num(l->widthMm) + "," + c(l->color);
                }
            } else if (const auto* r = std::get_if<PrintRectItem>(&item)) {
                out += "R," + Num(r->x1) + "," + Num(r->y1) + "," + Num(r->x2) + "," + Num(r->y2) +
                       "," + area(*r);
            } else if (const auto* s = std::get_if<PrintShapeItem>(&item)) {
                // The kind is stored as its enum number, so reordering PrintShapeItem::Kind would
                // change the meaning of files already written.
                out += "S," + std::to_string(static_cast<int>(s->kind)) + "," + Num(s->x1) + "," +
                       Num(s->y1) + "," + Num(s->x2) + "," + Num(s->y2) + "," + Num(s->cornerMm) +
                       "," + Num(s->startDeg) + "," + Num(s->spanDeg) + "," + area(*s);
                for (float p : s->points) out += "," + Num(p);
            } else if (const auto* i = std::get_if<PrintImageItem>(&item)) {
                out += "I," + Num(i->x1) + "," + Num(i->y1) + "," + Num(i->x2) + "," + Num(i->y2) +
                       "," + i->file;
            }
            out += "\r\n";
        }
    }
    // The whole drawing is converted before the file is touched; one character without a CP932
    // form fails the recording and no file is written.
    const auto cp932 = Utf8ToCp932(out);
    if (!cp932.ok) {
        if (error) *error = metaFileName_ + " に書けない文字が図形に含まれています。";
        return false;
    }
    return WriteFileAtomic(metaFileName_, cp932.text, error);
}

int16_t PrintLibrary::PR_MetaFile(const std::string& file, float x1, float y1, float x2, float y2) {
    std::vector<std::string> lines;
    if (!ReadLines(file, lines) || lines.empty()) return lastError_ = kPrMetaFileUnreadable;
    const auto head = SplitFields(lines[0], 4);
    double size[2] = {};
    // Both sizes must be above zero because the scale factors divide by them.
    if (head.size() != 4 || head[0] != kMetaHead || head[1] != "1" || !Numbers(head, 2, 2, size) ||
        !(size[0] > 0) || !(size[1] > 0))
        return lastError_ = kPrMetaFileUnreadable;
    // A drawing 100 mm wide played into a rectangle 50 mm wide gets sx 0.5. The two directions
    // scale independently, and a rectangle with x2 below x1 gives a negative factor that mirrors
    // the positions.
    const double sx = (x2 - x1) / size[0], sy = (y2 - y1) / size[1];
    // The items go to the page without passing through the drawing routines, so the margin origin
    // has to be added here.
    const float ox = Ox() + x1, oy = Oy() + y1;
    auto X = [&](double v) { return static_cast<float>(ox + v * sx); };
    auto Y = [&](double v) { return static_cast<float>(oy + v * sy); };
    // Widths and corner radii have no direction, so they take the smaller factor, without its
    // sign: with sx 0.5 and sy 2 a 1 mm pen becomes 0.5 mm.
    auto W = [&](double v) { return static_cast<float>(v * std::min(std::abs(sx), std::abs(sy))); };
    // Limits the value to 24 bits before the cast, as converting an out-of-range double to an
    // integer is undefined.
    auto color = [](double v) { return static_cast<PrintColor>(std::clamp(v, 0.0, 16777215.0)); };
    // Outline and fill of a box or shape: six fields.
    auto area = [&](auto& a, const double* p) {
        a.outline = p[0] != 0;
        a.penWidthMm = W(p[1]);
        a.penColor = color(p[2]);
        a.filled = p[3] != 0;
        a.fillColor = color(p[4]);
        a.hatch = static_cast<int>(std::clamp(p[5], 0.0, 7.0));
    };
    // Read whole before anything is drawn: a bad line leaves the page alone.
    std::vector<PrintItem> items;
    // Parses one line that must not be empty, since its first character picks the kind. The final
    // field takes the rest of the line, so a surplus field after a numeric one makes that number
    // invalid and the line is refused.
    auto parse = [&](const std::string& line) {
        double v[15] = {};
        switch (line[0]) {
            case 'T': {
                const auto f = SplitFields(line, 8);
                if (f.size() != 8 || !Numbers(f, 1, 5, v) || !(v[2] > 0)) return false;
                PrintTextItem t;
                t.x = X(v[0]);
                t.y = Y(v[1]);
                // Text follows the vertical factor alone: 10 points at sy 0.5 become 5, whatever
                // sx is.
                t.sizePt = static_cast<float>(v[2] * std::abs(sy));
                t.style = static_cast<int>(std::clamp(v[3], 0.0, 15.0));
                t.color = color(v[4]);
                t.face = f[6];
                t.text = f[7];
                items.emplace_back(std::move(t));
                return true;
            }
            case 'L': {
                const auto f = SplitFields(line, 7);
                if (f.size() != 7 || !Numbers(f, 1, 6, v)) return false;
                items.emplace_back(
                    PrintLineItem{X(v[0]), Y(v[1]), X(v[2]), Y(v[3]), W(v[4]), color(v[5])});
                return true;
            }
            case 'R': {
                const auto f = SplitFields(line, 11);
                if (f.size() != 11 || !Numbers(f, 1, 10, v)) return false;
                PrintRectItem r{X(v[0]), Y(v[1]), X(v[2]), Y(v[3])};
                area(r, v + 4);
                items.emplace_back(r);
                return true;
            }
            case 'S': {
                const auto f = SplitFields(line, std::string::npos);
                // The kind letter and 14 numbers make 15 fields, and corner points follow in
                // pairs, so 17 fields mean one point. The size test comes first because the
                // subtraction is unsigned. The kind is checked against the enum's range before it
                // is cast.
                if (f.size() < 15 || (f.size() - 15) % 2 != 0 || !Numbers(f, 1, 14, v) ||
                    v[0] < 0 || v[0] > static_cast<int>(PrintShapeItem::Pie))
                    return false;
                PrintShapeItem s;
                s.kind = static_cast<PrintShapeItem::Kind>(static_cast<int>(v[0]));
                s.x1 = X(v[1]);
                s.y1 = Y(v[2]);
                s.x2 = X(v[3]);
                s.y2 = Y(v[4]);
                s.cornerMm = W(v[5]);
                // Angles are taken over unscaled.
                s.startDeg = static_cast<float>(v[6]);
                s.spanDeg = static_cast<float>(v[7]);
                area(s, v + 8);
                for (std::size_t i = 15; i < f.size(); i += 2) {
                    double p[2];
                    if (!Numbers(f, i, 2, p)) return false;
                    s.points.push_back(X(p[0]));
                    s.points.push_back(Y(p[1]));
                }
                items.emplace_back(std::move(s));
                return true;
            }
            case 'I': {
                const auto f = SplitFields(line, 6);
                // Only an empty picture name is refused; the file is not opened here.
                if (f.size() != 6 || !Numbers(f, 1, 4, v) || f[5].empty()) return false;
                items.emplace_back(PrintImageItem{X(v[0]), Y(v[1]), X(v[2]), Y(v[3]), f[5]});
                return true;
            }
            default:
                return false;
        }
    };
    for (std::size_t n = 1; n < lines.size(); ++n) {
        // Blank lines are skipped, and the first bad one ends the call while the parsed items are
        // still in the local list.
        if (!lines[n].empty() && !parse(lines[n])) return lastError_ = kPrMetaFileUnreadable;
    }
    // The items keep their file order and come after what the page already holds. The library's
    // own font, pen and brush are not touched.
    for (auto& item : items) page_.items.push_back(std::move(item));
    return kPrOk;
}

// ---- printer setting

int16_t PrintLibrary::PR_SavePrinterSetting(const std::string& file) {
    // Saves the name CurrentPrinter settles on, so a file can be written even if no printer was
    // chosen explicitly.
    const auto cp932 = Utf8ToCp932(std::string(kPrinterKey) + CurrentPrinter() + "\r\n");
    std::string error;
    if (!cp932.ok || !WriteFileAtomic(file, cp932.text, &error)) {
        outputError_ = error;
        return lastError_ = kPrOutputFailed;
    }
    return kPrOk;
}

int16_t PrintLibrary::PR_LoadPrinterSetting(const std::string& file) {
    std::vector<std::string> lines;
    if (!ReadLines(file, lines)) return lastError_ = kPrSettingUnreadable;
    const std::string key = kPrinterKey;
    for (const auto& line : lines) {
        // The first line that starts with the key decides; later ones are not looked at.
        if (line.compare(0, key.size(), key) != 0) continue;
        // The name is everything after the equals sign, blanks included, which matches how
        // PR_SavePrinterSetting writes it.
        const std::string name = line.substr(key.size());
        // The name must belong to a printer the platform can report paper for. Otherwise the
        // current choice stays, and the caller can tell this case from an unreadable file by the
        // code.
        if (name.empty() || !Platform::PrintOutput().Paper(name)) return lastError_ = kPrNoPrinter;
        current_ = name;
        return kPrOk;
    }
    return lastError_ = kPrSettingUnreadable;
}

}  // namespace zel
