#include "app/selectiondocks.h"

#include "app/geometrybar.h"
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
    if (!item)
        return nullptr;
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
    m_previewLabel = new QLabel(windowText("Design preview "));
    m_previewLabel->setAlignment(Qt::AlignCenter);
    addRightDock(window, m_previewLabel, "previewDock", windowText("Design preview"));

    m_contentBox = new QToolBox;
    m_contentBox->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Ignored);
    m_contentEdit = new QTextEdit;
    m_contentEdit->setPlainText(windowText("Type the barcode content here "));
    // The fields offered are those of the label active when the menu opens.
    const auto activeFields = [this] {
        LabelDocument *label = m_activeLabel();
        return InsertFieldButton::fieldsOfLabel(label ? label->scene() : nullptr)();
    };
    m_contentBox->addItem(InsertFieldButton::withButton(m_contentEdit, activeFields), QIcon(),
                          windowText("Barcode content "));
    addRightDock(window, m_contentBox, "contentDock", windowText("Barcode content"));

    m_editPanel = createEmptyPanel();
    m_editPanelDock =
        addRightDock(window, m_editPanel, "editDialogDock", windowText("Barcode edit"));

    m_propertyDock = new QDockWidget(windowText("Item properties"), window);
    m_propertyDock->setObjectName(QStringLiteral("propertyDock"));
    window->addDockWidget(Qt::RightDockWidgetArea, m_propertyDock);
    m_propertyEditor = new ObjectController(window);
    m_propertyDock->setWidget(m_propertyEditor);
    m_propertyDock->hide();

    m_geometryBar = new GeometryBar(window);
    window->addToolBar(Qt::BottomToolBarArea, m_geometryBar);
    connect(m_geometryBar, &GeometryBar::edited, this, [this](const QString &control) {
        recordItemEdit(LabelDocument::EditSource::Property, control);
        DrawScene::announceItemEdited(shownItem());
    });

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
    return dynamic_cast<QGraphicsItem *>(m_currentObject.data());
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
    LabelDocument *label = m_activeLabel();
    const QList<QGraphicsItem *> selected =
        label ? label->scene()->selectedItems() : QList<QGraphicsItem *>();
    // With several items selected, an edit of "the" item would reach only
    // one of them: the docks show none.
    QGraphicsItem *item = selected.size() == 1 ? selected.first() : nullptr;
    syncItemEdit();
    m_currentObject = dynamic_cast<QObject *>(item);
    m_propertyEditor->setEditedObject(m_currentObject);
    m_geometryBar->showItem(item);
    showContentOf(item, selected.size());
    if (QWidget *panel = createEditPanel(item))
        replaceEditPanel(panel, false);
    else if (!qobject_cast<QLabel *>(m_editPanel))
        replaceEditPanel(createEmptyPanel(), false);
    showPreviewOf(item);
}

void SelectionDocks::showContentOf(QGraphicsItem *item, int selectedCount)
{
    const int kind = item ? ShapeOps::shapeKind(item) : -1;
    const bool hasContent = kind == toInt(ShapeKind::text) || isBarcodeKind(kind);
    m_contentBox->setItemText(0, kind == toInt(ShapeKind::text) ? windowText("Text content ")
                                 : hasContent                   ? windowText("Barcode content ")
                                                                : windowText("Content "));
    // Showing an item is not an edit: the item keeps its text as it is.
    const QSignalBlocker quiet(m_contentEdit);
    m_contentEdit->setEnabled(hasContent);
    // The page holds the insert-field button too: nothing to insert into.
    if (m_contentEdit->parentWidget() != m_contentBox)
        m_contentEdit->parentWidget()->setEnabled(hasContent);
    if (hasContent) {
        m_contentEdit->setPlaceholderText(QString());
        m_contentEdit->setPlainText(ShapeOps::barcodeSettings(item)->value);
        return;
    }
    m_contentEdit->clear();
    m_contentEdit->setPlaceholderText(
        selectedCount > 1 ? QCoreApplication::translate("MainWindow", "%n item(s) selected",
                                                        nullptr, selectedCount)
        : item            ? windowText("The selected item has no text content")
                          : windowText("Select a text or barcode item to edit its content here"));
}

QWidget *SelectionDocks::createEmptyPanel()
{
    auto *empty = new QLabel(windowText("Select a barcode item to edit its settings here"));
    empty->setObjectName(QStringLiteral("emptyEditPanel"));
    empty->setAlignment(Qt::AlignCenter);
    empty->setWordWrap(true);
    empty->setEnabled(false);
    // Docks do not ask their widget's height for a width: the prompt keeps
    // the height its wrapped lines take at the dock's narrowest.
    empty->setMinimumHeight(empty->heightForWidth(DockMinimumWidth - 2 * empty->margin()));
    return empty;
}

void SelectionDocks::contentChanged()
{
    QGraphicsItem *item = shownItem();
    BarcodeSettings *settings = item ? ShapeOps::barcodeSettings(item) : nullptr;
    if (!settings || !m_contentEdit->isEnabled())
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
    if (settings && m_contentEdit->isEnabled() && !typingIn(m_contentEdit)) {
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
    } else if (!qobject_cast<QLabel *>(m_editPanel)) {
        replaceEditPanel(createEmptyPanel(), true);
    }
    m_propertyEditor->refresh();
    m_geometryBar->refresh();
    showPreviewOf(shown);
}

void SelectionDocks::refreshPreview()
{
    if (auto *panel = qobject_cast<BarcodeEditPanel *>(m_editPanel))
        panel->followItemPresence();
    // Moves and turns by mouse show in the fields on this refresh.
    m_geometryBar->refresh();
    showPreviewOf(shownItem());
}

void SelectionDocks::showPreviewOf(QGraphicsItem *item)
{
    auto *barcode = item && isBarcodeKind(ShapeOps::shapeKind(item))
                        ? dynamic_cast<BarcodeItem *>(item)
                        : nullptr;
    if (!barcode) {
        // Nothing to preview: the stale bitmap of the last barcode with
        // 0.00mm labels would be a wrong picture of this item.
        m_previewLabel->setText(windowText("Design preview "));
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
            return barcode->writePreviewFilm(path, FilmPreview::MaxPreviewPixels, error);
        });
    FilmPreview::showInLabel(m_previewLabel, canvas);
    // The preview brought the painted size up to date.
    m_shownPreviewKey = previewKey();
}
