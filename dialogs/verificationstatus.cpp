#include "dialogs/verificationstatus.h"

#include "verify/barcodeverifier.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRect>

namespace VerificationStatus
{
namespace
{

constexpr int kLabelHeight = 40;
constexpr int kSpacing = 2;

QString colourFor(const Verification::Result &result)
{
    if (result.status == Verification::Status::NotVerifiable)
        return QStringLiteral("#606060");
    const bool good = result.acceptable() && result.contrast.grade != Verification::Grade::F;
    return good ? QStringLiteral("#1a7f37") : QStringLiteral("#c62828");
}

QString toolTipFor(const Verification::Result &result)
{
    const QString expected =
        QCoreApplication::translate("VerificationStatus", "应读出：%1").arg(result.expected);
    const QString read =
        QCoreApplication::translate("VerificationStatus", "实际读出：%1").arg(result.read);
    return expected + QLatin1Char('\n') + read;
}

} // namespace

QLabel *addAt(QWidget *parent, const QRect &place)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QStringLiteral("verificationLabel"));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(place);
    return label;
}

QLabel *addBelow(QWidget *window, QWidget *above)
{
    const QRect place = above->geometry();
    QLabel *label =
        addAt(window, QRect(place.x(), place.bottom() + kSpacing, place.width(), kLabelHeight));
    const int needed = label->geometry().bottom() + kSpacing;
    if (window->height() < needed)
        window->resize(window->width(), needed);
    if (window->minimumHeight() > 0 && window->minimumHeight() < needed)
        window->setMinimumHeight(needed);
    if (window->maximumHeight() < needed)
        window->setMaximumHeight(needed);
    return label;
}

void showResult(QLabel *label, const Verification::Result &result)
{
    label->setText(Verification::statusText(result));
    label->setStyleSheet(QStringLiteral("color: %1;").arg(colourFor(result)));
    label->setToolTip(toolTipFor(result));
}

int outputDotsPerInch()
{
    // Asked of the print system once: the answer does not change while the
    // panels are open, and asking takes a while.
    static const int dpi = [] {
        const QPrinterInfo info = QPrinterInfo::defaultPrinter();
        if (info.isNull())
            return Verification::kDefaultOutputDpi;
        const QPrinter probe(info, QPrinter::HighResolution);
        return probe.outputFormat() == QPrinter::NativeFormat && probe.resolution() > 0
                   ? probe.resolution()
                   : Verification::kDefaultOutputDpi;
    }();
    return dpi;
}

void show(QLabel *label, const BarcodeSettings &settings, BarcodeItemKind kind)
{
    showResult(label, Verification::verifyBarcode(settings, kind, BarcodeOutput::Paint, nullptr,
                                                  outputDotsPerInch()));
}

} // namespace VerificationStatus
