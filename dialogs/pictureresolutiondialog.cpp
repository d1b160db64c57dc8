/*
 * Builds a dialog listing each resolution from LabelFiles::pictureResolutions with the label's
 * pixel size at that resolution. Entries whose picture LabelFiles refuses are disabled.
 * fillResolutions populates the combo and preselects an entry, and showChoice keeps the note in
 * step with the selection. resolution reads the choice back and treats a disabled entry as none.
 */
#include "dialogs/pictureresolutiondialog.h"

#include "output/labelfiles.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QVBoxLayout>

PictureResolutionDialog::PictureResolutionDialog(const QSizeF &labelSize, int preferredDpi,
                                                 QWidget *parent)
    : QDialog(parent), m_labelSize(labelSize)
{
    setWindowTitle(tr("Export image"));
    m_resolutions = new QComboBox(this);
    m_resolutions->setObjectName(QStringLiteral("resolutionBox"));
    m_note = new QLabel(this);
    m_note->setObjectName(QStringLiteral("resolutionNote"));
    m_note->setWordWrap(true);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *form = new QFormLayout;
    form->addRow(tr("Resolution:"), m_resolutions);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_note);
    layout->addWidget(buttons);

    // The combo is filled before its signal is connected, so the preselection does not call
    // showChoice. showChoice is therefore called once by hand just after.
    fillResolutions(preferredDpi);
    connect(m_resolutions, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &PictureResolutionDialog::showChoice);
    showChoice();
    // Set once, from the preselected entry. When every resolution is refused, entry 0 is selected
    // but disabled, so resolution returns 0 and OK stays off.
    buttons->button(QDialogButtonBox::Ok)->setEnabled(resolution() > 0);
}

int PictureResolutionDialog::resolution() const
{
    const int index = m_resolutions->currentIndex();
    if (index < 0)
        return 0;
    // The combo's default model is a QStandardItemModel, and its items carry the enabled flag that
    // fillResolutions set.
    auto *model = static_cast<QStandardItemModel *>(m_resolutions->model());
    return model->item(index)->isEnabled() ? m_resolutions->itemData(index).toInt() : 0;
}

void PictureResolutionDialog::fillResolutions(int preferredDpi)
{
    auto *model = static_cast<QStandardItemModel *>(m_resolutions->model());
    int chosen = -1;
    for (int dpi : LabelFiles::pictureResolutions()) {
        const QSize pixels = LabelFiles::picturePixelSize(m_labelSize, dpi);
        QString refusal;
        const bool allowed = LabelFiles::pictureSizeAllowed(pixels, &refusal);
        const QString text =
            allowed
                ? tr("%1 dpi (%2 × %3 pixels)").arg(dpi).arg(pixels.width()).arg(pixels.height())
                : tr("%1 dpi (too large)").arg(dpi);
        m_resolutions->addItem(text, dpi);
        QStandardItem *item = model->item(m_resolutions->count() - 1);
        item->setEnabled(allowed);
        if (!allowed)
            item->setToolTip(refusal);
        // The last allowed entry not above preferredDpi wins; if there is none, the first allowed
        // entry is taken. For example, with all four allowed and 200 preferred, 72 and then 150
        // are chosen, while 300 and 600 are skipped.
        if (allowed && (chosen < 0 || dpi <= preferredDpi))
            chosen = m_resolutions->count() - 1;
    }
    m_resolutions->setCurrentIndex(qMax(chosen, 0));
}

void PictureResolutionDialog::showChoice()
{
    if (resolution() > 0) {
        m_note->setText(tr("The whole label is exported; 1 unit = 1 point (1/72 inch)."));
        return;
    }
    // With nothing allowed, the note shows the refusal for the first listed resolution. It is
    // recomputed here because fillResolutions kept the refusal only as a tooltip.
    QString refusal;
    LabelFiles::pictureSizeAllowed(
        LabelFiles::picturePixelSize(m_labelSize, LabelFiles::pictureResolutions().constFirst()),
        &refusal);
    m_note->setText(refusal);
}
