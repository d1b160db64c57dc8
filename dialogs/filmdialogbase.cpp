#include "dialogs/filmdialogbase.h"

#include "barcode/symbologycatalogue.h"
#include "base/diagnostics.h"
#include "dialogs/filmdialogsupport.h"
#include "dialogs/filmexport.h"
#include "dialogs/filmplatepage.h"
#include "dialogs/insertfieldmenu.h"
#include "dialogs/verificationstatus.h"
#include "items/barcodeitem.h"

#include <QComboBox>
#include <QDebug>
#include <QLabel>
#include <QLayout>
#include <QTabWidget>

using namespace FilmDialogSupport;

FilmDialogBase::FilmDialogBase(BarcodeItem *item, QWidget *parent)
    : QDialog(parent), item(item), previewTimer(this)
{
    previewTimer.setObjectName(QStringLiteral("previewTimer"));
    previewTimer.setInterval(500);
}

BarcodeSettings &FilmDialogBase::settings() const
{
    return *item;
}

void FilmDialogBase::openOnItem()
{
    fillCombos();
    fillFromItem();
    connectControls();
    // Ink, device resolution and margin marks: a page of their own beside
    // the forms' two.
    if (auto *tabs = findChild<QTabWidget *>(QStringLiteral("tabWidget")))
        tabs->addTab(new FilmPlatePage(
                         item, [this] { refreshPreview(); }, tabs),
                     tr("Plate"));
    connect(&previewTimer, &QTimer::timeout, this, &FilmDialogBase::refreshPreview);
    // The first preview is fitted to the preview's place, which the layout
    // sets only when asked before the dialog is shown.
    if (layout())
        layout()->activate();
    refreshPreview();
}

void FilmDialogBase::applyFontSize(QFont font, int pixelSize)
{
    font.setPixelSize(pixelSize);
    apply(&BarcodeSettings::font, font);
}

void FilmDialogBase::applyBarWidthReduction(double value)
{
    settings().bwr = float(value);
    qCDebug(marquettaDiag) << "bwr all2:" << settings().bwr;
    refreshPreview();
}

// The colour dialog's title is translated in the dialog's own context.
void FilmDialogBase::chooseBarColour()
{
    settings().Tbrush.setColor(
        chooseColour(this, metaObject()->className(), settings().Tbrush.color()));
    refreshPreview();
}

void FilmDialogBase::chooseSpaceColour()
{
    settings().Kbrush.setColor(
        chooseColour(this, metaObject()->className(), settings().Kbrush.color()));
    refreshPreview();
}

void FilmDialogBase::storeContent()
{
    apply(&BarcodeSettings::value, enteredContent());
}

void FilmDialogBase::exportFilm(const QString &caption, const QString &fileType)
{
    settings().value = enteredContent();
    const QString proposed = FilmExport::proposedFilmPath(item, item->effectiveValue(), fileType);
    const auto outcome = FilmExport::exportWithDialog(
        this, caption, proposed, [this](const QString &path) { return item->writeFilmFile(path); },
        item);
    if (outcome == FilmExport::Outcome::Written)
        close();
}

void FilmDialogBase::refreshFilm(QLabel *label, const QComboBox *magnification)
{
    settings().value = enteredContent();
    refreshFilmPreview(
        label, item, settings(), magnification->currentIndex(),
        [this](const QString &path, QString *error) { return item->writeFilmFile(path, error); });
    if (!verificationLabel)
        verificationLabel = VerificationStatus::addBelow(label);
    VerificationStatus::showItem(verificationLabel, item);
    previewTimer.stop();
}

void FilmDialogBase::refreshTwice()
{
    refreshPreview();
    previewTimer.start();
}

void FilmDialogBase::applySymbology(int index)
{
    settings().barcode_type = symbologyAt(symbologies, index);
    refreshTwice();
}

void FilmDialogBase::connectSymbologies(QComboBox *combo)
{
    connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &FilmDialogBase::applySymbology);
}

void FilmDialogBase::applyMagnification(int index)
{
    if (index < 0)
        return;
    settings().scale = Magnification::scaleAt(index);
    refreshTwice();
}

void FilmDialogBase::connectMagnification(QComboBox *combo)
{
    connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &FilmDialogBase::applyMagnification);
}

void FilmDialogBase::connectBorderAndDataMode(QComboBox *borderKind, QComboBox *dataMode)
{
    const auto comboChanged = QOverload<int>::of(&QComboBox::currentIndexChanged);
    connect(borderKind, comboChanged, this, [this](int index) {
        settings().borderType = index;
        refreshTwice();
    });
    connect(dataMode, comboChanged, this, [this](int index) {
        settings().inputMode = index;
        refreshTwice();
    });
}

void FilmDialogBase::addInsertFieldButton(QWidget *contentEditor, QLayout *place)
{
    place->addWidget(InsertFieldButton::placeBeside(
        contentEditor, InsertFieldButton::fieldsOfLabel(item->scene())));
}
