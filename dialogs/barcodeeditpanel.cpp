#include "dialogs/barcodeeditpanel.h"
#include "ui_desgindialog.h"

#include "barcode/symbologycatalogue.h"
#include "base/diagnostics.h"
#include "canvas/drawscene.h"
#include "dialogs/filmdialogsupport.h"
#include "dialogs/filmexport.h"
#include "dialogs/verificationstatus.h"
#include "items/barcodeitem.h"
#include "verify/settingskey.h"

#include <QCheckBox>
#include <QDataStream>
#include <QDebug>
#include <QFontInfo>
#include <QGraphicsScene>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

#include <memory>
#include <vector>

using namespace FilmDialogSupport;

namespace
{

// ITF-14 is the second entry of the product catalogue; its film is named
// after the 13 digits without the check digit.
constexpr int Itf14Index = 1;
constexpr int Itf14NameLength = 13;

// The size a font has on screen in pixels: its pixel size, or its point size
// converted when it was given in points.
int displayPixelSize(const QFont &font)
{
    return font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
}

// Where the item and the rest of its label stand: its quiet-zone warnings
// change with any of it (a neighbour moved over the zone, the label made
// smaller), not only with its own settings.
QByteArray layoutKey(const BarcodeItem *item)
{
    QByteArray key;
    const QGraphicsScene *scene = item->scene();
    if (!scene)
        return key;
    QDataStream out(&key, QIODevice::WriteOnly);
    out << scene->sceneRect();
    for (const QGraphicsItem *other : scene->items())
        if (!other->parentItem())
            out << other->sceneBoundingRect();
    return key;
}

} // namespace

BarcodeEditPanel::BarcodeEditPanel(BarcodeItem *item, const Kind &kind, QWidget *parent)
    : QDialog(parent), ui(new Ui::desginDialog), item(item), hadItem(item != nullptr), kind(kind)
{
    // A panel lives inside its parent (the dock), not in a window of its own.
    if (parent)
        setWindowFlags(windowFlags() & ~Qt::WindowType_Mask);
    ui->setupUi(this);
    addStatusAndExtras();
    utf8Check->setToolTip(
        tr("For symbologies without a character set switch (such as Code 128) in data mode: "
           "Chinese and other non-ASCII content reads back only on scanners set to UTF-8"));
    fillCombos();
    greyOutIdleControls();
    if (item)
        connect(item, &QObject::destroyed, this, &BarcodeEditPanel::onItemDestroyed);
    // A panel without an item has nothing to edit.
    setEnabled(hadItem);
}

BarcodeEditPanel::~BarcodeEditPanel() = default;

// The status and printed size below the buttons of the first page; the
// linear part, the reduction note, the fit switch and the encoding choice
// below the other settings.
void BarcodeEditPanel::addStatusAndExtras()
{
    verificationLabel = VerificationStatus::create(ui->tab);
    sizeRow = SymbolSizeRow::add(ui->tab, ui->tab_2);
    ui->statusColumn->addWidget(verificationLabel);
    ui->statusColumn->addWidget(sizeRow.label);
    if (&kind.catalogue == &oneDCatalogue) {
        primaryRow = CompositeAndReduction::addPrimaryRow(ui->tab_2);
        ui->primaryRow->addWidget(primaryRow.label);
        ui->primaryRow->addWidget(primaryRow.edit, 1);
    }
    reductionNote = CompositeAndReduction::addReductionNote(ui->tab_2);
    utf8Check = new QCheckBox(tr("Non-ASCII characters as UTF-8 bytes"), ui->tab_2);
    utf8Check->setObjectName(QStringLiteral("utf8BytesCheck"));
    for (QWidget *extra :
         {static_cast<QWidget *>(reductionNote), static_cast<QWidget *>(sizeRow.fitToBox),
          static_cast<QWidget *>(sizeRow.application), static_cast<QWidget *>(utf8Check)})
        ui->extras->addWidget(extra);
}

BarcodeItem *BarcodeEditPanel::editedItem() const
{
    return item.data();
}

// Named explicitly: while the base is being built, metaObject() is still the
// base's own.
const char *BarcodeEditPanel::context() const
{
    return kind.context;
}

void BarcodeEditPanel::fillCombos()
{
    symbologies = fillSymbologies(ui->tm_comboBox, kind.catalogue, context());
    fillFilmFileTypes(ui->filecomboBox);
    fillMagnifications(ui->comboBox_3);
    fillBorderKinds(ui->filecomboBox_2, context());
    fillDataModes(ui->filecomboBox_3);
}

void BarcodeEditPanel::greyOutIdleControls()
{
    for (QWidget *w :
         {static_cast<QWidget *>(ui->label_4), static_cast<QWidget *>(ui->fontComboBox),
          static_cast<QWidget *>(ui->label_6), static_cast<QWidget *>(ui->spinBox)})
        w->setEnabled(kind.fontActs);
    ui->checkBox->setEnabled(kind.textFlagActs);
}

void BarcodeEditPanel::fillFromItem()
{
    const BarcodeSettings *s = settings();
    if (!s)
        return;
    selectMagnification(ui->comboBox_3, s->scale);
    qCDebug(marquettaDiag) << "scale:" << s->scale;
    ui->fontComboBox->setCurrentFont(s->font);
    ui->spinBox->setValue(displayPixelSize(s->font));
    ui->checkBox->setChecked(s->showText);
    ui->doubleSpinBox->setValue(s->bwr);
    if (kind.productFilm)
        qCDebug(marquettaDiag) << "bwr all:" << s->bwr;
    ui->checkBox_4->setChecked(s->quietZones);
    ui->checkBox_3->setChecked(s->cmyk);
    ui->spinBox_2->setValue(s->whitespace);
    ui->spinBox_3->setValue(s->vwhitespace);
    ui->filecomboBox_2->setCurrentIndex(s->borderType);
    ui->spinBox_4->setValue(s->borderWidth);
    ui->filecomboBox_3->setCurrentIndex(s->inputMode);
    ui->checkBox_5->setChecked(s->gs1NoCheck);
    ui->checkBox_6->setChecked(s->gs1Parens);
    selectSymbology(ui->tm_comboBox, symbologies, s->barcode_type);
    if (!kind.productFilm)
        qCDebug(marquettaDiag) << "barcode_type:" << s->barcode_type;
    refreshVerification();
    refreshCompositeAndReduction();
    SymbolSizeRow::refresh(sizeRow, item);
    const QSignalBlocker quiet(utf8Check);
    utf8Check->setChecked(s->utf8Bytes);
}

void BarcodeEditPanel::refreshCompositeAndReduction()
{
    const BarcodeSettings *s = settings();
    if (!s)
        return;
    CompositeAndReduction::refreshReductionNote(reductionNote, *s);
    if (primaryRow.edit)
        CompositeAndReduction::refreshPrimaryRow(primaryRow, *s);
}

void BarcodeEditPanel::setPrimary(const QString &primary)
{
    if (BarcodeSettings *s = settings()) {
        s->primary = primary;
        repaintItem();
    }
}

void BarcodeEditPanel::connectControls()
{
    if (!hadItem)
        return;
    struct Link {
        QObject *sender;
        const char *signal;
        const char *slot;
    };
    const Link links[] = {
        {ui->pushButton, SIGNAL(clicked()), SLOT(yes_btn_clicked())},
        {ui->tm_pushButton_3, SIGNAL(clicked()), SLOT(output_btn_clicked())},
        {ui->barcolor_pushButton, SIGNAL(clicked()), SLOT(getBarColor_btn_clicked())},
        {ui->spacecolor_pushButton, SIGNAL(clicked()), SLOT(getSpaceColor_btn_clicked())},
        {ui->fontComboBox, SIGNAL(currentFontChanged(QFont)), SLOT(fontComboBoxFontChanged(QFont))},
        {ui->spinBox, SIGNAL(valueChanged(int)), SLOT(fontSpinValueChanged(int))},
        {ui->checkBox, SIGNAL(clicked()), SLOT(checkBox_clicked())},
        {ui->checkBox_3, SIGNAL(clicked()), SLOT(checkBox_3_clicked())},
        {ui->checkBox_4, SIGNAL(clicked()), SLOT(checkBox_4_clicked())},
        {ui->checkBox_5, SIGNAL(clicked()), SLOT(checkBox_5_clicked())},
        {ui->checkBox_6, SIGNAL(clicked()), SLOT(checkBox_6_clicked())},
        {ui->spinBox_2, SIGNAL(valueChanged(int)), SLOT(spinBox_2_SpinValueChanged(int))},
        {ui->spinBox_3, SIGNAL(valueChanged(int)), SLOT(spinBox_3_SpinValueChanged(int))},
        {ui->spinBox_4, SIGNAL(valueChanged(int)), SLOT(spinBox_4_SpinValueChanged(int))},
        {ui->doubleSpinBox, SIGNAL(valueChanged(double)),
         SLOT(doubleSpinBox_SpinValueChanged(double))},
    };
    for (const Link &link : links) {
        const bool connected = connect(link.sender, link.signal, this, link.slot);
        Q_ASSERT_X(connected, "BarcodeEditPanel", link.slot);
        Q_UNUSED(connected)
    }
    connectCombos();
    if (primaryRow.edit)
        connect(primaryRow.edit, &QLineEdit::textEdited, this, &BarcodeEditPanel::setPrimary);
    connect(sizeRow.fitToBox, &QCheckBox::clicked, this, &BarcodeEditPanel::setFitToBox);
    connect(sizeRow.application, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &BarcodeEditPanel::setApplication);
    connect(utf8Check, &QCheckBox::clicked, this, &BarcodeEditPanel::setUtf8Bytes);
}

void BarcodeEditPanel::setFitToBox(bool on)
{
    if (BarcodeSettings *s = settings()) {
        s->fitToBox = on;
        repaintItem();
    }
}

void BarcodeEditPanel::setApplication(int index)
{
    if (BarcodeSettings *s = settings()) {
        s->application = index;
        // The verification key knows nothing of the application.
        verifiedKey.clear();
        repaintItem();
    }
}

void BarcodeEditPanel::setUtf8Bytes(bool on)
{
    if (BarcodeSettings *s = settings()) {
        s->utf8Bytes = on;
        repaintItem();
    }
}

void BarcodeEditPanel::connectCombos()
{
    const auto indexChanged = QOverload<int>::of(&QComboBox::currentIndexChanged);
    connect(ui->comboBox_3, indexChanged, this, &BarcodeEditPanel::setMagnification);
    connect(ui->tm_comboBox, indexChanged, this, &BarcodeEditPanel::setSymbology);
    connect(ui->filecomboBox_2, indexChanged, this, &BarcodeEditPanel::setBorderType);
    connect(ui->filecomboBox_3, indexChanged, this, &BarcodeEditPanel::setInputMode);
}

BarcodeSettings *BarcodeEditPanel::settings() const
{
    return item.data();
}

void BarcodeEditPanel::repaintItem()
{
    if (!item)
        return;
    // The box takes the size the new settings print at.
    item->followSymbol();
    item->update();
    SymbolSizeRow::refresh(sizeRow, item);
    // The other panels showing the item follow; this one shows it already.
    announcing = true;
    DrawScene::announceItemEdited(item);
    announcing = false;
    const QObject *control = sender();
    emit edited(control ? control->objectName() : QString());
    refreshVerification();
}

void BarcodeEditPanel::refreshVerification()
{
    if (!settings())
        return;
    // The symbol as painted: merged with the record the canvas shows.
    const BarcodeSettings merged = item->mergedSettings();
    const QByteArray key = Verification::settingsKey(merged);
    const QByteArray layout = layoutKey(item);
    if (key == verifiedKey && layout == warnedLayoutKey)
        return;
    if (key != verifiedKey || !verified) {
        verified = VerificationStatus::verifyItem(item);
        verifiedKey = key;
    }
    warnedLayoutKey = layout;
    VerificationStatus::showItem(verificationLabel, item, *verified);
}

void BarcodeEditPanel::refreshFromItem()
{
    if (announcing)
        return;
    const QList<QWidget *> controls = findChildren<QWidget *>();
    std::vector<std::unique_ptr<QSignalBlocker>> quiet;
    quiet.reserve(size_t(controls.size()));
    for (QWidget *control : controls)
        quiet.push_back(std::make_unique<QSignalBlocker>(control));
    fillFromItem();
}

void BarcodeEditPanel::onItemDestroyed()
{
    // The item is half destroyed by now: only the panel itself is touched.
    setEnabled(false);
}

void BarcodeEditPanel::followItemPresence()
{
    if (!hadItem)
        return;
    // A closed label keeps its scene, but no view shows it any more.
    const QGraphicsScene *scene = item ? item->scene() : nullptr;
    setEnabled(scene && !scene->views().isEmpty());
    // Content typed in the content box and edits elsewhere reach the status here.
    refreshVerification();
    SymbolSizeRow::refresh(sizeRow, item);
}

QString BarcodeEditPanel::proposedExportName() const
{
    QString content = item ? item->effectiveValue() : QString();
    if (kind.productFilm && ui->tm_comboBox->currentIndex() == Itf14Index)
        content = content.left(Itf14NameLength);
    return FilmExport::proposedFilmPath(item, content, ui->filecomboBox->currentText());
}

void BarcodeEditPanel::exportFilm()
{
    if (!item)
        return;
    QPointer<BarcodeItem> target = item;
    FilmExport::exportWithDialog(
        this, QCoreApplication::translate(context(), "Save As"), proposedExportName(),
        // The save dialog runs an event loop, in which the item may go.
        [target](const QString &path) { return target && target->writeFilmFile(path); }, target);
}

void BarcodeEditPanel::chooseBarColour()
{
    if (!item)
        return;
    const QColor colour = chooseColour(this, context(), settings()->Tbrush.color());
    // The colour dialog runs an event loop, in which the item may go.
    if (BarcodeSettings *s = settings()) {
        s->Tbrush.setColor(colour);
        repaintItem();
    }
}

void BarcodeEditPanel::chooseSpaceColour()
{
    if (!item)
        return;
    const QColor colour = chooseColour(this, context(), settings()->Kbrush.color());
    // The colour dialog runs an event loop, in which the item may go.
    if (BarcodeSettings *s = settings()) {
        s->Kbrush.setColor(colour);
        repaintItem();
    }
}

void BarcodeEditPanel::setFontFamily(const QFont &font)
{
    if (BarcodeSettings *s = settings()) {
        s->font = font;
        repaintItem();
    }
}

void BarcodeEditPanel::setFontPixelSize(int pixelSize)
{
    if (BarcodeSettings *s = settings()) {
        QFont font = ui->fontComboBox->currentFont();
        font.setPixelSize(pixelSize);
        s->font = font;
        repaintItem();
    }
}

void BarcodeEditPanel::setShowText()
{
    if (BarcodeSettings *s = settings()) {
        s->showText = ui->checkBox->isChecked();
        repaintItem();
    }
}

void BarcodeEditPanel::setQuietZones()
{
    if (BarcodeSettings *s = settings()) {
        s->quietZones = ui->checkBox_4->isChecked();
        repaintItem();
    }
}

void BarcodeEditPanel::setCmyk()
{
    if (BarcodeSettings *s = settings()) {
        s->cmyk = ui->checkBox_3->isChecked();
        repaintItem();
    }
}

void BarcodeEditPanel::setGs1NoCheck()
{
    if (BarcodeSettings *s = settings()) {
        s->gs1NoCheck = ui->checkBox_5->isChecked();
        repaintItem();
    }
}

void BarcodeEditPanel::setGs1Parens()
{
    if (BarcodeSettings *s = settings()) {
        s->gs1Parens = ui->checkBox_6->isChecked();
        repaintItem();
    }
}

void BarcodeEditPanel::setWhitespace(int modules)
{
    if (BarcodeSettings *s = settings()) {
        s->whitespace = modules;
        repaintItem();
    }
}

void BarcodeEditPanel::setVWhitespace(int modules)
{
    if (BarcodeSettings *s = settings()) {
        s->vwhitespace = modules;
        repaintItem();
    }
}

void BarcodeEditPanel::setBorderWidth(int modules)
{
    if (BarcodeSettings *s = settings()) {
        s->borderWidth = modules;
        repaintItem();
    }
}

void BarcodeEditPanel::setBarWidthReduction(double percent)
{
    if (BarcodeSettings *s = settings()) {
        s->bwr = float(percent);
        qCDebug(marquettaDiag) << "bwr all2:" << s->bwr;
        refreshCompositeAndReduction();
        repaintItem();
    }
}

void BarcodeEditPanel::setMagnification(int index)
{
    if (index < 0)
        return;
    if (BarcodeSettings *s = settings()) {
        s->scale = Magnification::scaleAt(index);
        qCDebug(marquettaDiag) << "base_scale:" << Magnification::factorAt(index);
        refreshCompositeAndReduction();
        repaintItem();
    }
}

// Symbology, border kind and data mode change the symbol's size; they show
// at the next repaint ("确定" or the design preview's refresh).
void BarcodeEditPanel::setSymbology(int index)
{
    if (BarcodeSettings *s = settings()) {
        s->barcode_type = symbologyAt(symbologies, index);
        refreshCompositeAndReduction();
    }
}

void BarcodeEditPanel::setBorderType(int index)
{
    if (BarcodeSettings *s = settings())
        s->borderType = index;
}

void BarcodeEditPanel::setInputMode(int index)
{
    if (BarcodeSettings *s = settings())
        s->inputMode = index;
}

void BarcodeEditPanel::closeIfWindow()
{
    if (isWindow())
        close();
}

void BarcodeEditPanel::keyPressEvent(QKeyEvent *event)
{
    // A dialog hides itself on Escape; a panel in a dock must stay.
    if (!isWindow() && event->matches(QKeySequence::Cancel)) {
        event->ignore();
        return;
    }
    QDialog::keyPressEvent(event);
}
