#include "dialogs/verificationstatus.h"

#include "base/diagnostics.h"
#include "items/barcodeitem.h"
#include "items/labelcheck.h"
#include "items/rendercontext.h"
#include "output/labeljob.h"
#include "verify/barcodeverifier.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QLabel>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSettings>

namespace VerificationStatus
{
namespace
{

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
        QCoreApplication::translate("VerificationStatus", "Expected: %1").arg(result.expected);
    const QString read =
        QCoreApplication::translate("VerificationStatus", "Read: %1").arg(result.read);
    return expected + QLatin1Char('\n') + read;
}

// The box layout, at any depth under `layout`, that holds `widget` itself.
QBoxLayout *boxHolding(QLayout *layout, QWidget *widget)
{
    if (!layout)
        return nullptr;
    auto *box = qobject_cast<QBoxLayout *>(layout);
    if (box && box->indexOf(widget) >= 0)
        return box;
    for (int i = 0; i < layout->count(); ++i) {
        if (QBoxLayout *found = boxHolding(layout->itemAt(i)->layout(), widget))
            return found;
    }
    return nullptr;
}

} // namespace

QLabel *create(QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QStringLiteral("verificationLabel"));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QLabel *addBelow(QWidget *above)
{
    QLabel *label = create(above->parentWidget());
    QBoxLayout *column = boxHolding(above->parentWidget()->layout(), above);
    if (column)
        column->insertWidget(column->indexOf(above) + 1, label);
    else
        qCWarning(marquettaDiag) << "verification status: no layout holds" << above;
    return label;
}

void showResult(QLabel *label, const Verification::Result &result)
{
    label->setText(Verification::statusText(result));
    label->setStyleSheet(QStringLiteral("color: %1;").arg(colourFor(result)));
    label->setToolTip(toolTipFor(result));
}

namespace
{

// The default printer's resolution, 0 without one. Asked of the print system
// once: the answer does not change while the panels are open, and asking
// takes a while.
int defaultPrinterDotsPerInch()
{
    static const int dpi = [] {
        const QPrinterInfo info = QPrinterInfo::defaultPrinter();
        if (info.isNull())
            return 0;
        const QPrinter probe(info, QPrinter::HighResolution);
        return probe.outputFormat() == QPrinter::NativeFormat && probe.resolution() > 0
                   ? probe.resolution()
                   : 0;
    }();
    return dpi;
}

} // namespace

int outputDotsPerInch()
{
    const int dpi = defaultPrinterDotsPerInch();
    return dpi > 0 ? dpi : Verification::kDefaultOutputDpi;
}

int alignedDotsPerInch()
{
    if (!QSettings().value(QLatin1String(DotAlignment::settingsKey), true).toBool())
        return 0;
    return defaultPrinterDotsPerInch();
}

void show(QLabel *label, const BarcodeSettings &settings, BarcodeItemKind kind)
{
    showResult(label, Verification::verifyBarcode(settings, kind, BarcodeOutput::Paint, nullptr,
                                                  outputDotsPerInch()));
}

Verification::Result verifyItem(const BarcodeItem *item)
{
    return Verification::verifyBarcode(item->mergedSettings(), item->barcodeKind(),
                                       BarcodeOutput::Paint, nullptr, outputDotsPerInch());
}

void showItem(QLabel *label, const BarcodeItem *item)
{
    showItem(label, item, verifyItem(item));
}

void showItem(QLabel *label, const BarcodeItem *item, const Verification::Result &result)
{
    showResult(label, result);
    // The dots are the verification's part, told above.
    const QStringList warnings = LabelCheck::barcodeWarnings(item, recordShownFor(item), 0);
    if (warnings.isEmpty())
        return;
    const QString more = warnings.size() > 1
                             ? QCoreApplication::translate("VerificationStatus", " (%1 more)")
                                   .arg(warnings.size() - 1)
                             : QString();
    label->setText(label->text() + QStringLiteral("\n⚠ ") + warnings.first() + more);
    if (result.acceptable())
        label->setStyleSheet(QStringLiteral("color: #b26a00;"));
    label->setToolTip(label->toolTip() + QStringLiteral("\n") + warnings.join(QLatin1Char('\n')));
}

} // namespace VerificationStatus
