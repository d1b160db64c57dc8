// The text half of the label check.
#include "items/labelcheck.h"

#include "items/graphicstextitem.h"
#include "items/rendercontext.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QImage>

namespace LabelCheck
{

QString textOverflow(const GraphicsTextItem *text, const MergeRecord *record)
{
    const QString content = mergedWith(record, text->getValue());
    if (content.isEmpty())
        return QString();
    // Measured at the logical resolution every output paints text at (see
    // LabelRenderer::canvasDotsPerInch).
    static const QImage probe(1, 1, QImage::Format_RGB32);
    const QFontMetricsF metrics(text->getFont(), &probe);
    const QRectF box = text->boundingRect();
    const QSizeF needed = metrics.boundingRect(box, Qt::AlignCenter, content).size();
    // Half a unit of slack: glyph extents are rounded.
    if (needed.width() <= box.width() + 0.5 && needed.height() <= box.height() + 0.5)
        return QString();
    constexpr double mmPerUnit = 25.4 / 72.0;
    return QCoreApplication::translate("MergeCheck",
                                       "text does not fit its box: it needs %1 × %2 mm, the "
                                       "box is %3 × %4 mm")
        .arg(needed.width() * mmPerUnit, 0, 'f', 1)
        .arg(needed.height() * mmPerUnit, 0, 'f', 1)
        .arg(box.width() * mmPerUnit, 0, 'f', 1)
        .arg(box.height() * mmPerUnit, 0, 'f', 1);
}

} // namespace LabelCheck
