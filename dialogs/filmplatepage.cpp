#include "dialogs/filmplatepage.h"

#include "barcode/film/filmoptions.h"
#include "items/barcodeitem.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QSpinBox>

namespace
{

// The device resolution remembered for the next film dialog of this session:
// it belongs to the imagesetter, not to a design.
int lastDeviceDpi = 0;

} // namespace

FilmPlatePage::FilmPlatePage(BarcodeItem *item, std::function<void()> changed, QWidget *parent)
    : QWidget(parent), m_item(item), m_changed(std::move(changed))
{
    setObjectName(QStringLiteral("platePage"));
    auto *form = new QFormLayout(this);

    m_inkName = new QLineEdit(item->ink, this);
    m_inkName->setObjectName(QStringLiteral("inkName"));
    m_inkName->setPlaceholderText(tr("Printing ink (empty for black or CMYK)"));
    // What PDF and PostScript names of the films carry.
    m_inkName->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[\\x20-\\x7e]{0,63}")), m_inkName));
    form->addRow(tr("Spot ink name:"), m_inkName);

    auto *cmykRow = new QHBoxLayout;
    const QColor alternate = item->inkAlternate.toCmyk();
    const qreal channels[4] = {alternate.cyanF(), alternate.magentaF(), alternate.yellowF(),
                               alternate.blackF()};
    const char *const names[4] = {"inkCyan", "inkMagenta", "inkYellow", "inkBlack"};
    const char *const prefixes[4] = {"C ", "M ", "Y ", "K "};
    for (int i = 0; i < 4; ++i) {
        m_cmyk[i] = new QSpinBox(this);
        m_cmyk[i]->setObjectName(QLatin1String(names[i]));
        m_cmyk[i]->setRange(0, 100);
        m_cmyk[i]->setPrefix(QLatin1String(prefixes[i]));
        m_cmyk[i]->setValue(qRound(channels[i] * 100));
        cmykRow->addWidget(m_cmyk[i]);
    }
    form->addRow(tr("Alternate (%):"), cmykRow);

    m_deviceDpi = new QSpinBox(this);
    m_deviceDpi->setObjectName(QStringLiteral("deviceDpi"));
    m_deviceDpi->setRange(Zint::kMinDeviceDpi - 1, Zint::kMaxDeviceDpi);
    m_deviceDpi->setSpecialValueText(tr("Not snapped"));
    m_deviceDpi->setSuffix(QStringLiteral(" dpi"));
    if (item->filmDeviceDpi() == 0)
        item->setFilmDeviceDpi(lastDeviceDpi);
    m_deviceDpi->setValue(item->filmDeviceDpi() == 0 ? Zint::kMinDeviceDpi - 1
                                                     : item->filmDeviceDpi());
    form->addRow(tr("Output device resolution"), m_deviceDpi);

    m_marginMarks = new QCheckBox(tr("Light-margin marks < >"), this);
    m_marginMarks->setObjectName(QStringLiteral("marginMarks"));
    m_marginMarks->setToolTip(
        tr("Prints < and > in the quiet zones of EAN-13, EAN-8, UPC-A and UPC-E"));
    m_marginMarks->setChecked(item->marginMarks);
    form->addRow(QString(), m_marginMarks);

    connect(m_inkName, &QLineEdit::textEdited, this, &FilmPlatePage::storeInk);
    for (QSpinBox *channel : m_cmyk)
        connect(channel, QOverload<int>::of(&QSpinBox::valueChanged), this,
                &FilmPlatePage::storeInk);
    connect(m_deviceDpi, QOverload<int>::of(&QSpinBox::valueChanged), this, [this](int dpi) {
        const int device = dpi < Zint::kMinDeviceDpi ? 0 : dpi;
        m_item->setFilmDeviceDpi(device);
        lastDeviceDpi = device;
        m_changed();
    });
    connect(m_marginMarks, &QCheckBox::toggled, this, [this](bool on) {
        m_item->marginMarks = on;
        m_changed();
    });
}

void FilmPlatePage::storeInk()
{
    m_item->ink = m_inkName->text();
    m_item->inkAlternate =
        QColor::fromCmykF(m_cmyk[0]->value() / 100.0, m_cmyk[1]->value() / 100.0,
                          m_cmyk[2]->value() / 100.0, m_cmyk[3]->value() / 100.0);
    m_changed();
}
