#pragma once

#include "items/rendercontext.h"

#include <QByteArray>
#include <QString>

class QFile;
class QGraphicsScene;

// Files in the label language of thermal printers (ZPL II): one ^XA…^XZ
// format per label, written whole or not at all like every other output.
namespace Zpl
{

// Appends `bytes` to `file`, every byte checked (a full disk fails here,
// not silently); false with the reason.
bool append(QFile &file, const QByteArray &bytes, QString *error);

// Writes the label of `scene`, painted in `context`, for a printer of
// `dotsPerInch` to `path`.
bool writeFile(QGraphicsScene *scene, const RenderContext &context, int dotsPerInch,
               const QString &path, QString *error);

} // namespace Zpl
