/*
 * Tests the recent-files list, the main window's use of it, and the window layout kept between
 * runs. RecentFiles and MainWindow keep their state in QSettings, so cleanup clears the settings
 * and the dialog hooks after each test function, and every test starts with an empty list and no
 * stored layout. The list is checked directly through files() and fillMenu(), then through the
 * window's recentMenu, which is filled on aboutToShow and whose file actions reopen designs.
 */
#include "support/testmain.h"

#include "app/mainwindow.h"
#include "app/recentfiles.h"
#include "document/labeldocument.h"
#include "ui/modaldialogs.h"
#include "view/drawview.h"

#include <QDockWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QSettings>
#include <QTemporaryDir>

namespace
{
const char *const emptyDesign =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<!DOCTYPE Marquetta2022>\n<canvas width=\"800\" height=\"600\"/>\n";

// Writes a minimal design and returns its canonical path, the form the list's entries are compared
// in; QFileInfo gives an empty canonical path if the file was never created.
QString writeDesign(const QTemporaryDir &dir, const QString &name)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(emptyDesign);
    return QFileInfo(path).canonicalFilePath();
}

// Collects the path each action carries in its data, in menu order; actions with empty data, such
// as the clear action, are left out, so the result can be compared with files().
QStringList fileEntries(QMenu *menu)
{
    QStringList files;
    for (QAction *action : menu->actions()) {
        if (!action->data().toString().isEmpty())
            files << action->data().toString();
    }
    return files;
}
} // namespace

class TestRecentFiles : public QObject
{
    Q_OBJECT

private slots:
    // Without clearing the settings, the list and the layout written by one test would be read by
    // the next.
    void cleanup()
    {
        ModalDialogs::resetHooks();
        QSettings().clear();
    }

    void keepsTheTenNewestFirstAndDropsMissingFiles()
    {
        QTemporaryDir dir;
        QStringList paths;
        // Twelve files against a limit of ten, so label0 and label1, the two oldest, must be
        // dropped.
        for (int i = 0; i < 12; ++i)
            paths << writeDesign(dir, QStringLiteral("label%1.xml").arg(i));
        RecentFiles recent;
        for (const QString &path : paths)
            recent.add(path);
        QStringList expected;
        for (int i = 11; i >= 2; --i)
            expected << paths.at(i);
        QCOMPARE(recent.files(), expected);

        // Opening one again moves it to the top without a second entry.
        recent.add(paths.at(5));
        QCOMPARE(recent.files().first(), paths.at(5));
        QCOMPARE(recent.files().count(paths.at(5)), 1);
        QCOMPARE(recent.files().size(), RecentFiles::MaxEntries);

        // A relative name is the same file.
        const QString cwd = QDir::currentPath();
        // A relative path resolves against the current directory, so the directory is switched for
        // this one add and restored at once.
        QDir::setCurrent(dir.path());
        recent.add(QStringLiteral("label7.xml"));
        QDir::setCurrent(cwd);
        QCOMPARE(recent.files().first(), paths.at(7));
        QCOMPARE(recent.files().size(), RecentFiles::MaxEntries);

        // Deleting a listed file is enough: files() leaves it out without an explicit remove,
        // which leaves nine entries.
        QFile::remove(paths.at(9));
        QVERIFY(!recent.files().contains(paths.at(9)));
        QCOMPARE(recent.files().size(), RecentFiles::MaxEntries - 1);

        QMenu menu;
        recent.fillMenu(&menu);
        QCOMPARE(fileEntries(&menu), recent.files());
        // Entries are numbered from &1, so the first one gets the shortcut 1.
        QVERIFY(menu.actions().first()->text().startsWith(QLatin1String("&1 ")));
        // The missing file stays out of the stored list too.
        QVERIFY(!QSettings().value("recentFiles").toStringList().contains(paths.at(9)));

        // Found by object name; it is enabled while the list has entries and disabled once the
        // list is empty.
        QAction *clear = menu.findChild<QAction *>(QStringLiteral("clearRecentFilesAct"));
        QVERIFY(clear && clear->isEnabled());
        clear->trigger();
        QVERIFY(recent.files().isEmpty());
        recent.fillMenu(&menu);
        QVERIFY(fileEntries(&menu).isEmpty());
        QVERIFY(!menu.findChild<QAction *>(QStringLiteral("clearRecentFilesAct"))->isEnabled());
    }

    void openedAndSavedDesignsAreListedAndReopenFromTheMenu()
    {
        QTemporaryDir dir;
        const QString first = writeDesign(dir, QStringLiteral("first.xml"));
        const QString second = writeDesign(dir, QStringLiteral("second & more.xml"));
        int warnings = 0;
        // Counts warnings instead of showing them; the single expected warning comes from opening
        // the missing file, which must not be listed either.
        ModalDialogs::setMessageHook([&warnings](QWidget *, const QString &, const QString &,
                                                 QMessageBox::StandardButtons,
                                                 QMessageBox::StandardButton) {
            ++warnings;
            return QMessageBox::Ok;
        });
        MainWindow window;
        QVERIFY(window.openFile(first));
        QVERIFY(window.openFile(second));
        QVERIFY(!window.openFile(dir.filePath(QStringLiteral("missing.xml"))));
        QCOMPARE(warnings, 1);
        auto *menu = window.findChild<QMenu *>(QStringLiteral("recentMenu"));
        QVERIFY(menu);
        // The menu builds its entries only when it is about to show, so the signal is emitted by
        // hand.
        emit menu->aboutToShow();
        QCOMPARE(fileEntries(menu), QStringList({second, first}));
        // A lone & in a menu text marks a shortcut, so the name is shown with it escaped as &&.
        QVERIFY(menu->actions().first()->text().contains(QLatin1String("second && more.xml")));

        auto *area = window.findChild<QMdiArea *>();
        area->closeAllSubWindows();
        QCOMPARE(area->subWindowList().size(), 0);
        // Action 1 is the older design, first.xml; reopening it opens one window and moves it back
        // to the top.
        menu->actions().at(1)->trigger();
        QCOMPARE(area->subWindowList().size(), 1);
        auto *view = qobject_cast<DrawView *>(area->subWindowList().first()->widget());
        QCOMPARE(view->document()->fileName(), first);
        emit menu->aboutToShow();
        QCOMPARE(fileEntries(menu), QStringList({first, second}));
    }

    void windowGeometryAndDocksAreRemembered()
    {
        QSize size;
        {
            MainWindow window;
            // Cleanup has cleared any earlier settings, so no layout is stored and restoring
            // reports false.
            QVERIFY(!window.restoreWindowLayout());
            window.show();
            window.resize(900, 640);
            window.findChild<QDockWidget *>(QStringLiteral("propertyDock"))->show();
            window.findChild<QDockWidget *>(QStringLiteral("previewDock"))->hide();
            size = window.size();
            // The first window is closed and destroyed in its own scope before the second is made,
            // so the second can get the size and docks only from what was stored.
            QVERIFY(window.close());
        }
        MainWindow window;
        QVERIFY(window.restoreWindowLayout());
        window.show();
        QCOMPARE(window.size(), size);
        QVERIFY(window.findChild<QDockWidget *>(QStringLiteral("propertyDock"))->isVisible());
        QVERIFY(!window.findChild<QDockWidget *>(QStringLiteral("previewDock"))->isVisible());
        QVERIFY(window.findChild<QDockWidget *>(QStringLiteral("contentDock"))->isVisible());
    }
};

MARQUETTA_TEST_MAIN(TestRecentFiles)
#include "tst_recentfiles.moc"
