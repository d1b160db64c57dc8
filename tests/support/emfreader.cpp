#include "support/emfreader.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QPainter>
#include <QPolygonF>
#include <QtEndian>

#include <cstring>

namespace EmfReader
{

namespace
{

enum : quint32 {
    Header = 1,
    Polygon = 3,
    SetWindowExtEx = 9,
    SetWindowOrgEx = 10,
    SetViewportExtEx = 11,
    SetViewportOrgEx = 12,
    Eof = 14,
    SetMapMode = 17,
    SetBkMode = 18,
    SetTextAlign = 22,
    SetTextColor = 24,
    SelectObject = 37,
    CreatePen = 38,
    CreateBrushIndirect = 39,
    DeleteObject = 40,
    Ellipse = 42,
    Rectangle = 43,
    ExtCreateFontIndirectW = 82,
    ExtTextOutW = 84,
};

struct Object {
    enum Kind { Brush, Pen, Font } kind;
    QColor colour;
    double width = 0;  // pen, logical units
    double height = 0; // font, logical units
    int weight = 400;
    QString face;
};

class Player
{
public:
    Player(const QByteArray &emf, double pixelsPerPoint) : m_data(emf), m_scale(pixelsPerPoint) {}

    Rendered play()
    {
        if (!readHeader(m_result) || !playRecords()) {
            m_result.ok = false;
            m_result.error = m_error;
            m_result.image = QImage();
            return m_result;
        }
        m_painter.end();
        m_result.ok = true;
        m_result.image = m_image;
        return m_result;
    }

private:
    bool fail(const QString &error)
    {
        if (m_error.isEmpty())
            m_error = error;
        return false;
    }

    bool has(int offset, int bytes) const
    {
        return offset >= 0 && bytes >= 0 && offset <= m_data.size() - bytes;
    }
    qint32 i32(int offset) const { return qFromLittleEndian<qint32>(m_data.constData() + offset); }
    quint32 u32(int offset) const
    {
        return qFromLittleEndian<quint32>(m_data.constData() + offset);
    }
    QColor colourAt(int offset) const
    {
        const quint32 ref = u32(offset);
        return QColor(int(ref & 0xff), int((ref >> 8) & 0xff), int((ref >> 16) & 0xff));
    }

    bool readHeader(Rendered &result)
    {
        if (!has(0, 108) || u32(0) != Header)
            return fail(QStringLiteral("no header record"));
        m_headerSize = int(u32(4));
        if (m_headerSize < 108 || m_headerSize % 4 || !has(0, m_headerSize))
            return fail(QStringLiteral("bad header size"));
        if (u32(40) != 0x464D4520)
            return fail(QStringLiteral("bad signature"));
        if (u32(48) != quint32(m_data.size()))
            return fail(
                QStringLiteral("file size %1 in header, %2 read").arg(u32(48)).arg(m_data.size()));
        m_records = u32(52);
        m_handles = qFromLittleEndian<quint16>(m_data.constData() + 56);
        m_bounds = QRect(QPoint(i32(8), i32(12)), QPoint(i32(16), i32(20)));
        const qint32 devicePixels = i32(72);
        const qint32 deviceMillimetres = i32(80);
        if (devicePixels <= 0 || deviceMillimetres <= 0 || m_bounds.width() <= 0 ||
            m_bounds.height() <= 0 || m_bounds.width() > 100000000)
            return fail(QStringLiteral("bad bounds or reference device"));
        m_devicePerPoint = double(devicePixels) / (double(deviceMillimetres) / 25.4 * 72.0);
        result.widthPoints = m_bounds.width() / m_devicePerPoint;
        result.heightPoints = m_bounds.height() / m_devicePerPoint;
        const QSize size(qMax(1, qRound(result.widthPoints * m_scale)),
                         qMax(1, qRound(result.heightPoints * m_scale)));
        if (qint64(size.width()) * size.height() > 16 * 1024 * 1024)
            return fail(QStringLiteral("picture too large to rasterise"));
        m_image = QImage(size, QImage::Format_RGB32);
        m_image.fill(Qt::white);
        m_painter.begin(&m_image);
        m_painter.setRenderHint(QPainter::Antialiasing);
        m_painter.setPen(Qt::NoPen);
        m_painter.setBrush(Qt::white);
        return true;
    }

    QPointF toImage(double x, double y) const { return toPoints(x, y) * m_scale; }

    QPointF toPoints(double x, double y) const
    {
        double dx = x, dy = y;
        if (m_mapMode == 8 || m_mapMode == 7) {
            dx = (x - m_windowOrg.x()) * m_viewportExt.width() / m_windowExt.width() +
                 m_viewportOrg.x();
            dy = (y - m_windowOrg.y()) * m_viewportExt.height() / m_windowExt.height() +
                 m_viewportOrg.y();
        }
        const double factor = 1.0 / m_devicePerPoint;
        return QPointF((dx - m_bounds.left()) * factor, (dy - m_bounds.top()) * factor);
    }
    double lengthToImage(double logical) const
    {
        const double perLogical = (m_mapMode == 8 || m_mapMode == 7)
                                      ? double(m_viewportExt.width()) / m_windowExt.width()
                                      : 1.0;
        return logical * perLogical * m_scale / m_devicePerPoint;
    }

    bool playRecords()
    {
        int offset = m_headerSize;
        quint32 count = 1;
        bool ended = false;
        while (offset < m_data.size()) {
            if (ended)
                return fail(QStringLiteral("data after the end-of-file record"));
            if (!has(offset, 8))
                return fail(QStringLiteral("truncated record at %1").arg(offset));
            const quint32 type = u32(offset);
            const quint32 size = u32(offset + 4);
            if (size < 8 || size % 4 || !has(offset, int(size)))
                return fail(QStringLiteral("bad size %1 of record %2").arg(size).arg(type));
            if (!playRecord(type, offset, int(size)))
                return false;
            ended = type == Eof;
            offset += int(size);
            ++count;
        }
        if (!ended)
            return fail(QStringLiteral("no end-of-file record"));
        if (count != m_records)
            return fail(QStringLiteral("%1 records, header says %2").arg(count).arg(m_records));
        return true;
    }

    bool need(int size, int bytes, quint32 type)
    {
        return size >= bytes || fail(QStringLiteral("record %1 too short").arg(type));
    }

    bool checkHandle(quint32 handle)
    {
        return (handle > 0 && handle < m_handles) ||
               fail(QStringLiteral("handle %1 outside the table of %2").arg(handle).arg(m_handles));
    }

    bool playRecord(quint32 type, int at, int size)
    {
        const int p = at + 8;
        switch (type) {
        case SetMapMode:
            return need(size, 12, type) && (m_mapMode = u32(p), true);
        case SetWindowExtEx:
        case SetViewportExtEx: {
            if (!need(size, 16, type))
                return false;
            const QSize extent(i32(p), i32(p + 4));
            if (extent.width() == 0 || extent.height() == 0)
                return fail(QStringLiteral("zero extent"));
            (type == SetWindowExtEx ? m_windowExt : m_viewportExt) = extent;
            return true;
        }
        case SetWindowOrgEx:
        case SetViewportOrgEx:
            if (!need(size, 16, type))
                return false;
            (type == SetWindowOrgEx ? m_windowOrg : m_viewportOrg) = QPoint(i32(p), i32(p + 4));
            return true;
        case SetBkMode:
        case SetTextAlign:
            if (!need(size, 12, type))
                return false;
            if (type == SetTextAlign)
                m_textAlign = u32(p);
            return true;
        case SetTextColor:
            return need(size, 12, type) && (m_textColour = colourAt(p), true);
        case CreateBrushIndirect:
            if (!need(size, 24, type) || !checkHandle(u32(p)))
                return false;
            if (u32(p + 4) != 0)
                return fail(QStringLiteral("brush style %1 not in the subset").arg(u32(p + 4)));
            m_objects.insert(u32(p), Object{Object::Brush, colourAt(p + 8)});
            return true;
        case CreatePen: {
            if (!need(size, 28, type) || !checkHandle(u32(p)))
                return false;
            Object pen{Object::Pen, colourAt(p + 16)};
            pen.width = i32(p + 8);
            m_objects.insert(u32(p), pen);
            return true;
        }
        case ExtCreateFontIndirectW:
            return createFont(p, size);
        case SelectObject:
            return need(size, 12, type) && select(u32(p));
        case DeleteObject:
            if (!need(size, 12, type) || !checkHandle(u32(p)))
                return false;
            if (!m_objects.remove(u32(p)))
                return fail(QStringLiteral("deleting an empty handle"));
            return true;
        case Rectangle:
        case Ellipse:
            return need(size, 24, type) && drawBox(type, p);
        case Polygon:
            return drawPolygon(p, size);
        case ExtTextOutW:
            return drawText(at, size);
        case Eof:
            return need(size, 20, type);
        default:
            return fail(QStringLiteral("record type %1 not in the subset").arg(type));
        }
    }

    bool createFont(int p, int size)
    {
        if (!need(size, 104, ExtCreateFontIndirectW) || !checkHandle(u32(p)))
            return false;
        Object font{Object::Font, QColor()};
        font.height = qAbs(i32(p + 4));
        font.weight = i32(p + 20);
        const int faceAt = p + 32;
        for (int i = 0; i < 32; ++i) {
            const ushort c = qFromLittleEndian<quint16>(m_data.constData() + faceAt + 2 * i);
            if (!c)
                break;
            font.face.append(QChar(c));
        }
        m_objects.insert(u32(p), font);
        return true;
    }

    bool select(quint32 object)
    {
        switch (object) {
        case 0x80000005: // null brush
            m_painter.setBrush(Qt::NoBrush);
            return true;
        case 0x80000008: // null pen
            m_painter.setPen(Qt::NoPen);
            return true;
        default:
            break;
        }
        if (!checkHandle(object))
            return false;
        const auto found = m_objects.constFind(object);
        if (found == m_objects.constEnd())
            return fail(QStringLiteral("selecting an empty handle"));
        switch (found->kind) {
        case Object::Brush:
            m_painter.setBrush(found->colour);
            break;
        case Object::Pen:
            m_painter.setPen(QPen(found->colour, lengthToImage(found->width)));
            break;
        case Object::Font:
            m_font = *found;
            break;
        }
        return true;
    }

    bool drawBox(quint32 type, int p)
    {
        const QRectF points(toPoints(i32(p), i32(p + 4)), toPoints(i32(p + 8), i32(p + 12)));
        const QRectF box(points.topLeft() * m_scale, points.bottomRight() * m_scale);
        if (type == Rectangle)
            m_painter.drawRect(box);
        else
            m_painter.drawEllipse(box);
        record(type == Rectangle ? 'R' : 'E', points);
        return true;
    }

    bool drawPolygon(int p, int size)
    {
        if (!need(size, 28, Polygon))
            return false;
        const quint32 count = u32(p + 16);
        if (count > quint32((size - 28) / 8))
            return fail(QStringLiteral("polygon points beyond its record"));
        QPolygonF polygon;
        for (quint32 i = 0; i < count; ++i) {
            const int at = p + 20 + int(i) * 8;
            polygon << toPoints(i32(at), i32(at + 4));
        }
        record('P', polygon.boundingRect());
        for (QPointF &point : polygon)
            point *= m_scale;
        m_painter.drawPolygon(polygon);
        return true;
    }

    void record(char kind, const QRectF &points)
    {
        const QColor colour = m_painter.brush().style() != Qt::NoBrush ? m_painter.brush().color()
                                                                       : m_painter.pen().color();
        m_result.shapes.append({kind, points, colour});
    }

    bool drawText(int at, int size)
    {
        if (!need(size, 76, ExtTextOutW))
            return false;
        const quint32 count = u32(at + 44);
        const quint32 stringAt = u32(at + 48);
        if (count > 4096 || stringAt < 76 || stringAt + count * 2 > quint32(size))
            return fail(QStringLiteral("text beyond its record"));
        QString text;
        for (quint32 i = 0; i < count; ++i)
            text.append(
                QChar(qFromLittleEndian<quint16>(m_data.constData() + at + stringAt + 2 * i)));
        QFont font(m_font.face);
        font.setPixelSize(qMax(1, qRound(lengthToImage(m_font.height))));
        font.setBold(m_font.weight >= 600);
        m_painter.save();
        m_painter.setFont(font);
        m_painter.setPen(m_textColour);
        const QPointF anchor = toImage(i32(at + 36), i32(at + 40));
        const double width = QFontMetricsF(font).horizontalAdvance(text);
        const int horizontal = int(m_textAlign & 6);
        const double x = horizontal == 6   ? anchor.x() - width / 2
                         : horizontal == 2 ? anchor.x() - width
                                           : anchor.x();
        m_painter.drawText(QPointF(x, anchor.y()), text);
        m_painter.restore();
        m_result.texts.append(text);
        m_result.fonts.append(m_font.face +
                              (m_font.weight >= 600 ? QStringLiteral(" bold") : QString()));
        return true;
    }

    const QByteArray &m_data;
    double m_scale;
    QString m_error;
    int m_headerSize = 0;
    quint32 m_records = 0;
    quint32 m_handles = 0;
    QRect m_bounds;
    double m_devicePerPoint = 1;
    quint32 m_mapMode = 1;
    QSize m_windowExt{1, 1};
    QSize m_viewportExt{1, 1};
    QPoint m_windowOrg;
    QPoint m_viewportOrg;
    quint32 m_textAlign = 0;
    QColor m_textColour = Qt::black;
    QHash<quint32, Object> m_objects;
    Object m_font{Object::Font, QColor()};
    QImage m_image;
    QPainter m_painter;
    Rendered m_result;
};

} // namespace

Rendered render(const QByteArray &emf, double pixelsPerPoint)
{
    return Player(emf, pixelsPerPoint).play();
}

} // namespace EmfReader
