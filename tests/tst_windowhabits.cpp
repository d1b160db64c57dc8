// What the window proposes and shows on its own: export names taken from
// the design, and an opened label fitted to its window.
#include "support/editwindow.h"
#include "support/testmain.h"

#include "ui/modaldialogs.h"

#include <QTemporaryDir>

class TestWindowHabits : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { ModalDialogs::resetHooks(); }

    void exportsProposeTheDesignsName_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("pdf") << "pdfAct"
                             << ".pdf";
        QTest::newRow("picture") << "imageAct"
                                 << ".png";
    }
    void exportsProposeTheDesignsName()
    {
        QFETCH(QString, action);
        QFETCH(QString, suffix);
        QTemporaryDir folder;
        EditWindow w;
        const QString design = folder.filePath(QStringLiteral("WH-0101 shelf.xml"));
        QVERIFY(w.view->document()->save(design));
        QString proposed;
        ModalDialogs::setSaveFileHook(
            [&](QWidget *, const QString &, const QString &dir, const QString &) {
                proposed = dir;
                return QString(); // cancelled: nothing is written
            });
        w.action(qPrintable(action))->trigger();
        QCOMPARE(QFileInfo(proposed).fileName(), QStringLiteral("WH-0101 shelf") + suffix);
        QCOMPARE(QFileInfo(proposed).absolutePath(), QFileInfo(design).absolutePath());
    }

    void anOpenedLabelFitsItsWindow()
    {
        QTemporaryDir folder;
        const QString design = folder.filePath(QStringLiteral("small.xml"));
        {
            EditWindow w;
            // A 70 x 37 mm label.
            w.scene->setSceneRect(0, 0, 198.4, 104.9);
            QVERIFY(w.view->document()->save(design));
        }
        EditWindow w;
        QVERIFY(w.window->openFile(design));
        auto *view = qobject_cast<DrawView *>(w.area->activeSubWindow()->widget());
        QVERIFY(view && view != w.view);
        // Zoomed in from 100 %, until the label spans most of the window.
        QTRY_VERIFY(view->transform().m11() > 1.5);
        const QRect shown = view->mapFromScene(view->sceneRect()).boundingRect();
        QVERIFY(shown.width() > view->viewport()->width() / 2 ||
                shown.height() > view->viewport()->height() / 2);
    }
};

MARQUETTA_TEST_MAIN(TestWindowHabits)
#include "tst_windowhabits.moc"
