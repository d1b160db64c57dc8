#include "items/barcodeitem.h"

#include "barcode/vectorscale.h"
#include "barcode/zintrenderer.h"
#include "items/barcodefilmoptions.h"
#include "items/labelmerge.h"
#include "items/rendercontext.h"
#include "items/selectionframe.h"

#include <QImage>
#include <QPainter>
#include <QStyleOptionGraphicsItem>

#include <cmath>

BarcodeItem::BarcodeItem(const QRect &rect, bool rounded, QGraphicsItem *parent)
    : RectLikeItem(rect, rounded, parent)
{
}

BarcodeItem::~BarcodeItem() = default;

void BarcodeItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    Q_UNUSED(widget)
    painter->setPen(pen);
    painter->setBrush(brush);
    paintStretchOrigin(painter);

    Zint::QZint &renderer = paintRenderer();
    const RenderContext &context = renderContextFor(this, painter);
    const bool canvas = paintsCanvas(this, painter);
    pushSettings(renderer, BarcodeOutput::Paint, context.record);
    renderer.setKeepPlot(canvas);
    if (renderer.encode()) {
        renderer.render(*painter, symbolTarget(renderer), context.dotGrid());
        if (canvas && !fitToBox && symbolTarget(renderer) != m_localRect)
            followSymbolLater();
    } else if (canvas) {
        // Outputs draw nothing for a symbol that cannot be encoded; they
        // are refused before they get here.
        paintUnencodable(painter, renderer);
    }
    // Dialogs and the design preview show the size of the last paint.
    vectorWidth = renderer.vectorWidth();
    vectorHeight = renderer.vectorHeight();

    if (option->state & QStyle::State_Selected)
        paintSelectionFrame(this, painter, option);
}

bool BarcodeItem::writeFilmFile(const QString &path, QString *error)
{
    return writeFilmFile(recordShownFor(this), path, error);
}

bool BarcodeItem::writeFilmFile(const MergeRecord *record, const QString &path, QString *error)
{
    Zint::QZint renderer;
    pushSettings(renderer, BarcodeOutput::Film, record);
    const bool written = renderer.saveToFile(path);
    if (!written && error)
        *error = renderer.userError();
    return written;
}

bool BarcodeItem::writePreviewFilm(const QString &path, qint64 maxPixels, QString *error)
{
    Zint::QZint renderer;
    pushSettings(renderer, BarcodeOutput::Film, recordShownFor(this));
    if (renderer.encode()) {
        // Painting's vector units are the film's pixels times the module
        // factor, both two per module at scale 1.
        const double pixels = double(renderer.vectorWidth()) * renderer.vectorHeight() /
                              (double(kFilmModuleFactor) * kFilmModuleFactor);
        if (pixels > double(maxPixels))
            renderer.setScale(float(renderer.scale() * std::sqrt(double(maxPixels) / pixels)));
    }
    const bool written = renderer.saveToFile(path);
    if (!written && error)
        *error = renderer.userError();
    return written;
}

bool BarcodeItem::filmBytes(const MergeRecord *record, Zint::FilmFormat format, QByteArray *bytes,
                            QString *error) const
{
    Zint::QZint renderer;
    pushSettings(renderer, BarcodeOutput::Film, record);
    const bool made = renderer.filmBytes(format, bytes);
    if (!made && error)
        *error = renderer.userError();
    return made;
}

QByteArray BarcodeItem::filmKey() const
{
    Zint::QZint renderer;
    pushSettings(renderer, BarcodeOutput::Film, recordShownFor(this));
    return renderer.filmKey();
}

void BarcodeItem::pushSettings(Zint::QZint &renderer, BarcodeOutput output,
                               const MergeRecord *record) const
{
    pushBarcodeSettings(renderer, static_cast<const BarcodeSettings &>(*this), barcodeKind(),
                        output);
    // The content encoded is the one merged with the record, so the
    // renderer's encode cache and the film key follow the record.
    renderer.setText(mergedWith(record, value));
    renderer.setPrimary(mergedWith(record, primary));
    pushFilmOptions(renderer, *this, output == BarcodeOutput::Film ? m_filmDeviceDpi : 0);
    renderer.setBarHeight(barHeight);
    renderer.setPadZeros(padZeros);
}

BarcodeSettings BarcodeItem::mergedSettings() const
{
    return mergedSettings(recordShownFor(this));
}

BarcodeSettings BarcodeItem::mergedSettings(const MergeRecord *record) const
{
    BarcodeSettings merged = *this;
    merged.value = mergedWith(record, value);
    merged.primary = mergedWith(record, primary);
    return merged;
}

QString BarcodeItem::effectiveValue() const
{
    return effectiveValue(recordShownFor(this));
}

QString BarcodeItem::effectiveValue(const MergeRecord *record) const
{
    return mergedWith(record, value);
}

QString BarcodeItem::encodeError() const
{
    return encodeError(recordShownFor(this));
}

QString BarcodeItem::encodeError(const MergeRecord *record) const
{
    // The item's own renderer: the encoding its paint keeps answers when
    // the content is the one painted.
    Zint::QZint &renderer = paintRenderer();
    pushSettings(renderer, BarcodeOutput::Paint, record);
    // Whether it encodes is all that is wanted: neither the text painting
    // lays out nor the vector description, for every record a check walks.
    return renderer.check() ? QString() : renderer.userError();
}

QGraphicsItem *BarcodeItem::cloneItem() const
{
    // Content, colours, font and every option travel with the copy.
    BarcodeItem *copy = createSameKind(m_localRect.toRect(), rounded);
    copyRectLikeTo(copy);
    copy->commitGeometry();
    return copy;
}

bool BarcodeItem::writeXml(QXmlStreamWriter *xml)
{
    if (writeRectLikeStart(xml, elementName())) {
        xml->writeAttribute(QStringLiteral("barcode_type"), QString::number(barcode_type));
        xml->writeAttribute(QStringLiteral("value"), value);
        xml->writeAttribute(QStringLiteral("t_brush"), DesignFormat::color(Tbrush.color()));
        xml->writeAttribute(QStringLiteral("k_brush"), DesignFormat::color(Kbrush.color()));
    }
    writeRectLikeEnd(xml, ItemAttributes::Barcode);
    return true;
}

bool BarcodeItem::readXml(QXmlStreamReader *xml)
{
    if (readRectLikeStart(xml, elementName())) {
        const QXmlStreamAttributes attrs = xml->attributes();
        barcode_type = DesignFormat::readInt(attrs, QStringLiteral("barcode_type"));
        value = DesignFormat::readString(attrs, QStringLiteral("value"));
        if (barcodeKind() != BarcodeItemKind::Twod) {
            font.setFamily(QStringLiteral("OCRB"));
            font.setPixelSize(19);
        }
        shapeKind = contentKind();
        Tbrush.setColor(DesignFormat::readColor(attrs, QStringLiteral("t_brush")));
        Kbrush.setColor(DesignFormat::readColor(attrs, QStringLiteral("k_brush")));
    }
    readRectLikeEnd(xml, ItemAttributes::Barcode);
    return true;
}
