/*
 * Builds a dialog that chooses all records or an inclusive range, plus a copy count per record.
 * Any change to a range spin box checks the range button. The getters test the all button first,
 * so the spin box values count only while it is unchecked.
 */
#include "dialogs/recordrundialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>

RecordRunDialog::RecordRunDialog(int recordCount, int currentRecord, QWidget *parent)
    : QDialog(parent), m_count(recordCount)
{
    setWindowTitle(tr("Output by record"));
    m_all = new QRadioButton(tr("All %n record(s)", nullptr, recordCount));
    m_range = new QRadioButton(tr("Records"));
    m_first = new QSpinBox;
    m_last = new QSpinBox;
    // With no records, the range becomes 1 to 1.
    for (QSpinBox *box : {m_first, m_last})
        box->setRange(1, qMax(1, recordCount));
    // currentRecord is 0-based, while the spin boxes are 1-based and clamp values outside their
    // range. These setValue calls come before the connections below, so All stays checked.
    m_first->setValue(currentRecord + 1);
    m_last->setValue(qMax(1, recordCount));
    m_copies = new QSpinBox;
    m_copies->setRange(1, 100000);
    m_all->setChecked(true);
    const auto chooseRange = [this] { m_range->setChecked(true); };
    connect(m_first, QOverload<int>::of(&QSpinBox::valueChanged), this, chooseRange);
    connect(m_last, QOverload<int>::of(&QSpinBox::valueChanged), this, chooseRange);

    auto *rangeRow = new QHBoxLayout;
    rangeRow->addWidget(m_range);
    rangeRow->addWidget(m_first);
    rangeRow->addWidget(new QLabel(tr("to")));
    rangeRow->addWidget(m_last);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *form = new QFormLayout(this);
    form->addRow(m_all);
    form->addRow(rangeRow);
    form->addRow(tr("Copies per record:"), m_copies);
    form->addRow(buttons);
}

int RecordRunDialog::firstRecord() const
{
    return m_all->isChecked() ? 1 : m_first->value();
}

int RecordRunDialog::lastRecord() const
{
    // A backwards range is not swapped. With 5 to 3, firstRecord gives 5 and lastRecord gives
    // max(5, 3) = 5.
    return m_all->isChecked() ? m_count : qMax(m_first->value(), m_last->value());
}

int RecordRunDialog::copies() const
{
    return m_copies->value();
}

void RecordRunDialog::setRange(int first, int last)
{
    m_first->setValue(first);
    m_last->setValue(last);
    // The spin boxes' signals check the range button only when a value changes. Checking it here
    // covers values equal to the current ones.
    m_range->setChecked(true);
}

void RecordRunDialog::setCopies(int copies)
{
    m_copies->setValue(copies);
}
