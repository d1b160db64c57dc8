#pragma once

#include "data/datasource.h"

#include <QFile>
#include <QVector>

class QTextCodec;

// How a CSV or TSV file is read. Zero and Auto mean "detect".
struct CsvOptions {
    enum class Encoding { Auto, Utf8, Gb18030 };

    char delimiter = 0; // ',', ';' or '\t'; 0 detects one of them
    bool headerRow = true;
    Encoding encoding = Encoding::Auto;

    bool operator==(const CsvOptions &o) const
    {
        return delimiter == o.delimiter && headerRow == o.headerRow && encoding == o.encoding;
    }
};

// A CSV/TSV file after RFC 4180 (quoted fields with embedded delimiters,
// doubled quotes and line breaks), parsed with libcsv. The file is never
// held in memory whole: open() walks it once, checking every byte decodes,
// and keeps the byte offset of each record, so that the count is known and
// any record can be read again on its own.
class CsvSource : public DataSource
{
public:
    // Reads the index; false with `error` (file, line, column) when the file
    // cannot be opened, holds bytes that do not decode, or ends inside a
    // quoted field.
    bool open(const QString &path, const CsvOptions &options, DataError *error);

    QStringList fieldNames() const override { return m_fieldNames; }
    int recordCount() const override { return m_offsets.size(); }
    bool record(int index, QStringList *values, DataError *error) override;
    QString description() const override { return m_path; }
    int headerColumns() const override { return m_headerColumns; }

    // What detection chose, or what was asked for.
    char delimiter() const { return m_delimiter; }
    CsvOptions::Encoding encoding() const { return m_encoding; }

    // The first `maxRows` rows of a file as text, header row included, for a
    // preview; detection as open() does it.
    static bool previewRows(const QString &path, const CsvOptions &options, int maxRows,
                            QVector<QStringList> *rows, DataError *error);

private:
    struct Scan;
    bool scan(CsvOptions::Encoding encoding, DataError *error, bool *undecodable);
    bool parseRecord(qint64 begin, qint64 end, QList<QByteArray> *fields, DataError *error);
    QStringList decodeFields(const QList<QByteArray> &fields) const;

    QString m_path;
    QFile m_file;
    CsvOptions m_options;
    char m_delimiter = ',';
    CsvOptions::Encoding m_encoding = CsvOptions::Encoding::Utf8;
    qint64 m_dataStart = 0; // after a byte order mark
    qint64 m_size = 0;
    QStringList m_fieldNames;
    int m_headerColumns = 0;   // the header row's, or every column without one
    QVector<qint64> m_offsets; // start of each record (header excluded)
};

// Detects the delimiter from the first lines of a file: the one of tab,
// semicolon and comma (in that order of preference on a tie) found most
// often outside quotes; comma when none is.
char detectCsvDelimiter(const QByteArray &head);

// The codec for an encoding; never null.
QTextCodec *csvCodec(CsvOptions::Encoding encoding);

// The generated name of column `n` (1-based) when a file has no header row.
QString generatedFieldName(int n);
