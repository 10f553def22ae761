/*
 * Paints toolbar icons in code instead of loading image files. ToolbarIcon looks the key up in the
 * table behind Faces, has DrawShape paint the background chosen by the entry's shape number, then
 * centres the label on top of it. Only the table is kept between calls: each call with a known key
 * paints a new pixmap. A new button needs just a table row, unless it wants a new shape, which
 * takes another case in DrawShape.
 */
#include "editor/forms/toolbar_icons.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <map>

namespace zel {

namespace {

// Rows that leave out ink and shape get black text on the plain rounded face; a shape number
// without a case in DrawShape is drawn plain too. The label is UTF-8 and may be empty, which
// leaves the shape without text.
struct Face {
    const char* label;
    QColor fill;
    QColor ink = Qt::black;
    int shape = 0;  // 0 plain, 1 page, 2 folder, 3 disk, 4 printer
};

const QColor kPlain(236, 236, 236);
const QColor kWall(255, 214, 204);
const QColor kLoad(255, 236, 200);
const QColor kFloor(255, 255, 170);
const QColor kBalc(196, 255, 196);
const QColor kRoof(196, 255, 255);
const QColor kTemp(210, 236, 210);
const QColor kTool(225, 232, 245);

// Built on the first call and shared from then on, so references into it stay valid. It copies the
// colour constants above, so it must not be asked for before they are initialised, that is, not
// from another file's static initialiser.
const std::map<std::string, Face>& Faces() {
    static const std::map<std::string, Face> faces{
        {"new", {"新", QColor(255, 160, 160), Qt::black, 1}},
        {"bluenew", {"新", QColor(150, 180, 255), Qt::black, 1}},
        {"greennew", {"新", QColor(150, 225, 150), Qt::black, 1}},
        {"yellownew", {"新", QColor(255, 230, 110), Qt::black, 1}},
        {"easyzai", {"簡", QColor(255, 160, 160), Qt::black, 1}},
        {"easyhin", {"簡", QColor(150, 180, 255), Qt::black, 1}},
        {"tempopen", {"T", QColor(250, 215, 120), Qt::black, 2}},
        {"fileopen", {"", QColor(250, 215, 120), Qt::black, 2}},
        {"saveas", {"名", QColor(140, 170, 220), Qt::white, 3}},
        {"save", {"", QColor(140, 170, 220), Qt::white, 3}},
        {"print", {"", QColor(200, 200, 200), Qt::black, 4}},
        {"1f", {"1F", kPlain}},
        {"2f", {"2F", kPlain}},
        {"3f", {"3F", kPlain}},
        {"rf", {"RF", kPlain}},
        {"temppoint", {"仮点", kTemp}},
        {"templine", {"仮線", kTemp}},
        {"hasira", {"柱", kPlain}},
        {"hari", {"梁", kPlain}},
        {"katamoti", {"片", kPlain}},
        {"ewall", {"耐", kWall}},
        {"pewall", {"準", kWall}},
        {"eyuka", {"地床", QColor(255, 255, 128)}},
        {"ebalc", {"地バ", QColor(128, 255, 128)}},
        {"eyane", {"地屋", QColor(128, 255, 255)}},
        {"eev", {"EV", QColor(230, 230, 150)}},
        {"yuka", {"床", kFloor}},
        {"balc", {"バ", kBalc}},
        {"yane", {"屋", kRoof}},
        {"wall", {"壁", kWall}},
        {"tesuri", {"手", kWall}},
        {"tumakabe", {"補", kWall}},
        {"inwall", {"内", kWall}},
        {"yukagousei", {"剛", kPlain}},
        {"kaidan", {"階", kPlain}},
        {"tuka", {"束", kPlain}},
        {"moya", {"母", kPlain}},
        {"mune", {"棟", kPlain}},
        {"roofmem", {"面", kRoof}},
        {"rchari", {"RB", QColor(210, 210, 210)}},
        {"rchasira", {"RC", QColor(210, 210, 210)}},
        {"3eyuka", {"多床", QColor(255, 255, 128)}},
        {"3ebalc", {"多バ", QColor(128, 255, 128)}},
        {"3eyane", {"多屋", QColor(128, 255, 255)}},
        {"zone", {"Z", QColor(255, 192, 255)}},
        {"wload", {"線荷", kLoad}},
        {"pload", {"集荷", kLoad}},
        {"help", {"?", QColor(255, 255, 210)}},
        {"undo", {"戻", kTool}},
        {"redo", {"進", kTool}},
        {"point", {"選", kTool}},
        {"inmode", {"入", kTool}},
        {"auto", {"自", kTool}},
        {"manual", {"手", kTool}},
        {"dot", {"G", kTool}},
        {"xsnap", {"X", kTool}},
        {"ysnap", {"Y", kTool}},
        {"crosssnap", {"+", kTool}},
        {"boxline", {"□", kTool}},
        {"bline", {"多", kTool}},
        {"deg45", {"45", kTool}},
        {"cross", {"交", kTool}},
        {"cut", {"切", kTool}},
        {"enlarge", {"拡", kTool}},
        {"normal", {"標", kTool}},
    };
    return faces;
}

// Works in logical pixels; the caller's device pixel ratio does the scaling. Where parts overlap,
// the later one covers the earlier, so the order of the draw calls matters.
void DrawShape(QPainter& p, const Face& f, const QRectF& r) {
    p.setPen(QPen(QColor(90, 90, 90), 1));
    switch (f.shape) {
        case 1: {  // a page with a folded corner in the type's colour
            const QRectF page = r.adjusted(r.width() * 0.15, 1, -r.width() * 0.15, -1);
            // For r 20 wide the page is inset by 3 on both sides, 14 wide, and the fold cuts 4.9
            // off the top right corner.
            const double fold = page.width() * 0.35;
            QPainterPath path;
            path.moveTo(page.topLeft());
            path.lineTo(page.right() - fold, page.top());
            path.lineTo(page.right(), page.top() + fold);
            path.lineTo(page.bottomRight());
            path.lineTo(page.bottomLeft());
            path.closeSubpath();
            p.setBrush(Qt::white);
            p.drawPath(path);
            p.setBrush(f.fill);
            p.drawRect(QRectF(page.left(), page.bottom() - page.height() * 0.3, page.width(),
                              page.height() * 0.3));
            break;
        }
        case 2: {  // a folder
            const QRectF body = r.adjusted(1, r.height() * 0.3, -1, -2);
            p.setBrush(f.fill.darker(115));
            // Drawn before the body: at r 20 high the tab spans 3 to 7 and the body starts at 6,
            // so the body hides the tab's lower edge.
            p.drawRect(QRectF(body.left(), body.top() - 3, body.width() * 0.45, 4));
            p.setBrush(f.fill);
            p.drawRect(body);
            break;
        }
        case 3: {  // a disk
            const QRectF d = r.adjusted(2, 2, -2, -2);
            p.setBrush(f.fill);
            p.drawRect(d);
            p.setBrush(Qt::white);
            p.drawRect(
                QRectF(d.left() + d.width() * 0.2, d.top(), d.width() * 0.6, d.height() * 0.35));
            break;
        }
        case 4: {  // a printer
            const QRectF body = r.adjusted(1, r.height() * 0.35, -1, -r.height() * 0.2);
            p.setBrush(Qt::white);
            // At r 20 high this sheet spans 2 to 11, and the body, drawn next from 7 to 16, hides
            // its lower part. The last sheet, from 14 to 18, lies over the body instead.
            p.drawRect(QRectF(body.left() + 4, r.top() + 2, body.width() - 8, body.height()));
            p.setBrush(f.fill);
            p.drawRect(body);
            p.setBrush(Qt::white);
            p.drawRect(QRectF(body.left() + 4, body.bottom() - 2, body.width() - 8,
                              r.bottom() - body.bottom()));
            break;
        }
        default:
            p.setBrush(f.fill);
            p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
            break;
    }
}

}  // namespace

QIcon ToolbarIcon(const std::string& key, QSize size) {
    const auto it = Faces().find(key);
    if (it == Faces().end()) return {};
    const Face& f = it->second;
    const qreal scale = 2;  // drawn at twice the size, for sharp text on any screen
    QPixmap pix(size * scale);
    pix.setDevicePixelRatio(scale);
    // A new pixmap's contents are undefined, and the shapes do not paint the whole of it.
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QRectF r(0, 0, size.width(), size.height());
    DrawShape(p, f, r);
    const QString label = QString::fromUtf8(f.label);
    if (!label.isEmpty()) {
        QFont font("IPAGothic");
        // At height 20 a single character gets 13 pixels and a longer label 9, so that two
        // full-width characters take 18 side by side.
        font.setPixelSize(label.size() > 1 ? size.height() * 9 / 20 : size.height() * 13 / 20);
        font.setBold(label.size() == 1);
        p.setFont(font);
        p.setPen(f.ink);
        p.drawText(r, Qt::AlignCenter, label);
    }
    // The painter has to let go of the pixmap before it is handed to the icon.
    p.end();
    return QIcon(pix);
}

}  // namespace zel
