// libFuzzer harness for a design's "merge" element: the input is the bytes
// of the element (CSV or SQL source, counters, anything else). What is read
// is written back into a design and read again: after one round it must
// stay the same, the element written must be well-formed, and the counters
// read must hold for a few labels of every kind of advance.
#include "data/mergecounter.h"
#include "data/mergesettings.h"

#include <QCoreApplication>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace
{

QCoreApplication *application = nullptr;
const QString designPath = QStringLiteral("/srv/labels/design.xml");

void silenceMessages(QtMsgType, const QMessageLogContext &, const QString &)
{
}

QByteArray written(const MergeSettings &settings)
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.writeStartDocument();
    MergeSettingsXml::write(xml, settings, designPath);
    xml.writeEndDocument();
    return bytes;
}

MergeSettings read(const QByteArray &bytes, bool *wellFormed = nullptr)
{
    QXmlStreamReader xml(bytes);
    MergeSettings settings;
    if (xml.readNextStartElement())
        settings = MergeSettingsXml::read(xml, designPath);
    while (!xml.atEnd())
        xml.readNext();
    if (wellFormed)
        *wellFormed = !xml.hasError();
    return settings;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qInstallMessageHandler(silenceMessages);
    application = new QCoreApplication(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > 8192)
        return 0;
    const MergeSettings first = read(QByteArray(reinterpret_cast<const char *>(data), int(size)));
    const QByteArray once = written(first);
    bool wellFormed = false;
    const MergeSettings second = read(once, &wellFormed);
    if (!wellFormed)
        abort(); // a design saved could not be opened again
    if (read(written(second)) != second || written(second) != written(read(written(second))))
        abort();
    for (const MergeCounter &counter : second.counters) {
        for (int label = 0; label < 3; ++label)
            counter.valueAt(label, label, label + 1);
    }
    return 0;
}
