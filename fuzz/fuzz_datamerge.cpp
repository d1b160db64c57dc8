// libFuzzer harness for data merge: the input is a template, a NUL byte and
// the bytes of a CSV file. The file is read with options taken from the
// first byte, and the template is merged with every record (and parsed
// alone, as a content typed in an item would be).
#include "data/csvsource.h"
#include "data/mergetemplate.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstddef>
#include <cstdint>

#include <unistd.h>

namespace
{

QCoreApplication *application = nullptr;
QString csvPath;

void silenceMessages(QtMsgType, const QMessageLogContext &, const QString &)
{
}

CsvOptions optionsFrom(uint8_t selector)
{
    CsvOptions options;
    const char delimiters[] = {0, ',', ';', '\t'};
    options.delimiter = delimiters[selector & 3];
    options.headerRow = selector & 4;
    const CsvOptions::Encoding encodings[] = {
        CsvOptions::Encoding::Auto, CsvOptions::Encoding::Utf8, CsvOptions::Encoding::Gb18030};
    options.encoding = encodings[(selector >> 3) % 3];
    return options;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qInstallMessageHandler(silenceMessages);
    application = new QCoreApplication(*argc, *argv);
    csvPath = QDir::temp().filePath(QStringLiteral("fuzz-datamerge-%1.csv").arg(getpid()));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const CsvOptions options = optionsFrom(data[0]);
    const QByteArray rest(reinterpret_cast<const char *>(data + 1), int(size - 1));
    const int split = rest.indexOf('\0');
    const QString text = QString::fromUtf8(split < 0 ? rest : rest.left(split));
    const QByteArray csv = split < 0 ? QByteArray() : rest.mid(split + 1);

    const MergeTemplate parsed = MergeTemplate::parse(text);
    QStringList problems;
    MergeRecord record;
    record.copies = 2;
    record.counters.append(
        MergeCounter{QStringLiteral("n"), 1, 7, 5, "<", ">", MergeCounter::Advance::PerLabel});
    parsed.resolve(record, &problems);

    QFile file(csvPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(csv) != csv.size())
        abort();
    file.close();
    CsvSource source;
    DataError error;
    if (source.open(csvPath, options, &error)) {
        record.fields.reset(new MergeFields(source.fieldNames()));
        for (int i = 0; i < source.recordCount() && i < 64; ++i) {
            if (!source.record(i, &record.values, &error))
                abort(); // the index said the record is there
            if (record.values.size() != source.fieldNames().size())
                abort();
            record.recordIndex = i;
            parsed.resolve(record, &problems);
        }
    } else if (error.message.isEmpty()) {
        abort(); // a failure must say why
    }
    return 0;
}
