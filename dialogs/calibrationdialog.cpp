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
    setWindowTitle(tr("打印机校准"));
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
    m_offsetX = makeBox("offsetX", -offset, offset, tr(" 毫米"));
    m_offsetY = makeBox("offsetY", -offset, offset, tr(" 毫米"));
    m_scale = makeBox("scale", PrinterCalibration::minScale * 100,
                      PrinterCalibration::maxScale * 100, QStringLiteral(" %"));
    m_printButton = new QPushButton(tr("打印校准页"), this);
    m_printButton->setObjectName(QStringLiteral("printCalibrationPage"));
    m_printButton->setEnabled(!printers.isEmpty());
    connect(m_printButton, &QPushButton::clicked, this, [this] {
        if (m_printPage && !m_printPage(printerName(), calibration()))
            ModalDialogs::warning(this, tr("Marquetta"),
                                  tr("无法在 \"%1\" 上打印校准页。").arg(printerName()));
    });

    auto *note =
        new QLabel(tr("打印校准页，量出标尺刻度到纸边的实际距离：向右或向下偏了就输入负的偏移；"
                      "100 mm 量出 99 mm 时缩放设为 101%。"),
                   this);
    note->setWordWrap(true);
    auto *form = new QFormLayout;
    form->addRow(tr("打印机:"), m_printer);
    form->addRow(tr("水平偏移:"), m_offsetX);
    form->addRow(tr("垂直偏移:"), m_offsetY);
    form->addRow(tr("缩放:"), m_scale);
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
