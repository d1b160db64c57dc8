#include "support/pdfpages.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace PdfPages
{
namespace
{

QString pdfInfo(const QString &pdf)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
    if (tool.isEmpty())
        return QString();
    QProcess process;
    process.start(tool, {pdf});
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

bool available()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty();
}

QImage rasterise(const QString &pdf, int dpi)
{
    return rasterisePage(pdf, dpi, 1);
}

QImage rasterisePage(const QString &pdf, int dpi, int page)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    QTemporaryDir dir;
    if (tool.isEmpty() || !dir.isValid())
        return QImage();
    const QString prefix = dir.filePath(QStringLiteral("page"));
    QProcess process;
    // Warnings about fonts of print-system PDFs are no concern here.
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(tool, {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"),
                         QString::number(page), QStringLiteral("-l"), QString::number(page),
                         QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf, prefix});
    process.waitForFinished(120000);
    return QImage(prefix + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

QSizeF pageSize(const QString &pdf)
{
    static const QRegularExpression size(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+) pts"));
    const QRegularExpressionMatch match = size.match(pdfInfo(pdf));
    if (!match.hasMatch())
        return QSizeF();
    return QSizeF(match.captured(1).toDouble(), match.captured(2).toDouble());
}

QRectF mediaBox(const QString &pdf, int page)
{
    QProcess process;
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(QStringLiteral("pdfinfo"),
                  {QStringLiteral("-box"), QStringLiteral("-f"), QString::number(page),
                   QStringLiteral("-l"), QString::number(page), pdf});
    process.waitForFinished(60000);
    const QString info = QString::fromLocal8Bit(process.readAllStandardOutput());
    static const QRegularExpression box(
        QStringLiteral("MediaBox:\\s+(-?[0-9.]+)\\s+(-?[0-9.]+)\\s+(-?[0-9.]+)\\s+(-?[0-9.]+)"));
    const QRegularExpressionMatch match = box.match(info);
    if (!match.hasMatch())
        return QRectF();
    const QPointF low(match.captured(1).toDouble(), match.captured(2).toDouble());
    const QPointF high(match.captured(3).toDouble(), match.captured(4).toDouble());
    return QRectF(low, high);
}

int pageCount(const QString &pdf)
{
    static const QRegularExpression pages(QStringLiteral("Pages:\\s+([0-9]+)"));
    const QRegularExpressionMatch match = pages.match(pdfInfo(pdf));
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

} // namespace PdfPages
