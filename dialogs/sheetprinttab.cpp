/*
 * Builds a print dialog option tab for sheet stock. The tab holds a SheetPlacePicker for the start
 * place and, when offered, a check box that makes the copy count fill the rest of the sheet.
 * updateTexts rewrites the label and check box texts whenever the place or the check box changes.
 */
#include "dialogs/sheetprinttab.h"

#include "dialogs/sheetplacepicker.h"

#include <QCheckBox>
#include <QLabel>
#include <QPrintDialog>
#include <QVBoxLayout>

SheetPrintTab::SheetPrintTab(const LabelStock &stock, bool offerFill, QWidget *parent)
    : QWidget(parent), m_places(stock.labelsPerPage()), m_picker(new SheetPlacePicker(stock, this)),
      m_start(new QLabel(this))
{
    setWindowTitle(tr("Label position"));
    m_picker->setObjectName(QStringLiteral("sheetPlacePicker"));
    m_start->setObjectName(QStringLiteral("firstPositionText"));
    m_start->setBuddy(m_picker);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_start);
    layout->addWidget(m_picker, 1);
    if (offerFill) {
        m_fill = new QCheckBox(this);
        m_fill->setObjectName(QStringLiteral("fillSheet"));
        m_fill->setToolTip(tr("The copies are the places from the start position to the end of the "
                              "sheet, so that one full sheet comes out"));
        layout->addWidget(m_fill);
        connect(m_fill, &QCheckBox::toggled, this, &SheetPrintTab::updateTexts);
    }
    connect(m_picker, &SheetPlacePicker::positionChanged, this, &SheetPrintTab::updateTexts);
    updateTexts();
}

SheetPrintTab *SheetPrintTab::addTo(QPrintDialog &dialog, const std::optional<LabelStock> &stock,
                                    bool offerFill)
{
    // Only sheet stock with at least one place gets a tab. Otherwise the dialog is left untouched
    // and nullptr is returned.
    if (!stock || stock->kind != LabelStock::Sheet || stock->labelsPerPage() < 1)
        return nullptr;
    auto *tab = new SheetPrintTab(*stock, offerFill);
    dialog.setOptionTabs({tab});
    return tab;
}

int SheetPrintTab::firstPosition() const
{
    return m_picker->position();
}

bool SheetPrintTab::fillsSheet() const
{
    // m_fill stays null when offerFill was false, so the result is then false.
    return m_fill && m_fill->isChecked();
}

void SheetPrintTab::setFillsSheet(bool fill)
{
    if (m_fill)
        m_fill->setChecked(fill);
}

int SheetPrintTab::placesLeft() const
{
    // For example, a 24-place sheet started at position 5 (label 6) leaves 19 places.
    return m_places - firstPosition();
}

int SheetPrintTab::copies(int asked) const
{
    // While filling is on, the caller's count is ignored.
    return fillsSheet() ? placesLeft() : asked;
}

void SheetPrintTab::updateTexts()
{
    // The picker's position is 0-based, so 1 is added for display.
    m_start->setText(tr("Start at label %1 (click to choose):").arg(firstPosition() + 1));
    if (m_fill)
        m_fill->setText(tr("Fill the sheet (%n copies)", nullptr, placesLeft()));
}
