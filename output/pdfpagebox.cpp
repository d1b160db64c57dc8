#include "output/pdfpagebox.h"

#include <QCoreApplication>
#include <QFile>

#include <cstring>

namespace PdfPageBox
{
namespace
{

// What the toolkit writes for a page of whole points W × H: "/MediaBox [0 0
// W.000000 H.000000]". Only its own page objects carry this text; streams
// are compressed.
const char boxStart[] = "/MediaBox [0 0 ";
const int longestBox = 80;

// Four decimals: a ten-thousandth of a point, far below the 0.05 mm asked of
// a page; trailing zeros dropped.
QByteArray number(qreal value)
{
    QByteArray text = QByteArray::number(value, 'f', 4);
    while (text.endsWith('0'))
        text.chop(1);
    if (text.endsWith('.'))
        text.chop(1);
    return text == "-0" ? QByteArray("0") : text;
}

// The box between `numbers` and `end` ("W H") rewritten for `exact`, padded
// to the same length; empty when it cannot be.
QByteArray rewritten(const char *numbers, const char *end, const QSizeF &exact)
{
    const QList<QByteArray> parts = QByteArray(numbers, int(end - numbers)).simplified().split(' ');
    bool widthOk = false;
    bool heightOk = false;
    if (parts.size() != 2)
        return QByteArray();
    parts.at(0).toDouble(&widthOk);
    const double top = parts.at(1).toDouble(&heightOk);
    if (!widthOk || !heightOk)
        return QByteArray();
    // Replaces the second "0 " of "[0 0 " and the `end - numbers` bytes after it.
    const QByteArray box =
        number(top - exact.height()) + ' ' + number(exact.width()) + ' ' + number(top);
    const int room = int(end - numbers) + 2;
    if (box.size() > room)
        return QByteArray();
    return box + QByteArray(room - box.size(), ' ');
}

QString tr(const char *text)
{
    return QCoreApplication::translate("PdfPageBox", text);
}

} // namespace

QSizeF exactPoints(const QPageSize &pageSize)
{
    const QSizeF defined = pageSize.definitionSize();
    switch (pageSize.definitionUnits()) {
    case QPageSize::Millimeter:
        return defined * (72.0 / 25.4);
    case QPageSize::Point:
        return defined;
    case QPageSize::Inch:
        return defined * 72.0;
    default:
        return pageSize.size(QPageSize::Point);
    }
}

int correct(char *data, qint64 size, const QSizeF &exact)
{
    const qint64 startLength = qint64(sizeof(boxStart) - 1);
    int corrected = 0;
    char *at = data;
    char *const end = data + size;
    while (end - at > startLength) {
        char *found = static_cast<char *>(memmem(at, size_t(end - at), boxStart, startLength));
        if (!found)
            break;
        char *numbers = found + startLength;
        const qint64 window = qMin<qint64>(longestBox, end - numbers);
        auto *close = static_cast<char *>(memchr(numbers, ']', size_t(window)));
        if (!close)
            return -1;
        const QByteArray box = rewritten(numbers, close, exact);
        if (box.isEmpty())
            return -1;
        // The new box starts at the second "0 " of "[0 0 ".
        std::memcpy(numbers - 2, box.constData(), size_t(box.size()));
        ++corrected;
        at = close + 1;
    }
    return corrected;
}

bool correctFile(const QString &path, const QSizeF &exact, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite)) {
        *error = file.errorString();
        return false;
    }
    // Mapped, not read: a run of thousands of pages may be large.
    uchar *data = file.map(0, file.size());
    if (!data) {
        *error = file.errorString();
        return false;
    }
    const int corrected = correct(reinterpret_cast<char *>(data), file.size(), exact);
    file.unmap(data);
    if (corrected <= 0) {
        *error = tr("The PDF's page size cannot be set to %1 × %2 mm")
                     .arg(exact.width() * 25.4 / 72, 0, 'f', 2)
                     .arg(exact.height() * 25.4 / 72, 0, 'f', 2);
        return false;
    }
    return true;
}

} // namespace PdfPageBox
