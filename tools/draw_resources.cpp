// Draws the game's pictures: the eight ace card faces and the title banner, as PNG files.
//
// Usage: draw_resources OUTPUT_DIR
//
// The suit pips are vector paths of our own, so the cards never depend on a font that happens to
// carry suit symbols; only the letters use a font (Liberation Serif, else any serif face).
// Everything is deterministic: the same Qt and fonts give the same files.

#include <QColor>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QString>
#include <QTransform>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

enum class Suit { Clubs, Diamonds, Hearts, Spades };

// Pips live in a unit box: x and y from -1 to 1, y pointing down, centred on the origin. A pip
// made of several overlapping parts draws every part clockwise and fills with the winding rule,
// which unites them exactly; QPainterPath::simplified() would flatten the curves into polygons.

QPainterPath heartPath() {
    QPainterPath p;
    p.moveTo(0, 0.98);
    p.cubicTo(-0.32, 0.66, -1.0, 0.22, -1.0, -0.36);
    p.cubicTo(-1.0, -0.76, -0.74, -0.98, -0.47, -0.98);
    p.cubicTo(-0.22, -0.98, -0.06, -0.82, 0, -0.6);
    p.cubicTo(0.06, -0.82, 0.22, -0.98, 0.47, -0.98);
    p.cubicTo(0.74, -0.98, 1.0, -0.76, 1.0, -0.36);
    p.cubicTo(1.0, 0.22, 0.32, 0.66, 0, 0.98);
    p.closeSubpath();
    return p;
}

QPainterPath diamondPath() {
    // Slightly hollow sides read as a card diamond rather than a rotated square.
    QPainterPath p;
    p.moveTo(0, -1.0);
    p.cubicTo(0.2, -0.62, 0.42, -0.3, 0.76, 0);
    p.cubicTo(0.42, 0.3, 0.2, 0.62, 0, 1.0);
    p.cubicTo(-0.2, 0.62, -0.42, 0.3, -0.76, 0);
    p.cubicTo(-0.42, -0.3, -0.2, -0.62, 0, -1.0);
    p.closeSubpath();
    return p;
}

// The flared stem shared by spades and clubs, from the body's centre down to the base line,
// drawn clockwise like the rest of the pip.
void addStem(QPainterPath& p, qreal topY) {
    p.moveTo(0.05, topY);
    p.cubicTo(0.08, 0.72, 0.2, 0.92, 0.42, 1.0);
    p.lineTo(-0.42, 1.0);
    p.cubicTo(-0.2, 0.92, -0.08, 0.72, -0.05, topY);
    p.closeSubpath();
}

QPainterPath spadePath() {
    QPainterPath p;
    p.moveTo(0, -1.0);
    p.cubicTo(0.3, -0.64, 1.0, -0.28, 1.0, 0.2);
    p.cubicTo(1.0, 0.54, 0.76, 0.72, 0.5, 0.72);
    p.cubicTo(0.26, 0.72, 0.1, 0.6, 0, 0.42);
    p.cubicTo(-0.1, 0.6, -0.26, 0.72, -0.5, 0.72);
    p.cubicTo(-0.76, 0.72, -1.0, 0.54, -1.0, 0.2);
    p.cubicTo(-1.0, -0.28, -0.3, -0.64, 0, -1.0);
    p.closeSubpath();
    addStem(p, 0.3);
    p.setFillRule(Qt::WindingFill);
    return p;
}

QPainterPath clubPath() {
    QPainterPath p;
    const qreal r = 0.43;
    p.addEllipse(QPointF(0, -0.52), r, r);
    p.addEllipse(QPointF(-0.53, 0.14), r, r);
    p.addEllipse(QPointF(0.53, 0.14), r, r);
    // Fills the gap where the three leaves meet.
    p.addEllipse(QPointF(0, 0.02), 0.26, 0.26);
    addStem(p, 0.1);
    p.setFillRule(Qt::WindingFill);
    return p;
}

QPainterPath pipPath(Suit s) {
    switch (s) {
        case Suit::Clubs:
            return clubPath();
        case Suit::Diamonds:
            return diamondPath();
        case Suit::Hearts:
            return heartPath();
        case Suit::Spades:
            return spadePath();
    }
    return {};
}

// A pip scaled so that its unit box is `height` high, centred on `centre`.
QPainterPath placedPip(Suit s, QPointF centre, qreal height) {
    QTransform t;
    t.translate(centre.x(), centre.y());
    t.scale(height / 2, height / 2);
    return t.map(pipPath(s));
}

QColor inkOf(Suit s) {
    const bool red = s == Suit::Diamonds || s == Suit::Hearts;
    return red ? QColor(196, 18, 40) : QColor(22, 22, 28);
}

// A flat ink looks printed; a faint diagonal shade gives the pip a little body without looking
// glossy.
void fillInk(QPainter& p, const QPainterPath& path, Suit s) {
    const QRectF r = path.boundingRect();
    const QColor ink = inkOf(s);
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, ink.lighter(s == Suit::Diamonds || s == Suit::Hearts ? 118 : 190));
    g.setColorAt(0.55, ink);
    g.setColorAt(1, ink.darker(118));
    p.fillPath(path, g);
}

QFont serifFont(qreal pixelSize, bool bold) {
    QFont f(QStringLiteral("Liberation Serif"));
    f.setStyleHint(QFont::Serif, QFont::PreferAntialias);
    f.setBold(bold);
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(pixelSize))));
    return f;
}

// Text as a path, moved so that its ink box is centred on `cx` with its top at `top`. Working
// from the ink box rather than font metrics keeps letters centred whatever the face.
QPainterPath textPath(const QString& text, const QFont& font, qreal cx, qreal top) {
    QPainterPath p;
    p.addText(0, 0, font, text);
    const QRectF b = p.boundingRect();
    p.translate(cx - b.center().x(), top - b.top());
    return p;
}

// Scales a text path so its ink is `capHeight` high; font sizes alone land on whole pixels.
QPainterPath letterPath(QChar c, qreal capHeight, qreal cx, qreal top) {
    QPainterPath p = textPath(QString(c), serifFont(100, true), 0, 0);
    const qreal k = capHeight / p.boundingRect().height();
    QTransform t;
    t.scale(k, k);
    p = t.map(p);
    const QRectF b = p.boundingRect();
    p.translate(cx - b.center().x(), top - b.top());
    return p;
}

QImage drawAce(Suit s, int w, int h) {
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);

    const bool small = w < 100;
    const qreal line = small ? 1.0 : 1.6;
    const QRectF card(line / 2, line / 2, w - line, h - line);
    const qreal radius = w * (small ? 0.1 : 0.075);

    QLinearGradient paper(0, 0, 0, h);
    paper.setColorAt(0, QColor(255, 255, 255));
    paper.setColorAt(1, QColor(246, 245, 240));
    p.setPen(QPen(QColor(128, 128, 128), line));
    p.setBrush(paper);
    p.drawRoundedRect(card, radius, radius);

    if (!small) {
        // A fine inner rule frames the big face the way printed cards do.
        const qreal inset = w * 0.2;
        p.setPen(QPen(QColor(inkOf(s).red(), inkOf(s).green(), inkOf(s).blue(), 60), 1.0));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(card.adjusted(inset, h * 0.085, -inset, -h * 0.085), radius * 0.6,
                          radius * 0.6);
    }

    // Corner index: the letter over a small pip, top left, and the same turned about the centre.
    const qreal indexCx = w * (small ? 0.15 : 0.115);
    const qreal letterTop = h * (small ? 0.06 : 0.045);
    const qreal letterHeight = h * (small ? 0.135 : 0.085);
    const qreal indexPip = h * (small ? 0.095 : 0.06);
    const qreal gap = h * (small ? 0.025 : 0.02);
    // The letter and the pip are filled apart: each keeps its own fill rule.
    const QPainterPath letter = letterPath(QChar('A'), letterHeight, indexCx, letterTop);
    const QPainterPath pip =
        placedPip(s, QPointF(indexCx, letterTop + letterHeight + gap + indexPip / 2), indexPip);
    QTransform turn;
    turn.translate(w, h);
    turn.rotate(180);
    for (const QTransform& t : {QTransform(), turn}) {
        fillInk(p, t.map(letter), s);
        fillInk(p, t.map(pip), s);
    }

    // The ace's one big pip; the ace of spades is traditionally the largest.
    const qreal big = w * (s == Suit::Spades ? 0.56 : 0.5);
    fillInk(p, placedPip(s, QPointF(w / 2.0, h / 2.0), big), s);
    return img;
}

// Three box blurs approximate a Gaussian well enough for a soft shadow or glow.
QImage blurred(const QImage& src, int radius) {
    QImage img = src.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int w = img.width();
    const int h = img.height();
    std::vector<uint32_t> line(static_cast<size_t>(std::max(w, h)));
    auto pass = [&](bool horizontal) {
        const int n = horizontal ? w : h;
        const int lines = horizontal ? h : w;
        for (int l = 0; l < lines; ++l) {
            auto at = [&](int i) -> uint32_t& {
                const int x = horizontal ? i : l;
                const int y = horizontal ? l : i;
                return reinterpret_cast<uint32_t*>(img.scanLine(y))[x];
            };
            for (int i = 0; i < n; ++i) line[static_cast<size_t>(i)] = at(i);
            for (int i = 0; i < n; ++i) {
                std::array<int, 4> sum{};
                int count = 0;
                for (int k = std::max(0, i - radius); k <= std::min(n - 1, i + radius); ++k) {
                    const uint32_t v = line[static_cast<size_t>(k)];
                    for (int c = 0; c < 4; ++c)
                        sum[static_cast<size_t>(c)] += (v >> (8 * c)) & 0xff;
                    ++count;
                }
                uint32_t out = 0;
                for (int c = 0; c < 4; ++c) {
                    out |= static_cast<uint32_t>(sum[static_cast<size_t>(c)] / count) << (8 * c);
                }
                at(i) = out;
            }
        }
    };
    for (int i = 0; i < 3; ++i) {
        pass(true);
        pass(false);
    }
    return img;
}

// A shape's soft shadow or glow: the path filled in `color` on its own layer, then blurred.
QImage softLayer(QSize size, const QPainterPath& path, const QColor& color, int radius) {
    QImage layer(size, QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    QPainter p(&layer);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(path, color);
    p.end();
    return blurred(layer, radius);
}

// A four-pointed sparkle of radius r.
QPainterPath sparkle(QPointF c, qreal r) {
    QPainterPath p;
    const qreal waist = r * 0.22;
    p.moveTo(c.x(), c.y() - r);
    p.quadTo(c.x() + waist, c.y() - waist, c.x() + r, c.y());
    p.quadTo(c.x() + waist, c.y() + waist, c.x(), c.y() + r);
    p.quadTo(c.x() - waist, c.y() + waist, c.x() - r, c.y());
    p.quadTo(c.x() - waist, c.y() - waist, c.x(), c.y() - r);
    p.closeSubpath();
    return p;
}

QImage drawBanner(int w, int h) {
    // The window's title label lies over the banner's lower edge, so the bottom rows are plain
    // window green and the picture runs into the window background without a seam.
    const int calm = 40;
    const QColor windowGreen(0, 100, 0);
    const QColor gold(255, 214, 40);

    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);

    QLinearGradient sky(0, 0, 0, h - calm);
    sky.setColorAt(0, QColor(0, 34, 10));
    sky.setColorAt(0.6, QColor(0, 66, 12));
    sky.setColorAt(1, windowGreen);
    p.fillRect(QRectF(0, 0, w, h - calm), sky);
    p.fillRect(QRectF(0, h - calm, w, calm), windowGreen);
    // The window is wider than the banner: the sky fades into the window green towards the right
    // edge so the banner does not end in a hard line.
    {
        QLinearGradient edge(w - 150, 0, w, 0);
        edge.setColorAt(0, QColor(0, 100, 0, 0));
        edge.setColorAt(1, windowGreen);
        p.fillRect(QRectF(w - 150, 0, 150, h), edge);
    }

    // The title, measured first: everything else is placed around it.
    const QFont titleFont = serifFont(92, true);
    QPainterPath title = textPath(QStringLiteral("Verbalune"), titleFont, w * 0.5 + 6, 16);
    const QRectF tb = title.boundingRect();

    // A broad soft light behind the title.
    {
        p.save();
        QRadialGradient light(QPointF(tb.center().x(), tb.center().y() + 6), tb.width() * 0.7);
        light.setColorAt(0, QColor(60, 150, 40, 90));
        light.setColorAt(1, QColor(60, 150, 40, 0));
        p.translate(0, tb.center().y());
        p.scale(1, 0.42);
        p.translate(0, -tb.center().y());
        p.fillRect(QRectF(0, -h, w, 3 * h), light);
        p.restore();
    }

    // Stars at fixed, hand-picked spots that keep clear of the title, the moon and the tiles,
    // and of the top left corner where the countdown sits.
    struct Star {
        qreal x, y, r;
        int alpha;
    };
    const std::array<Star, 14> stars{{{64, 36, 2.6, 150},
                                      {22, 104, 1.5, 90},
                                      {118, 106, 1.6, 100},
                                      {250, 24, 1.8, 120},
                                      {236, 112, 1.3, 80},
                                      {470, 8, 1.2, 80},
                                      {566, 9, 1.4, 90},
                                      {690, 18, 2.6, 160},
                                      {708, 110, 1.5, 90},
                                      {772, 16, 1.6, 110},
                                      {790, 104, 2.0, 110},
                                      {852, 14, 2.2, 140},
                                      {866, 108, 1.5, 90},
                                      {906, 58, 1.8, 120}}};
    for (const Star& s : stars) {
        p.fillPath(sparkle(QPointF(s.x, s.y), s.r * 2.2), QColor(255, 240, 170, s.alpha));
    }

    // The crescent moon left of the title: a disc with a smaller, offset disc taken away.
    const QPointF moonCentre(tb.left() - 72, 58);
    const qreal moonR = 40;
    QPainterPath disc;
    disc.addEllipse(moonCentre, moonR, moonR);
    QPainterPath bite;
    bite.addEllipse(moonCentre + QPointF(17, -12), moonR * 0.84, moonR * 0.84);
    const QPainterPath moon = disc.subtracted(bite);
    p.drawImage(0, 0, softLayer(img.size(), moon, QColor(255, 220, 90, 150), 7));
    {
        const QRectF mb = moon.boundingRect();
        QLinearGradient g(mb.topLeft(), mb.bottomRight());
        g.setColorAt(0, QColor(255, 246, 190));
        g.setColorAt(0.5, gold);
        g.setColorAt(1, QColor(214, 148, 12));
        p.fillPath(moon, g);
    }

    // Title: soft shadow, dark outline, then a warm gold face.
    p.drawImage(0, 0, softLayer(img.size(), title.translated(3, 4), QColor(0, 0, 0, 170), 4));
    p.strokePath(title, QPen(QColor(0, 36, 6), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    {
        QLinearGradient g(0, tb.top(), 0, tb.bottom());
        g.setColorAt(0, QColor(255, 247, 186));
        g.setColorAt(0.45, QColor(255, 222, 52));
        g.setColorAt(1, QColor(222, 150, 8));
        p.fillPath(title, g);
    }

    // The tag line under the title, between two fine gold rules that fade out at their ends.
    const QPainterPath tag =
        textPath(QStringLiteral("four letters \u00b7 one word \u00b7 ten seconds"),
                 serifFont(19, false), tb.center().x(), tb.bottom() + 10);
    const QRectF gb = tag.boundingRect();
    p.fillPath(tag, QColor(236, 226, 170));
    for (const int side : {-1, 1}) {
        const qreal y = gb.center().y();
        const qreal inner = side < 0 ? gb.left() - 14 : gb.right() + 14;
        const qreal rule = 96;
        const qreal outer = inner + side * rule;
        QLinearGradient g(inner, y, outer, y);
        g.setColorAt(0, QColor(255, 214, 40, 200));
        g.setColorAt(1, QColor(255, 214, 40, 0));
        p.fillRect(QRectF(std::min(inner, outer), y - 0.75, rule, 1.5), g);
    }

    // Four letter tiles on the right in the colours of the game's board.
    const std::array<QColor, 4> tileColours{QColor(40, 210, 40), QColor(250, 226, 30),
                                            QColor(250, 250, 246), QColor(40, 210, 40)};
    const QString word = QStringLiteral("WORD");
    const qreal tile = 40;
    const qreal step = 46;
    const qreal tilesLeft = tb.right() + 44;
    const qreal tilesTop = 38;
    for (int i = 0; i < 4; ++i) {
        const QRectF r(tilesLeft + i * step, tilesTop + (i % 2 == 0 ? 0 : 6), tile, tile);
        QPainterPath box;
        box.addRoundedRect(r, 6, 6);
        p.drawImage(0, 0, softLayer(img.size(), box.translated(2, 3), QColor(0, 0, 0, 150), 3));
        QLinearGradient g(r.topLeft(), r.bottomLeft());
        g.setColorAt(0, tileColours[static_cast<size_t>(i)].lighter(112));
        g.setColorAt(1, tileColours[static_cast<size_t>(i)].darker(108));
        p.fillPath(box, g);
        p.strokePath(box, QPen(QColor(0, 40, 0, 160), 1.2));
        const QPainterPath letter =
            letterPath(word[i], tile * 0.52, r.center().x(), r.top() + tile * 0.24);
        p.fillPath(letter, QColor(20, 30, 20));
    }
    p.end();
    return img.convertToFormat(QImage::Format_RGB32);
}

bool save(const QImage& img, const QDir& dir, const QString& name) {
    const QString path = dir.filePath(name);
    if (!img.save(path, "PNG", 9)) {
        std::fprintf(stderr, "draw_resources: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    // Fonts need a GUI application; no window is ever shown.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: draw_resources OUTPUT_DIR\n");
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!dir.exists()) {
        std::fprintf(stderr, "draw_resources: no folder %s\n", argv[1]);
        return 1;
    }

    struct Named {
        Suit suit;
        const char* letter;
    };
    const std::array<Named, 4> suits{
        {{Suit::Clubs, "C"}, {Suit::Diamonds, "D"}, {Suit::Hearts, "H"}, {Suit::Spades, "S"}}};
    bool ok = true;
    for (const Named& n : suits) {
        const QString stem = QStringLiteral("ace_") + QLatin1String(n.letter);
        ok &= save(drawAce(n.suit, 64, 100), dir, stem + QStringLiteral("100.png"));
        ok &= save(drawAce(n.suit, 235, 350), dir, stem + QStringLiteral("350.png"));
    }
    ok &= save(drawBanner(922, 160), dir, QStringLiteral("MFLogo922.png"));
    return ok ? 0 : 1;
}
