// Bookmarks of the report's headings and the table of contents built from
// them.
#include <algorithm>

#include "common/numrules.h"
#include "platform/encoding.h"
#include "platform/platform.h"
#include "print/vq_print.h"

namespace zel {

namespace {

constexpr const char* kMarkerFace = "ＭＳ ゴシック";
constexpr const char* kFullBlank = "　";

std::string TrimHalf(const std::string& s) {
    const auto b = s.find_first_not_of(' ');
    if (b == std::string::npos) return "";
    return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

int16_t LeadingFullBlanks(const std::string& s) {
    const std::string blank = kFullBlank;
    int16_t n = 0;
    for (std::size_t p = 0; s.compare(p, blank.size(), blank) == 0; p += blank.size()) ++n;
    return n;
}

// The outline shows the level by its tree; the text goes without the
// blanks that indent it in the report.
std::string OutlineTitle(const std::string& s) {
    const std::string blank = kFullBlank;
    std::size_t b = 0;
    while (true) {
        if (b < s.size() && s[b] == ' ') {
            ++b;
        } else if (s.compare(b, blank.size(), blank) == 0) {
            b += blank.size();
        } else {
            break;
        }
    }
    return TrimHalf(s.substr(b));
}

// The text with "  " and a leader of (80 − bytes) "-" when it is shorter
// than 80 bytes.
std::string WithLeader(const std::string& text) {
    const int bytes = Cp932Length(text);
    if (bytes >= 80) return text;
    return text + "  " + std::string(static_cast<std::size_t>(80 - bytes), '-');
}

}  // namespace

float VqPrint::MarkerFontSize() const { return static_cast<float>(Val(markerFontSize_)); }

int VqPrint::MarkerFontStyle() const {
    // Style bits from the settings store; anything else is the plain style.
    const double v = Val(markerFontStyle_);
    return v >= 0 && v <= 255 ? static_cast<int>(v) : 0;
}

void VqPrint::GetMarkStyle() {
    auto& settings = Platform::Settings();
    markerFontSize_ = settings.Get("Print", "PageMakerMinFontSize", "6");
    markerFontStyle_ = settings.Get("Print", "PageMakerFontStyle", "2");
}

void VqPrint::PageMarker(const std::string& Marker, float yPos, float Order) {
    if (Marker.empty()) return;
    const int16_t level =
        Order < 0 ? LeadingFullBlanks(Marker) : static_cast<int16_t>(RoundHalfEven(Order, 0));
    const float savedX = currentX_, savedY = currentY_;
    const float y = yPos == 0 ? currentY_ : yPos;
    // A deep level would give no size at all; the marker stays legible.
    const float size = std::max(1.0f, MarkerFontSize() - static_cast<float>(level));
    PushFont(kMarkerFace, size, MarkerFontStyle());
    lib_.PR_SetFontColor(kPrintWhite);
    lib_.OutputBookmarkText(0, y, Marker);
    MarkContent(Marker);
    lib_.PR_SetFontColor(kPrintBlack);
    PopFont();
    const int32_t pageBefore = currentPageNo_;
    SetCurrentX(savedX);
    SetCurrentY(savedY);
    // After a page end the heading begins the next page.
    lib_.PR_Bookmark(OutlineTitle(Marker), std::max<int16_t>(level, 0),
                     currentPageNo_ == pageBefore ? y : 0);
    mokuji_.push_back(MokujiEntry{Marker, static_cast<int16_t>(currentPageNo_), level});
    if (pageChangeEvent_ && ItemPageNo) ItemPageNo(currentPageNo_ + 1, Marker);
}

int16_t VqPrint::MokujiDataPageNo(const std::string& title) const {
    for (const auto& m : mokuji_) {
        if (m.text.find(title) != std::string::npos) return static_cast<int16_t>(m.page + 1);
    }
    return 0;
}

int16_t VqPrint::MokujiPrint(int16_t NonError) {
    if (mokuji_.empty()) return 0;
    // The caller may have marked "目次" at the top of a new page already:
    // that mark opens the contents, not a page of its own.
    const bool marked = mokuji_.back().text == "目次" && mokuji_.back().page == currentPageNo_ &&
                        CurrentMaxY() == 0;
    if (!marked) EndPage();
    const int N = static_cast<int>(mokuji_.size());
    const int first = mokuji_.front().text.find("表紙") != std::string::npos ? 2 : 1;
    const int a = N - first;
    const float area = printAreaY_;
    float t = 0, p = 0, q = 0;
    if (a < 20) {
        t = 15;
        p = 12;
    } else if (a > 55) {
        t = 15;
        p = std::min(8.0f, (area - 25) * 2 / static_cast<float>(a));
    } else {
        t = 10;
        p = static_cast<float>(RoundHalfEven((area - 25) / static_cast<float>(a), 0));
        q = p * static_cast<float>(a + 2) + t - area;
        if (q > 2 * p) {
            p -= 1;
            if (p * static_cast<float>(a + 2) + 10 > area) p += 2;
        } else if (q > 0) {
            t = 10 - p / 2;
            q = p * static_cast<float>(a + 2) + t - area;
            if (q > 0) {
                t = 10;
                p += 1;
            }
        } else {
            q = 0;
        }
    }
    SetFooter("");
    SetFontSize(9);
    if (!marked) PageMarker("目次", 0, 0);
    AlignPrint("目    次", 0, t, printAreaX_, t, 4);
    float y = t + p + q;
    // Entry i is record i + 1.
    for (int i = first - 1; i <= N - 3; ++i) {
        const MokujiEntry& m = mokuji_[static_cast<std::size_t>(i)];
        std::string text = TrimHalf(m.text);
        if (m.level > 0) text = std::string(static_cast<std::size_t>(4 * m.level), ' ') + text;
        OutOneLine(15, y, WithLeader(text));
        if (NonError == 0) AlignPrint(std::to_string(m.page + 1), 150, y, 165, y, 2);
        y += p;
        if (y + p > area) {
            EndPage();
            y = 5;
        }
    }
    if (N >= 2) {
        const MokujiEntry& result = mokuji_[static_cast<std::size_t>(N - 2)];
        if (result.text.find("計算処理結果") != std::string::npos) {
            OutOneLine(15, y, WithLeader(TrimHalf(result.text)));
            AlignPrint(std::to_string(result.page + 1) + " / " +
                           std::to_string(mokuji_[static_cast<std::size_t>(N - 1)].page),
                       150, y, 165, y, 2);
        }
    }
    return 0;
}

}  // namespace zel
