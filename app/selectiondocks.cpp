#include "app/selectiondocks.h"

#include "app/windowtext.h"
#include "barcode/barcodesettings.h"
#include "canvas/drawscene.h"
#include "dialogs/desgindialog.h"
#include "dialogs/filmpreview.h"
#include "dialogs/insertfieldmenu.h"
#include "dialogs/onedesgindialog.h"
#include "dialogs/twodesgindialog.h"
#include "items/barcodeitem.h"
#include "items/graphicsjpitem.h"
#include "items/graphicsoneditem.h"
#include "items/graphicstwoditem.h"
#include "items/shapekind.h"
#include "items/shapeops.h"
#include "properties/objectcontroller.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDockWidget>
#include <QGraphicsItem>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QTextEdit>
#include <QToolBox>
#include <QUndoGroup>

namespace
{

constexpr int DockMinimumWidth = 250;

// The docks are untitled; their entries in the window's dock and tool-bar
// menu still need a name to be told apart.
QDockWidget *addRightDock(QMainWindow *window, QWidget *widget, const char *objectName,
                          const QString &menuText)
{
    auto *dock = new QDockWidget(window);
    dock->setObjectName(QLatin1String(objectName));
    dock->setMinimumWidth(DockMinimumWidth);
    dock->setWidget(widget);
    dock->toggleViewAction()->setText(menuText);
    window->addDockWidget(Qt::RightDockWidgetArea, dock);
    return dock;
}

// The edit panel for a barcode item, or null for every other kind.
QWidget *createEditPanel(QGraphicsItem *item)
{
    switch (static_cast<ShapeKind>(ShapeOps::shapeKind(item))) {
    case ShapeKind::oned:
        if (auto *barcode = dynamic_cast<GraphicsOnedItem *>(item))
            return new oneDesginDialog(barcode);
        break;
    case ShapeKind::twod:
        if (auto *barcode = dynamic_cast<GraphicsTwodItem *>(item))
            return new twoDesginDialog(barcode);
        break;
    case ShapeKind::jp:
        if (auto *barcode = dynamic_cast<GraphicsJpItem *>(item))
            return new desginDialog(barcode);
        break;
    default:
        break;
    }
    return nullptr;
}

} // namespace

SelectionDocks::SelectionDocks(QMainWindow *window, QUndoGroup *undoGroup, ActiveLabel activeLabel)
    : QObject(window), m_window(window), m_activeLabel(std::move(activeLabel))
{
    m_previewLabel = new QLabel(windowText("设计预览 "));
    m_previewLabel->setAlignment(Qt::AlignCenter);
    addRightDock(window, m_previewLabel, "previewDock", windowText("设计预览"));

    m_contentBox = new QToolBox;
    m_contentBox->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Ignored);
    m_contentEdit = new QTextEdit;
    m_contentEdit->setPlainText(windowText("请在此处输入你要生成条码内容 "));
    // The fields offered are those of the label active when the menu opens.
    const auto activeFields = [this] {
        LabelDocument *label = m_activeLabel();
        return InsertFieldButton::fieldsOfLabel(label ? label->scene() : nullptr)();
    };
    m_contentBox->addItem(InsertFieldButton::withButton(m_contentEdit, activeFields), QIcon(),
                          windowText("条码内容 "));
    addRightDock(window, m_contentBox, "contentDock", windowText("条码内容"));

    m_editPanel = new desginDialog;
    m_editPanelDock = addRightDock(window, m_editPanel, "editDialogDock", windowText("条码编辑"));

    m_propertyDock = new QDockWidget(windowText("元素属性"), window);
    m_propertyDock->setObjectName(QStringLiteral("propertyDock"));
    window->addDockWidget(Qt::RightDockWidgetArea, m_propertyDock);
    m_propertyEditor = new ObjectController(window);
    m_propertyDock->setWidget(m_propertyEditor);
    m_propertyDock->hide();

    connect(m_contentEdit, &QTextEdit::textChanged, this, &SelectionDocks::contentChanged);
    connect(m_propertyEditor, &ObjectController::objectEdited, this,
            [this](QObject *object, const QString &property) {
                recordItemEdit(LabelDocument::EditSource::Property, property);
                DrawScene::announceItemEdited(dynamic_cast<QGraphicsItem *>(object));
            });
    // Undo and redo change items behind the panels' backs.
    connect(undoGroup, &QUndoGroup::indexChanged, this, [this] { followEditedItem(nullptr); });
}

QGraphicsItem *SelectionDocks::shownItem() const
{
    LabelDocument *label = m_activeLabel();
    if (!label)
        return nullptr;
    const QList<QGraphicsItem *> selected = label->scene()->selectedItems();
    return selected.isEmpty() ? nullptr : selected.first();
}

void SelectionDocks::syncItemEdit()
{
    m_editedLabel = m_activeLabel();
    if (m_editedLabel)
        m_editedLabel->syncItemEdit();
}

void SelectionDocks::recordItemEdit(LabelDocument::EditSource source, const QString &control)
{
    // The label synchronised last: the docks edit the item selected there.
    if (m_editedLabel)
        m_editedLabel->recordItemEdit(source, control);
}

void SelectionDocks::replaceEditPanel(QWidget *panel, bool deleteLater)
{
    if (auto *barcodePanel = qobject_cast<BarcodeEditPanel *>(panel))
        connect(barcodePanel, &BarcodeEditPanel::edited, this, [this](const QString &control) {
            recordItemEdit(LabelDocument::EditSource::Panel, control);
        });
    m_editPanelDock->setWidget(panel);
    // The old panel may be the one announcing the edit being followed.
    if (deleteLater)
        m_editPanel->deleteLater();
    else
        delete m_editPanel;
    m_editPanel = panel;
}

void SelectionDocks::showSelection()
{
    QGraphicsItem *item = shownItem();
    if (!item)
        return;
    syncItemEdit();

    m_currentObject = dynamic_cast<QObject *>(item);
    m_propertyEditor->setEditedObject(m_currentObject);

    // Filling the editor writes the text back through contentChanged.
    if (const BarcodeSettings *settings = ShapeOps::barcodeSettings(item))
        m_contentEdit->setPlainText(settings->value);

    if (QWidget *panel = createEditPanel(item))
        replaceEditPanel(panel, false);

    showPreviewOf(item);
}

void SelectionDocks::contentChanged()
{
    QGraphicsItem *item = shownItem();
    BarcodeSettings *settings = item ? ShapeOps::barcodeSettings(item) : nullptr;
    if (!settings)
        return;
    const QString text = m_contentEdit->toPlainText();
    settings->value = text.isEmpty() ? QStringLiteral("0") : text;
    // Text items show their content at once; barcodes would otherwise wait
    // for the preview's refresh.
    item->update();
    recordItemEdit(LabelDocument::EditSource::Content);
}

void SelectionDocks::followEditedItem(QGraphicsItem *item)
{
    QGraphicsItem *shown = shownItem();
    if (!shown || (item && item != shown))
        return;
    // A panel being typed into already shows what it wrote.
    const QWidget *focus = QApplication::focusWidget();
    const auto typingIn = [focus](const QWidget *panel) {
        return focus && panel && (panel == focus || panel->isAncestorOf(focus));
    };
    const BarcodeSettings *settings = ShapeOps::barcodeSettings(shown);
    if (settings && !typingIn(m_contentEdit)) {
        const QString text = m_contentEdit->toPlainText();
        // An emptied editor stands for the content "0".
        const QString stands = text.isEmpty() ? QStringLiteral("0") : text;
        if (stands != settings->value) {
            const QSignalBlocker quiet(m_contentEdit);
            m_contentEdit->setPlainText(settings->value);
        }
    }
    auto *panel = qobject_cast<BarcodeEditPanel *>(m_editPanel);
    if (panel && panel->editedItem() == dynamic_cast<BarcodeItem *>(shown)) {
        if (!typingIn(panel))
            panel->refreshFromItem();
    } else if (QWidget *replacement = createEditPanel(shown)) {
        replaceEditPanel(replacement, true);
    }
    m_propertyEditor->refresh();
    showPreviewOf(shown);
}

void SelectionDocks::refreshPreview()
{
    if (auto *panel = qobject_cast<BarcodeEditPanel *>(m_editPanel))
        panel->followItemPresence();
    if (QGraphicsItem *item = shownItem())
        showPreviewOf(item);
}

void SelectionDocks::showPreviewOf(QGraphicsItem *item)
{
    auto *barcode =
        isBarcodeKind(ShapeOps::shapeKind(item)) ? dynamic_cast<BarcodeItem *>(item) : nullptr;
    if (!barcode) {
        // Nothing to preview: the stale bitmap of the last barcode with
        // 0.00mm labels would be a wrong picture of this item.
        m_previewLabel->setText(windowText("设计预览 "));
        m_shownPreviewKey.clear();
        return;
    }
    const auto previewKey = [barcode] {
        return barcode->filmKey() + QByteArray::number(quintptr(barcode), 16) + ' ' +
               QByteArray::number(barcode->vectorWidth) + ' ' +
               QByteArray::number(barcode->vectorHeight);
    };
    if (previewKey() == m_shownPreviewKey)
        return;
    barcode->update();
    const QImage canvas =
        FilmPreview::itemPreview(barcode, [barcode](const QString &path, QString *error) {
            return barcode->writeFilmFile(path, error);
        });
    FilmPreview::showInLabel(m_previewLabel, canvas);
    // The preview brought the painted size up to date.
    m_shownPreviewKey = previewKey();
}
