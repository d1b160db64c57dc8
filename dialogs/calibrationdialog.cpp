#include "dialogs/calibrationdialog.h"

#include "ui/modaldialogs.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

CalibrationDialog::CalibrationDialog(const QStringList &printers, const QString &current,
                                     PagePrinter printPage, QWidget *parent)
    : QDialog(parent), m_printPage(std::move(printPage))
{
    setObjectName(QStringLiteral("calibrationDialog"));
    setWindowTitle(tr("Printer Calibration"));
    m_printer = new QComboBox(this);
    m_printer->setObjectName(QStringLiteral("calibrationPrinter"));
    m_printer->addItems(printers);
    m_printer->setCurrentIndex(qMax(0, printers.indexOf(current)));
    const auto makeBox = [this](const char *name, double low, double high, const QString &suffix) {
        auto *box = new QDoubleSpinBox(this);
        box->setObjectName(QString::fromLatin1(name));
        box->setRange(low, high);
        box->setDecimals(2);
        box->setSingleStep(0.1);
        box->setSuffix(suffix);
        return box;
    };
    const double offset = PrinterCalibration::maxOffset;
    m_offsetX = makeBox("offsetX", -offset, offset, tr(" mm"));
    m_offsetY = makeBox("offsetY", -offset, offset, tr(" mm"));
    m_scale = makeBox("scale", PrinterCalibration::minScale * 100,
                      PrinterCalibration::maxScale * 100, QStringLiteral(" %"));
    m_printButton = new QPushButton(tr("Print Calibration Page"), this);
    m_printButton->setObjectName(QStringLiteral("printCalibrationPage"));
    m_printButton->setEnabled(!printers.isEmpty());
    connect(m_printButton, &QPushButton::clicked, this, [this] {
        if (m_printPage && !m_printPage(printerName(), calibration()))
            ModalDialogs::warning(
                this, tr("Marquetta"),
                tr("Cannot print the calibration page on \"%1\".").arg(printerName()));
    });

    auto *note =
        new QLabel(tr("Print the calibration page and measure the ruler ticks from the paper's "
                      "edges: when the print sits too far right or down, enter a negative offset; "
                      "when 100 mm measure 99 mm, set the scale to 101%."),
                   this);
    note->setWordWrap(true);
    auto *form = new QFormLayout;
    form->addRow(tr("Printer:"), m_printer);
    form->addRow(tr("Horizontal offset:"), m_offsetX);
    form->addRow(tr("Vertical offset:"), m_offsetY);
    form->addRow(tr("Scale:"), m_scale);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setEnabled(!printers.isEmpty());
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(note);
    layout->addLayout(form);
    layout->addWidget(m_printButton);
    layout->addWidget(buttons);

    connect(m_printer, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CalibrationDialog::showPrinter);
    showPrinter();
}

QString CalibrationDialog::printerName() const
{
    return m_printer->currentText();
}

PrinterCalibration CalibrationDialog::calibration() const
{
    PrinterCalibration calibration;
    calibration.offsetX = m_offsetX->value();
    calibration.offsetY = m_offsetY->value();
    calibration.scale = m_scale->value() / 100;
    return calibration;
}

void CalibrationDialog::showPrinter()
{
    const PrinterCalibration kept = PrinterCalibration::load(printerName());
    m_offsetX->setValue(kept.offsetX);
    m_offsetY->setValue(kept.offsetY);
    m_scale->setValue(kept.scale * 100);
}

void CalibrationDialog::accept()
{
    if (!printerName().isEmpty())
        PrinterCalibration::save(printerName(), calibration());
    QDialog::accept();
}
