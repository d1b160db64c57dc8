#pragma once

#include "items/abstractshapetype.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

class QObject;

// Round trips of one item's design-file element, outside any scene.
namespace ItemXmlTesting
{

// The item's element written inside a "canvas" element, as a document.
QByteArray writeElement(AbstractShape &item);

// Reads the first item element of a written canvas into item; returns the
// element's name, or an empty string when the XML was broken.
QString readElement(const QByteArray &bytes, AbstractShape &item);

// Names of the properties the object's own class declares (not inherited).
QStringList ownProperties(const QObject &object);

} // namespace ItemXmlTesting
