#pragma once

#include <QBrush>
#include <QFont>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QRectF>
#include <QTransform>
#include <QVector>

// A paint device that records what is painted on it instead of rasterising:
// filled rectangles with their brush colour and text items with their font,
// all in device coordinates. Lets tests check geometry and fonts exactly.
class PaintRecorder : public QPaintDevice
{
public:
    struct FilledRect {
        QRectF rect; // device coordinates (bounding rectangle after transform)
        QColor colour;
    };
    struct TextItem {
        QString text;
        QFont font;
        QPointF position; // baseline origin in device coordinates
    };

    explicit PaintRecorder(const QSize &size = QSize(2000, 2000));
    ~PaintRecorder() override;

    QVector<FilledRect> rects() const;
    QVector<TextItem> texts() const;

    QPaintEngine *paintEngine() const override;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    class Engine;
    Engine *m_engine;
    QSize m_size;
};
