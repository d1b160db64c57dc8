#include "support/itemxmltesting.h"

#include <QBuffer>
#include <QMetaProperty>
#include <QObject>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace ItemXmlTesting
{

QByteArray writeElement(AbstractShape &item)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QXmlStreamWriter writer(&buffer);
    writer.writeStartDocument();
    writer.writeStartElement(QStringLiteral("canvas"));
    item.writeXml(&writer);
    writer.writeEndElement();
    writer.writeEndDocument();
    return bytes;
}

QString readElement(const QByteArray &bytes, AbstractShape &item)
{
    QXmlStreamReader reader(bytes);
    reader.readNextStartElement();
    reader.readNextStartElement();
    const QString name = reader.name().toString();
    item.readXml(&reader);
    return reader.hasError() ? QString() : name;
}

QStringList ownProperties(const QObject &object)
{
    const QMetaObject *meta = object.metaObject();
    QStringList names;
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i)
        names << QString::fromLatin1(meta->property(i).name());
    return names;
}

} // namespace ItemXmlTesting
