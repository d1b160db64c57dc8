// What the canvas shows for a barcode whose content cannot be encoded: a
// hatched box with a short message, never the library's own error text.
#include "items/barcodeitem.h"

#include "barcode/retailcontent.h"
#include "barcode/zintrenderer.h"

#include <algorithm>

#include <QCoreApplication>
#include <QPainter>

void BarcodeItem::paintUnencodable(QPainter *painter, const Zint::QZint &renderer) const
{
    painter->save();
    const QRectF box = m_localRect;
    const QColor ink(200, 0, 0);
    painter->setPen(QPen(ink, 0));
    painter->setBrush(QBrush(ink, Qt::BDiagPattern));
    painter->drawRect(box);
    // Our own reasons are short and translated; the library's texts are
    // neither, so they only reach the checks' lists.
    const QString reason = RetailContent::problem(barcode_type, renderer.text(), padZeros);
    QString message =
        QCoreApplication::translate("BarcodeItem", "The barcode content cannot be encoded");
    if (!reason.isEmpty())
        message += QLatin1Char('\n') + reason;
    QFont font = painter->font();
    font.setPixelSize(int(std::max<qreal>(6, std::min<qreal>(14, box.height() / 3))));
    painter->setFont(font);
    const QRectF textBox = box.adjusted(2, 2, -2, -2);
    painter->fillRect(painter->boundingRect(textBox, Qt::AlignCenter | Qt::TextWordWrap, message),
                      Qt::white);
    painter->drawText(textBox, Qt::AlignCenter | Qt::TextWordWrap, message);
    painter->restore();
}
