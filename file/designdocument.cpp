#include "file/designdocument.h"

#include "base/atomicwrite.h"
#include "file/designformat.h"
#include "file/designlimits.h"
#include "file/designpaths.h"
#include "stock/labelstock.h"

#include <QBuffer>
#include <QIODevice>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <array>

namespace DesignDocument
{
const char *const docType = "<!DOCTYPE Marquetta2022>";
const char *const canvasElement = "canvas";
} // namespace DesignDocument

namespace
{

struct ElementName {
    DesignElement element;
    const char *name;
};

const std::array<ElementName, 13> elementNames = {{
    {DesignElement::Rect, "rect"},
    {DesignElement::RoundRect, "roundrect"},
    {DesignElement::Ellipse, "ellipse"},
    {DesignElement::Text, "text"},
    {DesignElement::Img, "img"},
    {DesignElement::Oned, "oned"},
    {DesignElement::Twod, "twod"},
    {DesignElement::Jp, "jp"},
    {DesignElement::Polygon, "polygon"},
    {DesignElement::Bezier, "bezier"},
    {DesignElement::Polyline, "polyline"},
    {DesignElement::Line, "line"},
    {DesignElement::Group, "group"},
}};

} // namespace

DesignElement designElementFromName(const QStringRef &name)
{
    for (const ElementName &entry : elementNames) {
        if (name == QLatin1String(entry.name))
            return entry.element;
    }
    return DesignElement::Unknown;
}

QString designElementName(DesignElement element)
{
    for (const ElementName &entry : elementNames) {
        if (entry.element == element)
            return QString::fromLatin1(entry.name);
    }
    return QString();
}

void writeDesignDocument(QIODevice *device, const QSizeF &canvasSize,
                         const DesignItemsWriter &writeItems, const LabelStock *stock)
{
    const DesignPaths::Scope paths(device);
    QXmlStreamWriter xml(device);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeDTD(QString::fromLatin1(DesignDocument::docType));
    xml.writeStartElement(QString::fromLatin1(DesignDocument::canvasElement));
    const QSizeF size =
        stock ? QSizeF(qRound(canvasSize.width()), qRound(canvasSize.height())) : canvasSize;
    xml.writeAttribute(QStringLiteral("width"), DesignFormat::real(size.width()));
    xml.writeAttribute(QStringLiteral("height"), DesignFormat::real(size.height()));
    if (stock) {
        xml.writeEmptyElement(QStringLiteral("stock"));
        for (const auto &attribute : stock->attributes())
            xml.writeAttribute(attribute.first, attribute.second);
    }
    if (writeItems)
        writeItems(xml);
    xml.writeEndElement();
    xml.writeEndDocument();
}

bool saveDesignFile(const QString &path, const QSizeF &canvasSize,
                    const DesignItemsWriter &writeItems, QString *errorString,
                    const LabelStock *stock)
{
    // The whole document is built in memory first; the file is then
    // replaced in one checked write.
    const DesignPaths::Scope paths(path);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly | QIODevice::Text);
    writeDesignDocument(&buffer, canvasSize, writeItems, stock);
    return AtomicWrite::writeBytes(path, buffer.data(), errorString);
}

DesignSink::~DesignSink() = default;

void DesignSink::beginGroupElement(const QXmlStreamAttributes &attributes)
{
    beginGroup(DesignFormat::readReal(attributes, QStringLiteral("rotate")));
}

void DesignSink::setStock(const LabelStock &)
{
}

bool DesignSink::readCanvasExtra(QXmlStreamReader &)
{
    return false;
}

bool DesignReader::read(QIODevice *device)
{
    const DesignPaths::Scope paths(device);
    QXmlStreamReader xml(device);
    return read(xml);
}

bool DesignReader::read(QXmlStreamReader &xml)
{
    if (xml.readNextStartElement() && xml.name() == QLatin1String(DesignDocument::canvasElement)) {
        const QXmlStreamAttributes attributes = xml.attributes();
        const auto side = [&attributes](const char *name) {
            const int value = DesignFormat::readInt(attributes, QString::fromLatin1(name));
            return std::min(std::max(value, 0), DesignLimits::maxCanvasSide);
        };
        m_sink.setCanvasSize(side("width"), side("height"));
        const StockOutcome outcome = readStock(xml);
        if (outcome != StockOutcome::CanvasEnded)
            readItemsFrom(xml, outcome == StockOutcome::OnFirstItem);
    }
    m_errorString = xml.errorString();
    m_errorLine = xml.hasError() ? xml.lineNumber() : 0;
    m_errorColumn = xml.hasError() ? xml.columnNumber() : 0;
    return !xml.hasError();
}

namespace
{

// Stops the reader when the element it stands on holds an attribute value
// beyond the limit; true when it did.
bool refuseLongAttribute(QXmlStreamReader &xml)
{
    const QXmlStreamAttributes attributes = xml.attributes();
    for (const QXmlStreamAttribute &attribute : attributes) {
        if (attribute.value().size() > DesignLimits::maxAttributeLength) {
            xml.raiseError(QStringLiteral("Element \"%1\" at line %2: attribute \"%3\" is longer "
                                          "than %4 characters")
                               .arg(xml.name().toString())
                               .arg(xml.lineNumber())
                               .arg(attribute.name().toString())
                               .arg(DesignLimits::maxAttributeLength));
            return true;
        }
    }
    return false;
}

} // namespace

DesignReader::StockOutcome DesignReader::readStock(QXmlStreamReader &xml)
{
    // Look at the first child without taking it, so the items' reader still
    // sees it when it is not a stock.
    QXmlStreamReader::TokenType token = xml.readNext();
    while (!xml.atEnd() && token != QXmlStreamReader::StartElement &&
           token != QXmlStreamReader::EndElement)
        token = xml.readNext();
    if (token != QXmlStreamReader::StartElement)
        return StockOutcome::CanvasEnded; // an empty canvas, or an error
    if (xml.name() != QLatin1String("stock"))
        return StockOutcome::OnFirstItem;
    const QXmlStreamAttributes attributes = xml.attributes();
    // A stock that makes no sense is ignored: the label keeps the canvas
    // size, as a reader without stocks would.
    if (const std::optional<LabelStock> stock = LabelStock::fromAttributes(
            [&attributes](const QString &name) { return attributes.value(name).toString(); }))
        m_sink.setStock(*stock);
    xml.skipCurrentElement();
    return StockOutcome::Read;
}

void DesignReader::readItems(QXmlStreamReader &xml)
{
    readItemsFrom(xml, false);
}

void DesignReader::readItemsFrom(QXmlStreamReader &xml, bool onFirstItem)
{
    // Groups nest through a counter rather than recursion, so that a file of
    // deeply nested groups cannot exhaust the stack.
    int openGroups = 0;
    int itemCount = 0;
    for (;;) {
        const bool onStart = onFirstItem || xml.readNextStartElement();
        onFirstItem = false;
        if (onStart) {
            const DesignElement element = designElementFromName(xml.name());
            if (element != DesignElement::Unknown && refuseLongAttribute(xml))
                continue;
            if (element != DesignElement::Unknown && ++itemCount > DesignLimits::maxItems) {
                xml.raiseError(QStringLiteral("Element \"%1\" at line %2: the design holds more "
                                              "than %3 items")
                                   .arg(xml.name().toString())
                                   .arg(xml.lineNumber())
                                   .arg(DesignLimits::maxItems));
                continue;
            }
            if (element == DesignElement::Group) {
                if (openGroups == maxGroupDepth) {
                    xml.raiseError(QStringLiteral("Groups are nested more than %1 levels deep")
                                       .arg(maxGroupDepth));
                    continue;
                }
                m_sink.beginGroupElement(xml.attributes());
                ++openGroups;
            } else if (element == DesignElement::Unknown) {
                if (openGroups > 0 || !m_sink.readCanvasExtra(xml))
                    xml.skipCurrentElement();
            } else {
                m_sink.readItem(element, xml);
            }
            continue;
        }
        // The end of the current container, of the document, or an error.
        if (openGroups == 0)
            return;
        m_sink.endGroup();
        --openGroups;
        if (xml.hasError() || xml.atEnd()) {
            while (openGroups-- > 0)
                m_sink.endGroup();
            return;
        }
    }
}
