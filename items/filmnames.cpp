#include "items/filmnames.h"

#include "items/barcodeitem.h"

#include <QFileInfo>
#include <QGraphicsScene>

#include <zint.h>

namespace FilmNames
{
namespace
{

const QString itemField = QStringLiteral("${ITEM}");

QString escaped(const QString &literal)
{
    QString text;
    for (const QChar c : literal) {
        if (c == QLatin1Char('$') || c == QLatin1Char(':') || c == QLatin1Char('}') ||
            c == QLatin1Char('\\'))
            text += QLatin1Char('\\');
        text += c;
    }
    return text;
}

} // namespace

QString symbologyTag(int symbology)
{
    char name[32] = {};
    if (ZBarcode_BarcodeName(symbology, name) != 0 || !name[0])
        return QStringLiteral("barcode%1").arg(symbology);
    QString tag = QString::fromLatin1(name).toLower();
    if (tag.startsWith(QLatin1String("barcode_")))
        tag = tag.mid(8);
    // EANX is the library's EAN-8/13 with add-ons; users know it as EAN.
    if (tag.startsWith(QLatin1String("eanx")))
        tag = QLatin1String("ean") + tag.mid(4).remove(QStringLiteral("_chk"));
    tag.replace(QLatin1Char('_'), QLatin1Char('-'));
    return tag;
}

QString itemTag(const BarcodeItem &item)
{
    const QString name = item.objectName().trimmed();
    return name.isEmpty() ? symbologyTag(item.barcode_type) : name;
}

int barcodeCount(QGraphicsScene *scene)
{
    int count = 0;
    if (scene) {
        for (QGraphicsItem *item : scene->items()) {
            if (dynamic_cast<BarcodeItem *>(item))
                ++count;
        }
    }
    return count;
}

QString itemPattern(const QString &pattern, const BarcodeItem &item, bool severalBarcodes)
{
    const QString tag = escaped(itemTag(item));
    if (pattern.contains(itemField)) {
        QString named = pattern;
        return named.replace(itemField, tag);
    }
    return severalBarcodes ? pattern + QLatin1Char('-') + tag : pattern;
}

QString designStem(const BarcodeItem &item, const QString &designPath)
{
    QGraphicsScene *scene = item.scene();
    const QString design = QFileInfo(designPath).completeBaseName();
    if (!scene || design.isEmpty())
        return QString();
    const QString tag = itemTag(item);
    int number = 0;
    int sameTag = 0;
    for (QGraphicsItem *other : scene->items(Qt::DescendingOrder)) {
        const auto *barcode = dynamic_cast<const BarcodeItem *>(other);
        if (!barcode || itemTag(*barcode) != tag)
            continue;
        ++sameTag;
        if (barcode == &item)
            number = sameTag;
    }
    QString stem = design + QLatin1Char('-') + tag;
    if (number > 1)
        stem += QLatin1Char('-') + QString::number(number);
    return stem;
}

} // namespace FilmNames
