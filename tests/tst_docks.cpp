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
        // The new label has nothing selected: the docks edit nothing.
        verifyEmptyState();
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

    // What each dock shows, by what is selected, where; never an item of
    // another label or one that is not the selection.
    void docksFollowTheSelectionAcrossLabels_data()
    {
        QTest::addColumn<QString>("selection");
        QTest::addColumn<QString>("contentTitle");
        QTest::addColumn<QString>("content");
        QTest::addColumn<bool>("barcodePanel");
        QTest::addColumn<bool>("propertyObject");
        QTest::newRow("barcode") << "barcode"
                                 << "条码内容 "
                                 << "CODE-1" << true << true;
        QTest::newRow("text") << "text"
                              << "文字内容 "
                              << "标签文字" << false << true;
        QTest::newRow("rectangle") << "rect"
                                   << "内容 "
                                   << "" << false << true;
        QTest::newRow("two items") << "barcode+text"
                                   << "内容 "
                                   << "" << false << false;
        QTest::newRow("nothing") << ""
                                 << "内容 "
                                 << "" << false << false;
        QTest::newRow("nothing, after a barcode") << "barcode,none"
                                                  << "内容 "
                                                  << "" << false << false;
        QTest::newRow("other label's barcode, then a new label") << "barcode,new"
                                                                 << "内容 "
                                                                 << "" << false << false;
        QTest::newRow("barcode here, text in the other label, switched back")
            << "barcode,new,text,switch"
            << "条码内容 "
            << "CODE-1" << true << true;
        QTest::newRow("barcode in the label closed") << "barcode,new,barcode,close"
                                                     << "条码内容 "
                                                     << "CODE-1" << true << true;
    }
    void docksFollowTheSelectionAcrossLabels()
    {
        QFETCH(QString, selection);
        QFETCH(QString, contentTitle);
        QFETCH(QString, content);
        QFETCH(bool, barcodePanel);
        QFETCH(bool, propertyObject);

        QMdiSubWindow *firstLabel = mdiArea->activeSubWindow();
        QHash<QMdiSubWindow *, QObject *> selectedIn;
        for (const QString &step : selection.split(',', Qt::SkipEmptyParts)) {
            if (step == QLatin1String("new")) {
                window->newFile();
            } else if (step == QLatin1String("switch")) {
                mdiArea->setActiveSubWindow(firstLabel);
            } else if (step == QLatin1String("close")) {
                ModalDialogs::setMessageHook(
                    [](QWidget *, const QString &, const QString &, QMessageBox::StandardButtons,
                       QMessageBox::StandardButton) { return QMessageBox::Discard; });
                mdiArea->closeActiveSubWindow();
                QTRY_COMPARE(mdiArea->subWindowList().size(), 1);
                mdiArea->setActiveSubWindow(mdiArea->subWindowList().first());
            } else if (step == QLatin1String("none")) {
                scene()->clearSelection();
                selectedIn.remove(mdiArea->activeSubWindow());
            } else {
                scene()->clearSelection();
                for (const QString &kind : step.split('+')) {
                    const QPointF at(150 + 200 * scene()->items().size(), 200);
                    selectedIn[mdiArea->activeSubWindow()] =
                        dynamic_cast<QObject *>(addSelected(kind, at));
                }
            }
        }
        QObject *expected = selectedIn.value(mdiArea->activeSubWindow());
        QTRY_COMPARE(contentBox()->itemText(0), contentTitle);
        QCOMPARE(contentEdit()->toPlainText(), content);
        QCOMPARE(contentEdit()->isEnabled(), !content.isEmpty());
        auto *panel = qobject_cast<BarcodeEditPanel *>(editPanel());
        QCOMPARE(panel != nullptr, barcodePanel);
        if (panel) {
            QVERIFY(panel->isEnabled());
            QCOMPARE(dynamic_cast<QObject *>(panel->editedItem()), expected);
        } else {
            QVERIFY(!editPanel()->isEnabled());
        }
        QCOMPARE(propertyEditor()->editedObject(), propertyObject ? expected : nullptr);
        QCOMPARE(!shownPreview().isNull(), barcodePanel);
    }

    void theEmptyStateEditsNothing()
    {
        auto *item = add<GraphicsOnedItem>(QPointF(200, 200));
        item->value = QStringLiteral("KEEP");
        select(item);
        QPointer<QWidget> panel = editPanel();
        const int steps = undoStack->count();

        scene()->clearSelection();
        QVERIFY(!panel);
        verifyEmptyState();
        // Whatever reaches the editor goes nowhere and records nothing.
        contentEdit()->setPlainText(QStringLiteral("LOST"));
        QCOMPARE(item->value, QStringLiteral("KEEP"));
        QCOMPARE(undoStack->count(), steps);
        QTest::qWait(600);
        QVERIFY(shownPreview().isNull());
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

    // Showing an item is not an edit of it.
    void selectingAnItemWithoutContentLeavesItAsItIs()
    {
        auto *item = add<GraphicsTextItem>(QPointF(200, 200));
        item->value.clear();
        const int steps = undoStack->count();
        select(item);
        QVERIFY(item->value.isEmpty());
        QVERIFY(contentEdit()->toPlainText().isEmpty());
        QCOMPARE(undoStack->count(), steps);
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

    void deletingTheItemEmptiesTheDocks()
    {
        auto *item = add<GraphicsOnedItem>(QPointF(200, 200));
        select(item);
        QPointer<QWidget> panel = editPanel();
        QVERIFY(qobject_cast<BarcodeEditPanel *>(panel) && panel->isEnabled());
        delete item;
        QVERIFY(!panel);
        verifyEmptyState();
        QTest::qWait(600);
        verifyEmptyState();
    }

    void deletingOneOfTwoSelectedItemsShowsTheOther()
    {
        auto *first = add<GraphicsOnedItem>(QPointF(200, 200));
        auto *second = add<GraphicsTwodItem>(QPointF(500, 400));
        first->setSelected(true);
        second->setSelected(true);
        verifyEmptyState();
        // The scene reports the smaller selection while the item is being
        // destroyed; the item left over is then the one shown.
        delete first;
        auto *current = qobject_cast<BarcodeEditPanel *>(editPanel());
        QVERIFY(current);
        QCOMPARE(current->editedItem(), second);
        QCOMPARE(propertyEditor()->editedObject(), static_cast<QObject *>(second));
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

        QPointer<BarcodeEditPanel> replaced = panel;
        undoStack->undo();
        QVERIFY(!item->scene());
        QTRY_VERIFY(!replaced);
        verifyEmptyState();
        // The item comes back selected, and the selection installs a new
        // panel for it.
        undoStack->redo();
        panel = qobject_cast<BarcodeEditPanel *>(editPanel());
        QVERIFY(panel && panel->isEnabled());
        QCOMPARE(panel->editedItem(), item);
        replaced = panel;
        undoStack->undo();
        QTRY_VERIFY(!replaced);
        // Dropping the history deletes the item with its command.
        undoStack->clear();
        verifyEmptyState();
        QTest::qWait(600);
    }

    void deleteActionAndClosingTheLabelDisableThePanel()
    {
        auto *item = add<GraphicsJpItem>(QPointF(200, 200));
        select(item);
        auto *panel = qobject_cast<BarcodeEditPanel *>(editPanel());
        QVERIFY(panel && panel->isEnabled());
        QPointer<BarcodeEditPanel> replaced = panel;
        window->findChild<QAction *>("deleteAct")->trigger();
        QVERIFY(!item->scene());
        QTRY_VERIFY(!replaced);
        verifyEmptyState();
        // Undoing the deletion brings the item back selected, with a new panel.
        undoStack->undo();
        panel = qobject_cast<BarcodeEditPanel *>(editPanel());
        QVERIFY(panel && panel->isEnabled());
        QCOMPARE(panel->editedItem(), item);

        ModalDialogs::setMessageHook(
            [](QWidget *, const QString &, const QString &, QMessageBox::StandardButtons,
               QMessageBox::StandardButton) { return QMessageBox::Discard; });
        replaced = panel;
        mdiArea->closeAllSubWindows();
        QTRY_VERIFY(mdiArea->subWindowList().isEmpty());
        QTRY_VERIFY(!replaced);
        verifyEmptyState();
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
    QToolBox *contentBox() const { return qobject_cast<QToolBox *>(dock("contentDock")->widget()); }
    void verifyEmptyState() const
    {
        QCOMPARE(contentBox()->itemText(0), QStringLiteral("内容 "));
        QVERIFY(contentEdit()->toPlainText().isEmpty());
        QVERIFY(!contentEdit()->isEnabled());
        QVERIFY(!contentEdit()->placeholderText().isEmpty());
        QVERIFY(!qobject_cast<BarcodeEditPanel *>(editPanel()));
        QVERIFY(!editPanel()->isEnabled());
        QVERIFY(!propertyEditor()->editedObject());
        QVERIFY(shownPreview().isNull());
        QCOMPARE(previewLabel()->text(), QStringLiteral("设计预览 "));
    }
    QGraphicsItem *addSelected(const QString &kind, const QPointF &at)
    {
        QGraphicsItem *item = nullptr;
        if (kind == QLatin1String("barcode")) {
            auto *barcode = add<GraphicsOnedItem>(at);
            barcode->value = QStringLiteral("CODE-1");
            item = barcode;
        } else if (kind == QLatin1String("text")) {
            auto *text = add<GraphicsTextItem>(at);
            text->value = QStringLiteral("标签文字");
            item = text;
        } else {
            item = add<GraphicsRectItem>(at);
        }
        item->setSelected(true);
        return item;
    }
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
