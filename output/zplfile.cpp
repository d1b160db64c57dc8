/*
 * Writes a label as a ZPL file: writeFile renders the label into an in-memory Writer and hands its
 * bytes to AtomicWrite::writeBytes in one call. append writes bytes to an already open file and
 * checks their count.
 */
#include "output/zplfile.h"

#include "base/atomicwrite.h"
#include "output/zpllabel.h"
#include "output/zplwriter.h"

#include <QCoreApplication>
#include <QFile>

namespace Zpl
{

bool append(QFile &file, const QByteArray &bytes, QString *error)
{
    if (file.write(bytes) == bytes.size())
        return true;
    *error = file.errorString();
    // An empty errorString is replaced by a reason of its own, so a false return always carries
    // text.
    if (error->isEmpty())
        *error = QCoreApplication::translate("Zpl", "the file takes no more data");
    return false;
}

bool writeFile(QGraphicsScene *scene, const RenderContext &context, int dotsPerInch,
               const QString &path, QString *error)
{
    Writer writer;
    writeLabel(scene, context, dotsPerInch, writer);
    return AtomicWrite::writeBytes(path, writer.bytes(), error);
}

} // namespace Zpl
