#include "support/testmain.h"

#include "app/mainwindow.h"
#include "canvas/drawscene.h"
#include "canvas/drawtool.h"
#include "dialogs/desgindialog.h"
#include "dialogs/filmpreview.h"
#include "dialogs/onedesgindialog.h"
#include "dialogs/previewfile.h"
#include "dialogs/twodesgindialog.h"
#include "items/graphicsjpitem.h"
#include "items/graphicsoneditem.h"
#include "items/graphicsrectitem.h"
#include "items/graphicstextitem.h"
#include "items/graphicstwoditem.h"
#include "properties/objectcontroller.h"
#include "properties/propertybrowser.h"
#include "ui/modaldialogs.h"
#include "view/drawview.h"

#include <QAction>
#include <QCheckBox>
#include <QDockWidget>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTextEdit>
#include <QToolBox>
#include <QTreeWidget>
#include <QUndoStack>

#include <memory>
#include <type_traits>

class TestDocks : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        DrawTool::currentShape = ShapeKind::selection;
        window = new MainWindow;
        window->showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        mdiArea = window->findChild<QMdiArea *>();
        undoStack = window->findChild<QUndoStack *>();
        QVERIFY(mdiArea && undoStack && scene());
    }
    void cleanup()
    {
        delete window;
        ModalDialogs::resetHooks();
    }

    void docksAtStartUp()
    {
        const QStringList names = {"previewDock", "contentDock", "editDialogDock", "propertyDock"};
        for (const QString &name : names) {
            QDockWidget *d = dock(name);
            QVERIFY2(d, qPrintable(name));
            QCOMPARE(window->dockWidgetArea(d), Qt::RightDockWidgetArea);
            QCOMPARE(d->isHidden(), name == QLatin1String("propertyDock"));
        }
        QCOMPARE(dock("propertyDock")->windowTitle(), QStringLiteral("元素属性"));
        QVERIFY(qobject_cast<ObjectController *>(dock("propertyDock")->widget()));
        // The property dock can be shown from the docks' context menu.
        const std::unique_ptr<QMenu> menu(window->createPopupMenu());
        QVERIFY(menu->actions().contains(dock("propertyDock")->toggleViewAction()));
        for (const QString &name : names.mid(0, 3)) {
            QVERIFY(dock(name)->windowTitle().isEmpty());
            QVERIFY(!dock(name)->toggleViewAction()->text().isEmpty());
            QCOMPARE(dock(name)->minimumWidth(), 250);
        }

        QCOMPARE(previewLabel()->text(), QStringLiteral("设计预览 "));
        QCOMPARE(previewLabel()->alignment(), Qt::AlignCenter);
        auto *box = qobject_cast<QToolBox *>(dock("contentDock")->widget());
        QVERIFY(box);
        QCOMPARE(box->count(), 1);
        QCOMPARE(box->itemText(0), QStringLiteral("条码内容 "));
        QCOMPARE(contentEdit()->toPlainText(), QStringLiteral("请在此处输入你要生成条码内容 "));

        auto *panel = qobject_cast<desginDialog *>(editPanel());
        QVERIFY(panel);
        QVERIFY(!panel->editedItem());
        QVERIFY(!panel->isEnabled());
    }

    void selectingABarcodeInstallsThePanelOfItsKind()
    {
        auto *first = add<GraphicsOnedItem>(QPointF(150, 150));
        auto *second = add<GraphicsOnedItem>(QPointF(500, 400));
        second->whitespace = 6;
        second->bwr = 3.5f;
        second->value = QStringLiteral("SECOND");

        select(first);
        QPointer<QWidget> firstPanel = editPanel();
        auto *oned = qobject_cast<oneDesginDialog *>(editPanel());
        QVERIFY(oned);
        QCOMPARE(oned->editedItem(), first);
        QCOMPARE(oned->parentWidget(), dock("editDialogDock"));
        QVERIFY(oned->isEnabled());

        select(second);
        QVERIFY(!firstPanel); // replaced and deleted
        oned = qobject_cast<oneDesginDialog *>(editPanel());
        QVERIFY(oned);
        QCOMPARE(oned->editedItem(), second);
        QCOMPARE(oned->findChild<QSpinBox *>("spinBox_2")->value(), 6);
        QCOMPARE(oned->findChild<QDoubleSpinBox *>("doubleSpinBox")->value(), 3.5);
        QCOMPARE(contentEdit()->toPlainText(), QStringLiteral("SECOND"));
        // The new panel edits the second item only.
        oned->findChild<QSpinBox *>("spinBox_3")->setValue(11);
        QCOMPARE(second->vwhitespace, 11);
        QCOMPARE(first->vwhitespace, 0);

        auto *twod = add<GraphicsTwodItem>(QPointF(400, 150));
        select(twod);
        QVERIFY(qobject_cast<twoDesginDialog *>(editPanel()));
        auto *jp = add<GraphicsJpItem>(QPointF(150, 450));
        select(jp);
        QVERIFY(qobject_cast<desginDialog *>(editPanel()));
        QCOMPARE(qobject_cast<desginDialog *>(editPanel())->editedItem(), jp);
    }

    void otherKindsFillTheEditorsButKeepThePanel()
    {
        auto *barcode = add<GraphicsTwodItem>(QPointF(150, 150));
        select(barcode);
        QWidget *panel = editPanel();

        auto *text = add<GraphicsTextItem>(QPointF(500, 300));
        text->value = QStringLiteral("标签文字");
        select(text);
        QCOMPARE(editPanel(), panel);
        QCOMPARE(contentEdit()->toPlainText(), QStringLiteral("标签文字"));
        QCOMPARE(propertyEditor()->editedObject(), static_cast<QObject *>(text));

        auto *rect = add<GraphicsRectItem>(QPointF(300, 450));
        select(rect);
        QCOMPARE(editPanel(), panel);
        QCOMPARE(propertyEditor()->editedObject(), static_cast<QObject *>(rect));
    }

    void anEmptySelectionKeepsEverything()
    {
        auto *item = add<GraphicsOnedItem>(QPointF(200, 200));
        item->value = QStringLiteral("KEEP");
        select(item);
        QWidget *panel = editPanel();
        const QPixmap preview = shownPreview();

        scene()->clearSelection();
        QCOMPARE(editPanel(), panel);
        QCOMPARE(contentEdit()->toPlainText(), QStringLiteral("KEEP"));
        QCOMPARE(propertyEditor()->editedObject(), static_cast<QObject *>(item));
        QCOMPARE(shownPreview().cacheKey(), preview.cacheKey());
    }

    void propertyDockShowsTheSelectedItemsClasses()
    {
        auto *item = add<GraphicsOnedItem>(QPointF(200, 200));
        select(item);
        QCOMPARE(propertyEditor()->editedObject(), static_cast<QObject *>(item));
        QTreeWidget *tree = propertyEditor()->findChild<PropertyBrowser *>()->treeWidget();
        QStringList groups;
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            groups << tree->topLevelItem(i)->text(0);
        // Shown by their display names.
        QVERIFY2(groups.contains(QStringLiteral("一维码")), qPrintable(groups.join(',')));
        QVERIFY2(groups.contains(QStringLiteral("图形")), qPrintable(groups.join(',')));
    }

    void contentEditorWritesTheFirstSelectedItem_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::newRow("text") << "6901234560015"
                              << "6901234560015";
        QTest::newRow("Chinese") << "条码"
                                 << "条码";
        QTest::newRow("empty gives 0") << ""
                                       << "0";
    }
    void contentEditorWritesTheFirstSelectedItem()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        auto *item = add<GraphicsOnedItem>(QPointF(200, 200));
        select(item);
        contentEdit()->setPlainText(typed);
        QCOMPARE(item->value, stored);
        QCOMPARE(contentEdit()->toPlainText(), typed);
    }

    void selectingAnItemWithoutContentStoresZero()
    {
        auto *item = add<GraphicsTextItem>(QPointF(200, 200));
        item->value.clear();
        select(item);
        QCOMPARE(item->value, QStringLiteral("0"));
        QVERIFY(contentEdit()->toPlainText().isEmpty());
    }

    void contentEditorWithoutSelectionWritesNothing()
    {
        auto *item = add<GraphicsOnedItem>(QPointF(200, 200));
        select(item);
        scene()->clearSelection();
        contentEdit()->setPlainText(QStringLiteral("LATER"));
        QCOMPARE(item->value, QStringLiteral("Marquetta2022"));
    }

    void previewShowsTheBitmapWithItsSizeInMillimetres()
    {
        // A floating dock large enough for the unscaled picture.
        dock("previewDock")->setFloating(true);
        dock("previewDock")->resize(1500, 900);
        QTRY_VERIFY(previewLabel()->width() > 1200);

        auto *item = add<GraphicsOnedItem>(QPointF(200, 200));
        QCoreApplication::processEvents();
        // A stale size from an earlier paint is not what the preview shows:
        // it brings the size up to date with the item's settings.
        item->vectorWidth = 283.46f;
        item->vectorHeight = 56.69f;
        select(item);
        QVERIFY(item->vectorWidth != 283.46f);
        QVERIFY(item->vectorWidth > 0);

        const QImage bitmap(PreviewFile::path());
        QVERIFY(!bitmap.isNull());
        const QImage shown = shownPreview().toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(FilmPreview::millimetreText(283.46f), QStringLiteral("100.00mm"));
        const QImage expected =
            FilmPreview::annotatedCanvas(bitmap, item->vectorWidth, item->vectorHeight)
                .convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(shown, expected);
        // The labels are really there: another size draws another picture.
        QVERIFY(shown !=
                FilmPreview::annotatedCanvas(bitmap, 0, 0).convertToFormat(QImage::Format_ARGB32));
        // The bitmap is the film of the selected item, whole, 30 pixels from
        // the top and 10 from the right: no label runs into it.
        QCOMPARE(
            shown.copy(shown.width() - 10 - bitmap.width(), 30, bitmap.width(), bitmap.height()),
            bitmap.convertToFormat(QImage::Format_ARGB32));
    }

    void otherKindsHaveNoPreview()
    {
        auto *barcode = add<GraphicsOnedItem>(QPointF(200, 200));
        select(barcode);
        QVERIFY(shownPreview().width() > 40);
        select(add<GraphicsRectItem>(QPointF(500, 400)));
        QVERIFY(shownPreview().isNull());
        QCOMPARE(previewLabel()->text(), QStringLiteral("设计预览 "));
        // Nor does the refresh draw one.
        QTest::qWait(600);
        QVERIFY(shownPreview().isNull());
    }

    void previewFollowsTheSelectionOnTheRefresh()
    {
        auto *item = add<GraphicsOnedItem>(QPointF(200, 200));
        select(item);
        // The preview brought the item's stored size up to date.
        QVERIFY(item->vectorWidth > 0);
        QFile::remove(PreviewFile::path());
        // A change made behind the panels' backs shows on the next refresh.
        item->value = QStringLiteral("Refreshed");
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(PreviewFile::path()), 2000);
    }

    // Nothing changes, nothing is written: the refresh leaves the film alone
    // until a setting of the barcode changes.
    void idleRefreshWritesNoFilm()
    {
        auto *item = add<GraphicsOnedItem>(QPointF(200, 200));
        select(item);
        QTRY_VERIFY(item->vectorWidth > 0);
        QTest::qWait(1100); // the refresh after that paint shows its size
        QFile::remove(PreviewFile::path());
        QTest::qWait(1100);
        QVERIFY(!QFile::exists(PreviewFile::path()));
        item->setValue(QStringLiteral("changed"));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(PreviewFile::path()), 2000);
    }

    void deletingTheItemDisablesItsPanel()
    {
        auto *item = add<GraphicsOnedItem>(QPointF(200, 200));
        select(item);
        auto *panel = qobject_cast<BarcodeEditPanel *>(editPanel());
        QVERIFY(panel && panel->isEnabled());
        delete item;
        QVERIFY(!panel->isEnabled());
        QVERIFY(!panel->editedItem());
        QVERIFY(!propertyEditor()->editedObject());
        // Its controls and the refresh go on without the item.
        panel->findChild<QSpinBox *>("spinBox_2")->setValue(9);
        panel->findChild<QCheckBox *>("checkBox_4")->click();
        QTest::qWait(600);
        QVERIFY(!panel->isEnabled());
        QCOMPARE(editPanel(), panel);
    }

    void deletingOneOfTwoSelectedItemsMovesThePanelOn()
    {
        auto *first = add<GraphicsOnedItem>(QPointF(200, 200));
        auto *second = add<GraphicsTwodItem>(QPointF(500, 400));
        first->setSelected(true);
        second->setSelected(true);
        QPointer<QWidget> panel = editPanel();
        auto *edited = qobject_cast<BarcodeEditPanel *>(editPanel())->editedItem();
        BarcodeItem *other = edited == first ? static_cast<BarcodeItem *>(second) : first;
        // The scene reports the smaller selection while the item is being
        // destroyed; the panel of the item left over replaces the old one.
        delete edited;
        QVERIFY(!panel);
        auto *current = qobject_cast<BarcodeEditPanel *>(editPanel());
        QVERIFY(current);
        QCOMPARE(current->editedItem(), other);
        QCOMPARE(propertyEditor()->editedObject(), static_cast<QObject *>(other));
        QTest::qWait(600);
        QVERIFY(current->isEnabled());
    }

    void undoingTheAdditionDisablesThePanel()
    {
        auto *item = new GraphicsOnedItem(QRect(0, 0, 300, 200), true);
        item->shapeKind = toInt(ShapeKind::oned);
        item->commitGeometry();
        item->setPos(200, 200);
        scene()->addItem(item);
        emit scene()->itemAdded(item);
        QCOMPARE(undoStack->count(), 1);
        select(item);
        auto *panel = qobject_cast<BarcodeEditPanel *>(editPanel());
        QVERIFY(panel && panel->isEnabled());

        undoStack->undo();
        QVERIFY(!item->scene());
        QTRY_VERIFY(!panel->isEnabled());
        // The item comes back selected, and the selection installs a new
        // panel for it.
        QPointer<BarcodeEditPanel> replaced = panel;
        undoStack->redo();
        QVERIFY(!replaced);
        panel = qobject_cast<BarcodeEditPanel *>(editPanel());
        QVERIFY(panel && panel->isEnabled());
        QCOMPARE(panel->editedItem(), item);
        undoStack->undo();
        QTRY_VERIFY(!panel->isEnabled());
        // Dropping the history deletes the item with its command.
        undoStack->clear();
        QVERIFY(!panel->editedItem());
        QVERIFY(!panel->isEnabled());
        panel->findChild<QPushButton *>("pushButton")->click();
        QTest::qWait(600);
    }

    void deleteActionAndClosingTheLabelDisableThePanel()
    {
        auto *item = add<GraphicsJpItem>(QPointF(200, 200));
        select(item);
        auto *panel = qobject_cast<BarcodeEditPanel *>(editPanel());
        QVERIFY(panel && panel->isEnabled());
        window->findChild<QAction *>("deleteAct")->trigger();
        QVERIFY(!item->scene());
        QTRY_VERIFY(!panel->isEnabled());
        // Undoing the deletion brings the item back selected, with a new panel.
        undoStack->undo();
        panel = qobject_cast<BarcodeEditPanel *>(editPanel());
        QVERIFY(panel && panel->isEnabled());
        QCOMPARE(panel->editedItem(), item);

        ModalDialogs::setMessageHook(
            [](QWidget *, const QString &, const QString &, QMessageBox::StandardButtons,
               QMessageBox::StandardButton) { return QMessageBox::Discard; });
        mdiArea->closeAllSubWindows();
        QTRY_VERIFY(mdiArea->subWindowList().isEmpty());
        QTRY_VERIFY(!panel->isEnabled());
        panel->findChild<QSpinBox *>("spinBox_4")->setValue(2);
    }

private:
    DrawScene *scene() const
    {
        QMdiSubWindow *sub = mdiArea->activeSubWindow();
        auto *view = sub ? qobject_cast<DrawView *>(sub->widget()) : nullptr;
        return view ? view->drawScene() : nullptr;
    }
    QDockWidget *dock(const QString &name) const { return window->findChild<QDockWidget *>(name); }
    QLabel *previewLabel() const { return qobject_cast<QLabel *>(dock("previewDock")->widget()); }
    QPixmap shownPreview() const { return previewLabel()->pixmap(Qt::ReturnByValue); }
    QTextEdit *contentEdit() const { return dock("contentDock")->findChild<QTextEdit *>(); }
    QWidget *editPanel() const { return dock("editDialogDock")->widget(); }
    ObjectController *propertyEditor() const
    {
        return qobject_cast<ObjectController *>(dock("propertyDock")->widget());
    }

    // A content item gets its kind from the tool that places it, as here.
    template <class Item> static int contentKindOf()
    {
        if (std::is_same<Item, GraphicsTextItem>::value)
            return toInt(ShapeKind::text);
        if (std::is_same<Item, GraphicsOnedItem>::value)
            return toInt(ShapeKind::oned);
        if (std::is_same<Item, GraphicsTwodItem>::value)
            return toInt(ShapeKind::twod);
        if (std::is_same<Item, GraphicsJpItem>::value)
            return toInt(ShapeKind::jp);
        return -1;
    }
    template <class Item> Item *add(const QPointF &at)
    {
        auto *item = new Item(QRect(0, 0, 200, 120), true);
        item->shapeKind = contentKindOf<Item>();
        item->commitGeometry();
        item->setPos(at);
        scene()->addItem(item);
        return item;
    }
    void select(QGraphicsItem *item)
    {
        scene()->clearSelection();
        item->setSelected(true);
    }

    MainWindow *window = nullptr;
    QMdiArea *mdiArea = nullptr;
    QUndoStack *undoStack = nullptr;
};

MARQUETTA_TEST_MAIN(TestDocks)
#include "tst_docks.moc"
