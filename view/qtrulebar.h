#pragma once

#include <QColor>
#include <QPoint>
#include <QVector>
#include <QWidget>

class DrawView;
class QPainter;

// A ruler along one edge of a label view: ticks and labels in scene units
// for the visible range, and a line marking the pointer.
class QtRuleBar : public QWidget
{
    Q_OBJECT
public:
    QtRuleBar(int orientation, DrawView *view, QWidget *parent = nullptr);

    // What the rulers of every view count: scene units (points) or
    // millimetres. Views update their rulers after a change.
    enum Unit { Point, Millimetre };
    static void setUnit(Unit unit);
    static Unit unit();

    // Stores the visible range, given in scene units and kept in the
    // rulers' unit; the caller repaints.
    void setRange(double lower, double upper, double maxSize);
    // Stores the pointer position (viewport pixels) and schedules a repaint.
    void updatePosition(const QPoint &pos);

    struct Tick {
        int position; // pixels along the ruler
        int length;   // pixels from the inner edge
        double value; // scene units
        bool labelled;
    };
    // The ticks of the current range, in drawing order.
    QVector<Tick> ticks() const;

    // The label of a major tick: whole thousands from 2000 up read "2k".
    static QString labelText(double value);

    const int orientation; // Qt::Horizontal or Qt::Vertical
    QPoint cursorPos;
    QColor backgroundColor{255, 255, 255, 255};
    DrawView *const view;
    double lower = 0;
    double upper = 0;
    double maxSize = 0;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool horizontal() const { return orientation == Qt::Horizontal; }
    int thickness() const { return horizontal() ? height() : width(); }
    int length() const { return horizontal() ? width() : height(); }
    template <typename Visit> void forEachTick(Visit visit) const;
    void drawTicker(QPainter *painter);
    void drawLabel(QPainter *painter, int pos, const QString &text);
    void drawPointerMark(QPainter *painter);
};

// The square where the two rulers meet.
class QtCornerBox : public QWidget
{
    Q_OBJECT
public:
    explicit QtCornerBox(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
