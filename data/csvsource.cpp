#include "data/csvsource.h"

#include "data/encodingcheck.h"
#include "data/regularfile.h"

#include <QTextCodec>

#include <csv.h>

#include <algorithm>
#include <cstring>
#include <unistd.h>

namespace
{

const qint64 chunkSize = 64 * 1024;
// A line kept for locating an undecodable byte is cut here; the column of a
// fault further along is then counted from the cut.
const int maxKeptLine = 1 << 20;

bool isLineBreak(char c)
{
    return c == '\n' || c == '\r';
}

EncodingCheck::Kind checkKind(CsvOptions::Encoding encoding)
{
    return encoding == CsvOptions::Encoding::Gb18030 ? EncodingCheck::Kind::Gb18030
                                                     : EncodingCheck::Kind::Utf8;
}

// The column (1-based, in characters) of the first character of `line` that
// does not decode.
qint64 firstUndecodableColumn(CsvOptions::Encoding encoding, const QByteArray &line)
{
    const int bad = EncodingCheck::firstBadCharacter(checkKind(encoding), line);
    return csvCodec(encoding)->toUnicode(line.left(std::max(bad, 0))).size() + 1;
}

// Where in `bytes` a quoted field opens and does not close; -1 when none.
qint64 unclosedQuoteAt(const QByteArray &bytes, char delimiter)
{
    qint64 openedAt = -1;
    bool fieldStart = true;
    for (int i = 0; i < bytes.size(); ++i) {
        const char c = bytes.at(i);
        if (openedAt >= 0) {
            if (c == '"') {
                if (i + 1 < bytes.size() && bytes.at(i + 1) == '"')
                    ++i;
                else
                    openedAt = -1;
            }
            continue;
        }
        if (c == '"' && fieldStart)
            openedAt = i;
        fieldStart = c == delimiter || isLineBreak(c);
    }
    return openedAt;
}

struct RowCollector {
    QList<QByteArray> fields;
    QList<QByteArray> firstRow;
    int rows = 0;
    int widestRow = 0;
    bool keepFirstRow = false;
    bool keepFields = false;
};

void onField(void *data, size_t length, void *collector)
{
    auto *rows = static_cast<RowCollector *>(collector);
    if (rows->keepFields || (rows->keepFirstRow && rows->rows == 0))
        rows->fields.append(QByteArray(static_cast<const char *>(data), int(length)));
    else
        rows->fields.append(QByteArray());
}

void onRow(int, void *collector)
{
    auto *rows = static_cast<RowCollector *>(collector);
    if (rows->rows == 0 && rows->keepFirstRow)
        rows->firstRow = rows->fields;
    rows->widestRow = std::max(rows->widestRow, int(rows->fields.size()));
    if (!rows->keepFields)
        rows->fields.clear();
    ++rows->rows;
}

// libcsv parser state with the delimiter set, freed on every way out.
class Parser
{
public:
    explicit Parser(char delimiter)
    {
        csv_init(&m_parser, 0);
        csv_set_delim(&m_parser, static_cast<unsigned char>(delimiter));
    }
    ~Parser() { csv_free(&m_parser); }
    Parser(const Parser &) = delete;
    Parser &operator=(const Parser &) = delete;

    bool parse(const char *data, size_t length, RowCollector *rows)
    {
        return csv_parse(&m_parser, data, length, onField, onRow, rows) == length;
    }
    // False when the bytes end inside a quoted field; libcsv itself only
    // says so in its strict mode, which also rejects stray quotes that
    // spreadsheet programs write and read without complaint.
    bool finish(RowCollector *rows)
    {
        const bool insideQuotes = m_parser.pstate == fieldBegun && m_parser.quoted;
        return csv_fini(&m_parser, onField, onRow, rows) == 0 && !insideQuotes;
    }
    QString errorText() { return QString::fromLatin1(csv_strerror(csv_error(&m_parser))); }

private:
    static constexpr int fieldBegun = 2; // libcsv's parser state inside a field
    csv_parser m_parser{};
};

} // namespace

QString generatedFieldName(int n)
{
    return QStringLiteral("列%1").arg(n);
}

QTextCodec *csvCodec(CsvOptions::Encoding encoding)
{
    QTextCodec *codec =
        encoding == CsvOptions::Encoding::Gb18030 ? QTextCodec::codecForName("GB18030") : nullptr;
    return codec ? codec : QTextCodec::codecForName("UTF-8");
}

char detectCsvDelimiter(const QByteArray &head)
{
    const char candidates[] = {'\t', ';', ','};
    int counts[3] = {0, 0, 0};
    bool quoted = false;
    int lines = 0;
    for (const char c : head) {
        if (c == '"')
            quoted = !quoted;
        if (quoted)
            continue;
        if (c == '\n' && ++lines >= 20)
            break;
        for (int i = 0; i < 3; ++i)
            counts[i] += c == candidates[i];
    }
    int best = 2;
    for (int i = 0; i < 3; ++i) {
        if (counts[i] > counts[best])
            best = i;
    }
    return candidates[best];
}

struct CsvSource::Scan {
    explicit Scan(CsvOptions::Encoding encoding) : check(checkKind(encoding)) {}
    QTextCodec *codec = nullptr;
    EncodingCheck check;
    QByteArray line; // bytes of the current physical line so far
    qint64 lineNumber = 1;
    qint64 recordStart = 0;
    qint64 recordStartLine = 1;
};

bool CsvSource::open(const QString &path, const CsvOptions &options, DataError *error)
{
    m_path = path;
    m_options = options;
    m_file.close();
    *error = DataError{path, 0, 0, QString()};
    const int fd = RegularFile::openForReading(path, &error->message);
    if (fd < 0)
        return false;
    if (!m_file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        error->message = m_file.errorString();
        ::close(fd);
        return false;
    }
    m_size = m_file.size();
    const QByteArray head = m_file.read(chunkSize);
    const bool bom = head.startsWith("\xEF\xBB\xBF");
    m_dataStart = bom ? 3 : 0;
    m_delimiter = options.delimiter ? options.delimiter : detectCsvDelimiter(head.mid(m_dataStart));

    CsvOptions::Encoding encoding = options.encoding;
    if (encoding == CsvOptions::Encoding::Auto)
        encoding = CsvOptions::Encoding::Utf8;
    bool undecodable = false;
    if (scan(encoding, error, &undecodable))
        return true;
    // Without a byte order mark a file that is not UTF-8 is taken to come
    // from a Chinese spreadsheet program.
    if (undecodable && options.encoding == CsvOptions::Encoding::Auto && !bom)
        return scan(CsvOptions::Encoding::Gb18030, error, &undecodable);
    return false;
}

bool CsvSource::scan(CsvOptions::Encoding encoding, DataError *error, bool *undecodable)
{
    m_encoding = encoding;
    m_offsets.clear();
    m_fieldNames.clear();
    *undecodable = false;
    Scan scan(encoding);
    scan.codec = csvCodec(encoding);
    scan.recordStart = m_dataStart;
    Parser parser(m_delimiter);
    RowCollector rows;
    rows.keepFirstRow = true;
    const auto fail = [&](qint64 line, qint64 column, const QString &message) {
        *error = DataError{m_path, line, column, message};
        return false;
    };
    const auto rowEnded = [&](qint64 nextStart) {
        if (rows.rows > 1 || !m_options.headerRow)
            m_offsets.append(scan.recordStart);
        scan.recordStart = nextStart;
        scan.recordStartLine = scan.lineNumber;
    };

    m_file.seek(m_dataStart);
    qint64 position = m_dataStart;
    while (position < m_size) {
        const QByteArray chunk = m_file.read(chunkSize);
        if (chunk.isEmpty())
            return fail(0, 0, m_file.errorString());
        const char *begin = chunk.constData();
        const char *end = begin + chunk.size();
        for (const char *segment = begin; segment < end;) {
            const char *stop = std::find_if(segment, end, isLineBreak);
            const char *next = stop < end ? stop + 1 : end;
            const int length = int(next - segment);
            if (scan.line.size() < maxKeptLine)
                scan.line.append(segment, length);
            if (!scan.check.feed(segment, length)) {
                *undecodable = true;
                return fail(scan.lineNumber, firstUndecodableColumn(encoding, scan.line),
                            QStringLiteral("bytes that are not valid %1 text")
                                .arg(QString::fromLatin1(scan.codec->name())));
            }
            const int rowsBefore = rows.rows;
            if (!parser.parse(segment, size_t(length), &rows))
                return fail(scan.lineNumber, 0, parser.errorText());
            if (stop < end && *stop == '\n') {
                ++scan.lineNumber;
                scan.line.clear();
            }
            if (rows.rows > rowsBefore)
                rowEnded(position + (next - begin));
            segment = next;
        }
        position += chunk.size();
    }
    if (!scan.check.atCharacterBoundary()) {
        *undecodable = true;
        return fail(scan.lineNumber, 0, QStringLiteral("the file ends inside a character"));
    }
    const int rowsBefore = rows.rows;
    if (!parser.finish(&rows)) {
        m_file.seek(scan.recordStart);
        const QByteArray last = m_file.read(m_size - scan.recordStart);
        const qint64 quote = unclosedQuoteAt(last, m_delimiter);
        const QByteArray before = last.left(int(std::max<qint64>(quote, 0)));
        const int lineStart = before.lastIndexOf('\n') + 1;
        const qint64 line = scan.recordStartLine + before.count('\n');
        const qint64 column = scan.codec->toUnicode(before.mid(lineStart)).size() + 1;
        return fail(line, column, QStringLiteral("a quoted field is not closed"));
    }
    if (rows.rows > rowsBefore)
        rowEnded(m_size);

    const QStringList header = m_options.headerRow ? decodeFields(rows.firstRow) : QStringList();
    const int width = std::max(rows.widestRow, int(header.size()));
    m_headerColumns = m_options.headerRow ? int(header.size()) : width;
    for (int i = 0; i < width; ++i) {
        const QString name = i < header.size() ? header.at(i).trimmed() : QString();
        m_fieldNames << (name.isEmpty() ? generatedFieldName(i + 1) : name);
    }
    return true;
}

bool CsvSource::parseRecord(qint64 begin, qint64 end, QList<QByteArray> *fields, DataError *error)
{
    if (!m_file.seek(begin)) {
        *error = DataError{m_path, 0, 0, m_file.errorString()};
        return false;
    }
    const QByteArray bytes = m_file.read(end - begin);
    Parser parser(m_delimiter);
    RowCollector rows;
    rows.keepFields = true;
    if (bytes.size() != end - begin ||
        !parser.parse(bytes.constData(), size_t(bytes.size()), &rows) || !parser.finish(&rows)) {
        *error = DataError{m_path, 0, 0, QStringLiteral("the file changed since it was opened")};
        return false;
    }
    *fields = rows.fields;
    return true;
}

QStringList CsvSource::decodeFields(const QList<QByteArray> &fields) const
{
    QTextCodec *codec = csvCodec(m_encoding);
    QStringList values;
    values.reserve(fields.size());
    for (const QByteArray &field : fields)
        values << codec->toUnicode(field);
    return values;
}

bool CsvSource::record(int index, QStringList *values, DataError *error)
{
    if (index < 0 || index >= m_offsets.size()) {
        *error = DataError{m_path, 0, 0, QStringLiteral("there is no record %1").arg(index + 1)};
        return false;
    }
    const qint64 end = index + 1 < m_offsets.size() ? m_offsets.at(index + 1) : m_size;
    QList<QByteArray> fields;
    if (!parseRecord(m_offsets.at(index), end, &fields, error))
        return false;
    *values = decodeFields(fields);
    while (values->size() < m_fieldNames.size())
        values->append(QString());
    return true;
}

bool CsvSource::previewRows(const QString &path, const CsvOptions &options, int maxRows,
                            QVector<QStringList> *rows, DataError *error)
{
    CsvSource source;
    if (!source.open(path, options, error))
        return false;
    rows->clear();
    if (options.headerRow)
        rows->append(source.fieldNames());
    for (int i = 0; i < source.recordCount() && rows->size() < maxRows; ++i) {
        QStringList values;
        if (!source.record(i, &values, error))
            return false;
        rows->append(values);
    }
    return true;
}
