#include "support/paintrecorder.h"

#include <QTextItem>

class PaintRecorder::Engine : public QPaintEngine
{
public:
    Engine() : QPaintEngine(QPaintEngine::AllFeatures) {}

    QVector<FilledRect> rects;
    QVector<TextItem> texts;

    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }

    void updateState(const QPaintEngineState &state) override
    {
        if (state.state() & QPaintEngine::DirtyTransform)
            m_transform = state.transform();
        if (state.state() & QPaintEngine::DirtyBrush)
            m_brush = state.brush();
    }

    void drawRects(const QRectF *list, int count) override
    {
        for (int i = 0; i < count; ++i)
            rects.append({m_transform.mapRect(list[i]), m_brush.color()});
    }
    void drawRects(const QRect *list, int count) override
    {
        for (int i = 0; i < count; ++i)
            rects.append({m_transform.mapRect(QRectF(list[i])), m_brush.color()});
    }
    void drawTextItem(const QPointF &p, const QTextItem &item) override
    {
        texts.append({item.text(), item.font(), m_transform.map(p)});
    }
    void drawPath(const QPainterPath &) override {}
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}

private:
    QTransform m_transform;
    QBrush m_brush;
};

PaintRecorder::PaintRecorder(const QSize &size) : m_engine(new Engine), m_size(size)
{
}

PaintRecorder::~PaintRecorder()
{
    delete m_engine;
}

QVector<PaintRecorder::FilledRect> PaintRecorder::rects() const
{
    return m_engine->rects;
}

QVector<PaintRecorder::TextItem> PaintRecorder::texts() const
{
    return m_engine->texts;
}

QPaintEngine *PaintRecorder::paintEngine() const
{
    return m_engine;
}

int PaintRecorder::metric(PaintDeviceMetric metric) const
{
    switch (metric) {
    case PdmWidth:
        return m_size.width();
    case PdmHeight:
        return m_size.height();
    case PdmWidthMM:
        return m_size.width() * 254 / 960;
    case PdmHeightMM:
        return m_size.height() * 254 / 960;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return 96;
    case PdmDepth:
        return 32;
    case PdmNumColors:
        return 0x7fffffff;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        return int(devicePixelRatioFScale());
    default:
        return QPaintDevice::metric(metric);
    }
}
