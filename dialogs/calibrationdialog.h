#pragma once

#include "output/printcalibration.h"

#include <QDialog>

#include <functional>

class QComboBox;
class QDoubleSpinBox;
class QPushButton;

// "打印机校准": the offset and scale correction of one printer, chosen from
// the printers the system knows. The calibration page is printed from here
// with the values as they stand, so the user can print, measure, correct
// and print again; accepting keeps the values for that printer.
class CalibrationDialog : public QDialog
{
    Q_OBJECT
public:
    // Prints the calibration page on the named printer with the given
    // correction; false when it could not be printed.
    using PagePrinter = std::function<bool(const QString &printer, const PrinterCalibration &)>;

    CalibrationDialog(const QStringList &printers, const QString &current, PagePrinter printPage,
                      QWidget *parent = nullptr);

    QString printerName() const;
    PrinterCalibration calibration() const;

    // Keeps the calibration for the chosen printer, then closes.
    void accept() override;

private:
    void showPrinter();

    PagePrinter m_printPage;
    QComboBox *m_printer = nullptr;
    QDoubleSpinBox *m_offsetX = nullptr;
    QDoubleSpinBox *m_offsetY = nullptr;
    QDoubleSpinBox *m_scale = nullptr;
    QPushButton *m_printButton = nullptr;
};
