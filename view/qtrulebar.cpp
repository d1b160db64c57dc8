/*
 * Draws a ruler: setRange converts the view's visible scene range into the current unit, and
 * paintEvent fills the background, draws the inner edge, the ticks and the pointer line.
 * forEachTick chooses a major spacing wide enough for a label, then walks the subdivisions from
 * finest to coarsest, producing each tick's pixel position, length, value and whether it is
 * labelled. ticks() and drawTicker share that walk, so the returned ticks match the painted ones.
 * The unit is one file-level value shared by every ruler.
 */
#include "view/qtrulebar.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <climits>
#include <cmath>

namespace
{

// Major tick spacing in scene units, and the subdivisions tried below it.
const double rulerScale[16] = {1,   2,    5,    10,   25,    50,    100,   250,
                               500, 1000, 2500, 5000, 10000, 25000, 50000, 100000};
// Divisors of the major spacing; index 0 gives the major ticks, higher indexes give finer, shorter
// ticks.
const int subdivide[5] = {1, 5, 10, 50, 100};

// Index into rulerScale of the first spacing leaving room for a label.
int majorScaleIndex(int textSize, double increment)
{
    // `increment` is pixels per unit. Example: 2 px per unit and textSize 50 skip 25 (exactly 50
    // px, not more) and return index 5, spacing 50, 100 px apart; when nothing fits, the widest
    // spacing is used.
    for (int k = 0; k < 16; ++k) {
        if (textSize < std::fabs(increment) * rulerScale[k])
            return k;
    }
    return 15;
}

// Truncates toward zero like a C cast, but saturates instead of overflowing
// at absurd zoom levels.
int truncatedInt(double value)
{
    // NaN maps to 0; the clamp then turns, say, 3e10 into INT_MAX before the cast.
    if (std::isnan(value))
        return 0;
    const double limited = std::clamp(value, double(INT_MIN), double(INT_MAX));
    return static_cast<int>(limited);
}

// One setting for all rulers, starting in points.
QtRuleBar::Unit rulerUnit = QtRuleBar::Point;

} // namespace

void QtRuleBar::setUnit(Unit unit)
{
    // Stored rulers keep their old range until their view calls updateRuler again.
    rulerUnit = unit;
}

QtRuleBar::Unit QtRuleBar::unit()
{
    return rulerUnit;
}

QtRuleBar::QtRuleBar(int orientation, DrawView *view, QWidget *parent)
    : QWidget(parent), orientation(orientation), view(view)
{
    QFont rulerFont = font();
    rulerFont.setWeight(QFont::Normal);
    // A fixed 10-pixel font; its height sets the label spacing rules in forEachTick.
    rulerFont.setPixelSize(10);
    setFont(rulerFont);
}

void QtRuleBar::setRange(double lower, double upper, double maxSize)
{
    // 25.4/72 mm per scene unit: a range of 0 to 72 becomes 0 to 25.4.
    const double perSceneUnit = rulerUnit == Millimetre ? 25.4 / 72.0 : 1.0;
    this->lower = lower * perSceneUnit;
    this->upper = upper * perSceneUnit;
    this->maxSize = maxSize * perSceneUnit;
}

void QtRuleBar::updatePosition(const QPoint &pos)
{
    cursorPos = pos;
    update();
}

QString QtRuleBar::labelText(double value)
{
    const int v = truncatedInt(value);
    // Truncated first, so 12.7 reads "12"; 1000 and 2500 print in full, while 3000 reads "3k" and
    // -5000 reads "-5k".
    if ((v > -2000 && v < 2000) || v % 1000 != 0)
        return QString::asprintf("%d", v);
    return QString::asprintf("%dk", v / 1000);
}

void QtRuleBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect r = rect();
    painter.fillRect(r, backgroundColor);
    // The edge line sits on the side facing the canvas: bottom for the top ruler, right for the
    // left one.
    if (horizontal())
        painter.drawLine(r.bottomLeft(), r.bottomRight());
    else
        painter.drawLine(r.topRight(), r.bottomRight());
    drawTicker(&painter);
    drawPointerMark(&painter);
}

template <typename Visit> void QtRuleBar::forEachTick(Visit visit) const
{
    // An empty range would divide by zero below, so no ticks are produced.
    if (upper - lower == 0)
        return;
    const int L = length();
    const int T = thickness();
    const double increment = L / (upper - lower); // pixels per scene unit
    // A range that overflows would leave no finite tick positions.
    if (!std::isfinite(increment) || !std::isfinite(lower) || !std::isfinite(upper))
        return;

    const int h = QFontMetrics(font()).height();
    // Room for a label is twice the font height per digit of the largest value, plus 2: a span of
    // 500 with a 12-pixel font needs 3·12·2+2 = 74 pixels.
    const int textLength = QString::asprintf("%d", truncatedInt(std::ceil(maxSize))).length();
    const int textSize = textLength * h * 2 + 2;
    const int k = majorScaleIndex(textSize, increment);
    // Pixel distance between major ticks, used to thin their labels.
    const double labelSpacing = std::fabs(increment * rulerScale[k]);

    int tickLength = 0;
    // Levels whose ticks would be 5 pixels apart or closer are skipped. Each drawn level is at
    // least one pixel longer than the last: with thickness 16 the lengths run 2, 3, 4, 7, 15 from
    // finest to major.
    for (int i = 4; i >= 0; --i) {
        // With a major spacing of 2, the fifth subdivision would be 0.4; whole units are used
        // instead.
        const double step = (k == 1 && i == 1) ? 1.0 : rulerScale[k] / subdivide[i];
        if (std::fabs(increment) * step <= 5)
            continue;
        tickLength = std::max(T / (i + 1) - 1, tickLength + 1);

        // Start and end snap outward to multiples of the step, covering the range whichever bound
        // is smaller.
        const double start = std::floor(std::min(lower, upper) / step) * step;
        const double end = std::ceil(std::max(lower, upper) / step) * step;
        // Values are computed from the tick index so that fractional steps
        // do not accumulate rounding errors.
        for (int j = 0;; ++j) {
            const double cur = start + j * step;
            if (cur > end)
                break;
            // Rounds to the nearest pixel; the tiny offset lets a position meant to be exactly
            // half a pixel but computed a hair below still round up.
            const int p = truncatedInt(std::floor((cur - lower) * increment + 1e-12 + 0.5));
            // Only the major ticks carry labels, thinned out when crowded.
            const bool labelled = i == 0 && (cur == 0 || labelSpacing > 6 * h ||
                                             (labelSpacing > 3 * h && j % 2 == 0) || j % 4 == 0);
            // A major position is visited again at every finer level, so it is drawn several
            // times, the longest line last.
            visit(Tick{p, tickLength, cur, labelled});
        }
    }
}

QVector<QtRuleBar::Tick> QtRuleBar::ticks() const
{
    QVector<Tick> result;
    forEachTick([&result](const Tick &tick) { result.append(tick); });
    return result;
}

void QtRuleBar::drawTicker(QPainter *painter)
{
    const int T = thickness();
    forEachTick([this, painter, T](const Tick &tick) {
        if (horizontal())
            painter->drawLine(tick.position, T - tick.length, tick.position, T - 1);
        else
            painter->drawLine(T - tick.length, tick.position, T - 1, tick.position);
        // Labels follow every fourth major tick counted from the start, more often when there is
        // room, and always at zero.
        if (tick.labelled)
            drawLabel(painter, tick.position, labelText(tick.value));
    });
}

void QtRuleBar::drawLabel(QPainter *painter, int pos, const QString &text)
{
    const int w = QFontMetrics(font()).horizontalAdvance(text);
    if (horizontal()) {
        // Horizontal labels start 2 pixels right of their tick, in a 16-pixel box at the top.
        painter->drawText(pos + 2, rect().top(), w, 16, Qt::AlignLeft | Qt::AlignTop, text);
        return;
    }
    painter->save();
    // Vertical labels are rotated a quarter turn so they read downward, centred to start about 2
    // pixels past the tick.
    painter->translate(4.0, pos + 2 + w / 2);
    painter->rotate(90);
    painter->drawText(QRect(-w / 2, -8, w, 16), Qt::AlignRight, text);
    painter->restore();
}

void QtRuleBar::drawPointerMark(QPainter *painter)
{
    const int T = thickness();
    const int L = length();
    const int s = ((horizontal() ? T : L) / 2 + 2) | 1;
    const int t = s / 2 + 1;
    if (s <= 0 || t <= 0)
        return;
    // `cursorPos` comes from the view's mouse position and is used as given.
    if (horizontal())
        painter->drawLine(cursorPos.x(), 0, cursorPos.x(), T);
    else
        painter->drawLine(0, cursorPos.y(), L, cursorPos.y());
}

QtCornerBox::QtCornerBox(QWidget *parent) : QWidget(parent)
{
}

void QtCornerBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect r = rect();
    // All four lines below use the dashed pen: a centre cross, then the right and bottom edges
    // that meet the rulers.
    painter.fillRect(r, QColor(255, 255, 255, 255));
    painter.setPen(Qt::DashLine);
    painter.drawLine(r.center().x(), r.top(), r.center().x(), r.bottom());
    painter.drawLine(r.left(), r.center().y(), r.right(), r.center().y());
    painter.drawLine(r.topRight(), r.bottomRight());
    painter.drawLine(r.bottomLeft(), r.bottomRight());
}
