// The desktop habits of the main window: recent files, the language menu,
// the property panel and zoom entries of the view menu, the user guide, and
// the window layout kept between runs.
#include "app/mainwindow.h"

#include "app/guideviewer.h"
#include "app/recentfiles.h"
#include "app/selectiondocks.h"
#include "base/language.h"
#include "ui/modaldialogs.h"
#include "view/drawview.h"
#include "view/viewnavigator.h"

#include <QAction>
#include <QActionGroup>
#include <QDockWidget>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>

namespace
{
const char *const geometryKey = "window/geometry";
const char *const stateKey = "window/state";
// Raised when the docks or tool bars change, so an old layout is not forced
// onto a window that no longer matches it.
constexpr int layoutVersion = 1;

QMenu *menuNamed(QMainWindow *window, const char *name)
{
    return window->menuBar()->findChild<QMenu *>(QLatin1String(name));
}
} // namespace

void MainWindow::createDesktopFeatures()
{
    QMenu *fileMenu = menuNamed(this, "fileMenu");
    recentFiles = new RecentFiles(this);
    recentMenu = new QMenu(tr("Recent files"), this);
    recentMenu->setObjectName(QStringLiteral("recentMenu"));
    fileMenu->insertMenu(exitAct, recentMenu);
    fileMenu->insertSeparator(exitAct);
    recentFiles->fillMenu(recentMenu);
    connect(recentMenu, &QMenu::aboutToShow, this, [this] { recentFiles->fillMenu(recentMenu); });
    connect(recentFiles, &RecentFiles::openRequested, this, &MainWindow::openFile);

    // Ctrl+= is what the zoom-in key gives without Shift on most layouts.
    zoomInAct->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Equal), QKeySequence::ZoomIn});
    zoomOutAct->setShortcuts(QKeySequence::ZoomOut);
    fitAct = makeAction("fitAct", tr("Fit in window "), QString(),
                        tr("Show the whole label in the window"));
    fitAct->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    connect(fitAct, &QAction::triggered, this, [this] {
        if (DrawView *view = activeMdiChild())
            ViewNavigator::fitLabel(view);
    });
    QMenu *viewMenu = menuNamed(this, "viewMenu");
    viewMenu->addAction(fitAct);
    viewMenu->addSeparator();
    QAction *propertyPanelAct = docks->propertyDock()->toggleViewAction();
    propertyPanelAct->setObjectName(QStringLiteral("propertyPanelAct"));
    propertyPanelAct->setText(tr("Property panel"));
    viewMenu->addAction(propertyPanelAct);

    createLanguageMenu();

    guideAct = makeAction("guideAct", tr("&User guide "), QString(), tr("Open the user guide"));
    guideAct->setShortcuts(QKeySequence::HelpContents);
    connect(guideAct, &QAction::triggered, this, &MainWindow::showGuide);
    QMenu *helpMenu = menuNamed(this, "helpMenu");
    // The guide is local: it needs no network and matches this version.
    helpMenu->insertAction(aboutAct, guideAct);
}

void MainWindow::createLanguageMenu()
{
    // The menu and its entries read the same in every language, so that it
    // can be found whatever the current one.
    QMenu *languageMenu = new QMenu(QStringLiteral("语言 / &Language"), this);
    languageMenu->setObjectName(QStringLiteral("languageMenu"));
    menuBar()->insertMenu(menuNamed(this, "helpMenu")->menuAction(), languageMenu);
    auto *group = new QActionGroup(languageMenu);
    const struct {
        const char *name;
        QString text;
        QString code;
    } entries[] = {{"chineseAct", QStringLiteral("中文"), Language::Chinese},
                   {"englishAct", QStringLiteral("English"), Language::English}};
    for (const auto &entry : entries) {
        QAction *action = languageMenu->addAction(entry.text);
        action->setObjectName(QLatin1String(entry.name));
        action->setCheckable(true);
        action->setChecked(entry.code == Language::active());
        action->setData(entry.code);
        group->addAction(action);
        const QString code = entry.code;
        connect(action, &QAction::triggered, this, [this, code] { chooseLanguage(code); });
    }
}

void MainWindow::chooseLanguage(const QString &code)
{
    Language::save(code);
    if (code == Language::active())
        return;
    // Menus, docks and dialogs are built once in the language of the start;
    // the new one takes effect with the next start.
    ModalDialogs::information(this, QStringLiteral("Marquetta"),
                              code == Language::English
                                  ? QStringLiteral("The interface will be in English the next "
                                                   "time Marquetta starts.")
                                  : QStringLiteral("下次启动 Marquetta 时界面将使用中文。"));
}

void MainWindow::showGuide()
{
    auto *viewer = new GuideViewer(Language::active(), this);
    viewer->show();
}

bool MainWindow::restoreWindowLayout()
{
    const QSettings settings;
    const QByteArray geometry = settings.value(QLatin1String(geometryKey)).toByteArray();
    const QByteArray state = settings.value(QLatin1String(stateKey)).toByteArray();
    if (!state.isEmpty())
        restoreState(state, layoutVersion);
    return !geometry.isEmpty() && restoreGeometry(geometry);
}

void MainWindow::saveWindowLayout() const
{
    QSettings settings;
    settings.setValue(QLatin1String(geometryKey), saveGeometry());
    settings.setValue(QLatin1String(stateKey), saveState(layoutVersion));
}
