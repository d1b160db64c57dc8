/*
 * Builds the right-hand docks and keeps them in step with the first selected item of the active
 * view: a preview picture, a text editor for the barcode content, an edit panel that depends on
 * the barcode kind, and a property editor. itemSelected fills all of them when the selection
 * changes, and contentChanged writes the editor's text back into the item. followEditedItem
 * refreshes the docks after edits made elsewhere, such as undo and redo, but leaves alone any dock
 * the user is typing in. editDialog holds the current panel, which is swapped and deleted as items
 * change. shownPreviewKey lets updatePreview skip a render when nothing it depends on has changed.
 */
#include "app/mainwindow.h"

#include "barcode/barcodesettings.h"
#include "canvas/drawscene.h"
#include "canvas/drawtool.h"
#include "dialogs/desgindialog.h"
#include "dialogs/filmpreview.h"
#include "dialogs/onedesgindialog.h"
#include "dialogs/twodesgindialog.h"
#include "items/barcodeitem.h"
#include "items/graphicsjpitem.h"
#include "items/graphicsoneditem.h"
#include "items/graphicstwoditem.h"
#include "items/shapeops.h"
#include "properties/objectcontroller.h"
#include "view/drawview.h"

#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QGraphicsItem>
#include <QImage>
#include <QLabel>
#include <QTextEdit>
#include <QToolBox>
#include <QUndoGroup>
#include <QUndoStack>

namespace
{

// Used by addRightDock only, so propertyDock, which is built by hand, has no minimum width.
constexpr int DockMinimumWidth = 250;

// The docks are untitled; their entries in the window's dock and tool-bar
// menu still need a name to be told apart.
QDockWidget *addRightDock(QMainWindow *window, QWidget *widget, const char *objectName,
                          const QString &menuText)
{
    // The dock is parented to the window, and the window owns it from here on.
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
    // The kind tag picks the panel class and dynamic_cast confirms the item really is that class.
    // If the tag and the class disagree, the function returns null. The panel has no parent; it is
    // owned by whichever dock it is later set on.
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

void MainWindow::createDocks()
{
    // updatePreview puts the same placeholder text back whenever there is nothing to preview.
    previewLabel = new QLabel(tr("设计预览 "));
    previewLabel->setAlignment(Qt::AlignCenter);
    previewDock = addRightDock(this, previewLabel, "previewDock", tr("设计预览"));

    contentBox = new QToolBox;
    contentBox->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Ignored);
    contentEdit = new QTextEdit;
    contentEdit->setPlainText(tr("请在此处输入你要生成条码内容 "));
    contentBox->addItem(contentEdit, QIcon(), tr("条码内容 "));
    contentDock = addRightDock(this, contentBox, "contentDock", tr("条码内容"));

    // A generic panel with no item to show. It is replaced as soon as a barcode item is selected
    // or followed.
    editDialog = new desginDialog;
    editDialogDock = addRightDock(this, editDialog, "editDialogDock", tr("条码编辑"));

    propertyDock = new QDockWidget(tr("元素属性"), this);
    propertyDock->setObjectName(QStringLiteral("propertyDock"));
    addDockWidget(Qt::RightDockWidgetArea, propertyDock);
    propertyEditor = new ObjectController(this);
    propertyDock->setWidget(propertyEditor);
    // The property panel starts hidden; the view menu's toggle action shows it.
    propertyDock->hide();

    currentObject = nullptr;
    connect(contentEdit, &QTextEdit::textChanged, this, &MainWindow::contentChanged);
    // An edit made in the property editor is recorded as a Property edit and then announced to the
    // scene as an edit of that item.
    connect(propertyEditor, &ObjectController::objectEdited, this, [this](QObject *object) {
        recordItemEdit(EditSource::Property);
        DrawScene::announceItemEdited(dynamic_cast<QGraphicsItem *>(object));
    });
    // Undo and redo change items behind the panels' backs.
    connect(undoGroup, &QUndoGroup::indexChanged, this, [this] { followEditedItem(nullptr); });
}

// Only the first selected item is shown. An empty selection leaves every dock as it was.
void MainWindow::itemSelected()
{
    DrawView *view = activeMdiChild();
    if (!view)
        return;
    const QList<QGraphicsItem *> selected = view->scene()->selectedItems();
    if (selected.isEmpty())
        return;
    QGraphicsItem *item = selected.first();
    // Runs before currentObject and the panels switch to the new item.
    syncItemEdit();

    currentObject = dynamic_cast<QObject *>(item);
    propertyEditor->setEditedObject(currentObject);

    // Filling the editor writes the text back through contentChanged.
    if (const BarcodeSettings *settings = ShapeOps::barcodeSettings(item))
        contentEdit->setPlainText(settings->value);

    // The old panel is deleted at once here. followEditedItem uses deleteLater instead, because
    // there the old panel may still be emitting the signal that led to the call.
    if (QWidget *panel = createEditPanel(item)) {
        recordPanelEdits(panel);
        editDialogDock->setWidget(panel);
        delete editDialog;
        editDialog = panel;
    }

    updatePreview(item);
}

void MainWindow::contentChanged()
{
    DrawView *view = activeMdiChild();
    if (!view)
        return;
    const QList<QGraphicsItem *> selected = view->scene()->selectedItems();
    if (selected.isEmpty())
        return;
    QGraphicsItem *item = selected.first();
    BarcodeSettings *settings = ShapeOps::barcodeSettings(item);
    if (!settings)
        return;
    const QString text = contentEdit->toPlainText();
    // An emptied editor stores the content "0". followEditedItem treats an empty editor the same
    // way, so it does not overwrite the editor just because the item now holds "0".
    settings->value = text.isEmpty() ? QStringLiteral("0") : text;
    // Text items show their content at once; barcodes would otherwise wait
    // for the preview's refresh.
    item->update();
    // The write above has already happened, so the recorded edit includes the new content.
    recordItemEdit(EditSource::Content);
}

void MainWindow::recordPanelEdits(QWidget *panel)
{
    // Only barcode edit panels report their edits. Other panels are placed in the dock but leave
    // no record.
    if (auto *barcodePanel = qobject_cast<BarcodeEditPanel *>(panel))
        connect(barcodePanel, &BarcodeEditPanel::edited, this,
                [this] { recordItemEdit(EditSource::Panel); });
}

// A null item refreshes whatever is selected. A non-null item that is not the first selected one
// is ignored.
void MainWindow::followEditedItem(QGraphicsItem *item)
{
    DrawView *view = activeMdiChild();
    if (!view)
        return;
    const QList<QGraphicsItem *> selected = view->scene()->selectedItems();
    if (selected.isEmpty() || (item && item != selected.first()))
        return;
    QGraphicsItem *shown = selected.first();
    // A panel being typed into already shows what it wrote.
    const QWidget *focus = QApplication::focusWidget();
    // True when the focus widget is the panel itself or one of its children.
    const auto typingIn = [focus](const QWidget *panel) {
        return focus && panel && (panel == focus || panel->isAncestorOf(focus));
    };
    const BarcodeSettings *settings = ShapeOps::barcodeSettings(shown);
    if (settings && !typingIn(contentEdit)) {
        const QString text = contentEdit->toPlainText();
        // An emptied editor stands for the content "0".
        const QString stands = text.isEmpty() ? QStringLiteral("0") : text;
        // Example: with the editor empty and the stored value "0", nothing is rewritten. The
        // signal blocker keeps contentChanged from treating the rewrite as a new user edit.
        if (stands != settings->value) {
            const QSignalBlocker quiet(contentEdit);
            contentEdit->setPlainText(settings->value);
        }
    }
    auto *panel = qobject_cast<BarcodeEditPanel *>(editDialog);
    // Same item: the panel refreshes in place. A different item gets a new panel. If
    // createEditPanel returns null, for example for a non-barcode item, the old panel stays.
    if (panel && panel->editedItem() == dynamic_cast<BarcodeItem *>(shown)) {
        if (!typingIn(panel))
            panel->refreshFromItem();
    } else if (QWidget *replacement = createEditPanel(shown)) {
        recordPanelEdits(replacement);
        editDialogDock->setWidget(replacement);
        // The old panel may be the one announcing this edit.
        editDialog->deleteLater();
        editDialog = replacement;
    }
    propertyEditor->refresh();
    updatePreview(shown);
}

// The panel first follows whether its item still exists. Then the preview is redrawn for the first
// selected item, if there is one.
void MainWindow::updatePreview()
{
    if (auto *panel = qobject_cast<BarcodeEditPanel *>(editDialog))
        panel->followItemPresence();

    DrawView *view = activeMdiChild();
    if (!view)
        return;
    const QList<QGraphicsItem *> selected = view->scene()->selectedItems();
    if (!selected.isEmpty())
        updatePreview(selected.first());
}

void MainWindow::updatePreview(QGraphicsItem *item)
{
    // The kind check comes first, and dynamic_cast then confirms the class. Either one failing
    // leaves barcode null.
    auto *barcode =
        isBarcodeKind(ShapeOps::shapeKind(item)) ? dynamic_cast<BarcodeItem *>(item) : nullptr;
    if (!barcode) {
        // Nothing to preview: the stale bitmap of the last barcode with
        // 0.00mm labels would be a wrong picture of this item.
        previewLabel->setText(tr("设计预览 "));
        shownPreviewKey.clear();
        return;
    }
    // The key joins filmKey, the item's address in hex and its vector width and height, for
    // example an address 0x1a2b adds "1a2b". A different item, or a size change, therefore forces
    // a new render.
    const auto previewKey = [barcode] {
        return barcode->filmKey() + QByteArray::number(quintptr(barcode), 16) + ' ' +
               QByteArray::number(barcode->vectorWidth) + ' ' +
               QByteArray::number(barcode->vectorHeight);
    };
    // The key is unchanged, so the picture already shown is current and the costly render is
    // skipped.
    if (previewKey() == shownPreviewKey)
        return;
    barcode->update();
    const QImage canvas =
        FilmPreview::itemPreview(barcode, [barcode](const QString &path, QString *error) {
            return barcode->writeFilmFile(path, error);
        });
    FilmPreview::showInLabel(previewLabel, canvas);
    // The preview brought the painted size up to date.
    shownPreviewKey = previewKey();
}

// Padding is left entirely to FilmPreview.
QImage MainWindow::padPreviewImage(const QImage &image) const
{
    return FilmPreview::padPreviewImage(image);
}
