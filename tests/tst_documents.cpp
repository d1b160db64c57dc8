#include "support/testfiles.h"
#include "support/testmain.h"

#include "support/filesizelimit.h"

#include "app/mainwindow.h"
#include "canvas/drawscene.h"
#include "cli/commandline.h"
#include "document/labeldocument.h"
#include "items/graphicsrectitem.h"
#include "ui/modaldialogs.h"
#include "view/drawview.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTextStream>

namespace
{

const QByteArray smallDesign = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                               "<!DOCTYPE Marquetta2022>\n"
                               "<canvas width=\"640\" height=\"480\">\n"
                               "    <rect rotate=\"0\" x=\"50\" y=\"60\" z=\"0\" width=\"30\" "
                               "height=\"20\"/>\n"
                               "</canvas>\n";

int shapeCount(QGraphicsScene *scene)
{
    int count = 0;
    for (QGraphicsItem *item : scene->items())
        count += item->type() != QGraphicsRectItem::Type;
    return count;
}

struct Message {
    QString title;
    QString text;
    QMessageBox::StandardButtons buttons;
};

struct SaveRequest {
    QWidget *parent;
    QString caption;
    QString dir;
    QString filter;
};

} // namespace

class TestDocuments : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void openLoadsDesignIntoNewWindow();
    void openingAnOpenFileActivatesItsWindow();
    void unreadableFileIsReported();
    void malformedFileLeavesNoWindow();
    void badDesignFileOpensNoWindow_data();
    void badDesignFileOpensNoWindow();
    void openAndSaveDialogsOfferDesignsFromTheLastFolder();
    void savingUntitledAsksForName();
    void savingLoadedFileWritesWithoutDialog();
    void failedSaveKeepsPreviousFile_data();
    void failedSaveKeepsPreviousFile();
    void closePrompt_data();
    void closePrompt();
    void windowMenuNumbersTenLabels();

private:
    QList<QMdiSubWindow *> windows() const { return mdiArea->subWindowList(); }
    DrawView *activeView() const
    {
        QMdiSubWindow *active = mdiArea->activeSubWindow();
        return active ? qobject_cast<DrawView *>(active->widget()) : nullptr;
    }
    QAction *action(const char *name) const { return window->findChild<QAction *>(name); }
    void openThroughDialog(const QString &path);
    // Answers every message box with `answer` and records it.
    void answerMessages(QMessageBox::StandardButton answer);
    void answerSaveDialog(const QString &answer);

    QTemporaryDir dir;
    MainWindow *window = nullptr;
    QMdiArea *mdiArea = nullptr;
    QList<Message> messages;
    QList<SaveRequest> saveRequests;
};

void TestDocuments::init()
{
    messages.clear();
    saveRequests.clear();
    window = new MainWindow;
    window->show();
    mdiArea = window->findChild<QMdiArea *>();
    QVERIFY(mdiArea);
    answerMessages(QMessageBox::Ok);
    ModalDialogs::setSaveFileHook(
        [](QWidget *, const QString &, const QString &, const QString &) -> QString {
            qFatal("unexpected save dialog");
            return QString();
        });
}

void TestDocuments::cleanup()
{
    // Nothing may ask questions while the window goes.
    for (QMdiSubWindow *sub : windows()) {
        if (auto *view = qobject_cast<DrawView *>(sub->widget()))
            view->document()->setModified(false);
    }
    delete window;
    window = nullptr;
    ModalDialogs::resetHooks();
}

void TestDocuments::openThroughDialog(const QString &path)
{
    ModalDialogs::setOpenFileHook(
        [path](QWidget *, const QString &, const QString &, const QString &) { return path; });
    action("openAct")->trigger();
}

void TestDocuments::answerMessages(QMessageBox::StandardButton answer)
{
    ModalDialogs::setMessageHook(
        [this, answer](QWidget *, const QString &title, const QString &text,
                       QMessageBox::StandardButtons buttons, QMessageBox::StandardButton) {
            messages << Message{title, text, buttons};
            return answer;
        });
}

void TestDocuments::answerSaveDialog(const QString &answer)
{
    ModalDialogs::setSaveFileHook([this, answer](QWidget *parent, const QString &caption,
                                                 const QString &startDir, const QString &filter) {
        saveRequests << SaveRequest{parent, caption, startDir, filter};
        return answer;
    });
}

void TestDocuments::openLoadsDesignIntoNewWindow()
{
    const QString path = dir.filePath(QStringLiteral("open.xml"));
    QVERIFY(writeAll(path, smallDesign));
    openThroughDialog(path);

    QCOMPARE(windows().size(), 2);
    DrawView *view = activeView();
    QVERIFY(view);
    QCOMPARE(view->document()->fileName(), QFileInfo(path).canonicalFilePath());
    QCOMPARE(view->windowTitle(), QStringLiteral("open.xml[*]"));
    QVERIFY(!view->document()->isUntitled());
    QVERIFY(!view->document()->isModified());
    QCOMPARE(view->scene()->sceneRect(), QRectF(0, 0, 640, 480));
    QCOMPARE(shapeCount(view->scene()), 1);
    QCOMPARE(window->statusBar()->currentMessage(), QStringLiteral("文件已打开"));
    QVERIFY(messages.isEmpty());
}

void TestDocuments::openingAnOpenFileActivatesItsWindow()
{
    const QString path = dir.filePath(QStringLiteral("twice.xml"));
    QVERIFY(writeAll(path, smallDesign));
    const QString link = dir.filePath(QStringLiteral("link.xml"));
    QVERIFY(QFile::link(path, link));
    openThroughDialog(path);
    QMdiSubWindow *fileWindow = mdiArea->activeSubWindow();
    action("newAct")->trigger();
    QVERIFY(mdiArea->activeSubWindow() != fileWindow);
    QCOMPARE(windows().size(), 3);

    // A second path to the same file finds the open window.
    openThroughDialog(link);
    QCOMPARE(windows().size(), 3);
    QCOMPARE(mdiArea->activeSubWindow(), fileWindow);
    QCOMPARE(shapeCount(activeView()->scene()), 1);
}

void TestDocuments::unreadableFileIsReported()
{
    const QString path = dir.filePath(QStringLiteral("missing.xml"));
    openThroughDialog(path);
    QCOMPARE(windows().size(), 1);
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages.at(0).title, QStringLiteral("Marquetta"));
    QCOMPARE(messages.at(0).text,
             QStringLiteral("无法读取文件 %1：\nNo such file or directory。").arg(path));
    QCOMPARE(messages.at(0).buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
}

void TestDocuments::malformedFileLeavesNoWindow()
{
    const QString path = dir.filePath(QStringLiteral("broken.xml"));
    QVERIFY(writeAll(path, "<canvas width=\"800\" height=\"600\"><rect x=\"1\"/><rect </canvas>"));
    openThroughDialog(path);
    QCOMPARE(windows().size(), 1);
    // The message names the file and says where the reader stopped.
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages.at(0).text.startsWith(QStringLiteral("无法读取文件 %1：\n").arg(path)),
             qPrintable(messages.at(0).text));
    QVERIFY2(messages.at(0).text.contains(QStringLiteral("第 1 行, 第 ")),
             qPrintable(messages.at(0).text));
    for (QMdiSubWindow *sub : windows())
        QVERIFY(qobject_cast<DrawView *>(sub->widget())->document()->fileName() !=
                QFileInfo(path).canonicalFilePath());

    // Mended, the same file opens normally.
    QVERIFY(writeAll(path, smallDesign));
    openThroughDialog(path);
    QCOMPARE(windows().size(), 2);
    QCOMPARE(shapeCount(activeView()->scene()), 1);
}

void TestDocuments::badDesignFileOpensNoWindow_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("reason"); // a part of the message

    QByteArray deep = "<canvas width=\"10\" height=\"10\">";
    for (int i = 0; i < 70; ++i)
        deep += "<group rotate=\"0\">";
    deep += "<rect x=\"1\" y=\"1\" width=\"2\" height=\"2\"/>";
    for (int i = 0; i < 70; ++i)
        deep += "</group>";
    deep += "</canvas>";
    QByteArray binary;
    for (int i = 0; i < 256; ++i)
        binary += char(255 - i);

    QTest::newRow("empty") << QByteArray() << "行";
    QTest::newRow("truncated") << smallDesign.left(smallDesign.size() / 2) << "行";
    QTest::newRow("binary") << binary << "行";
    QTest::newRow("wrong root")
        << QByteArray("<?xml version=\"1.0\"?><design width=\"10\"><rect/></design>") << "canvas";
    QTest::newRow("nested too deep") << deep << "64";
}

// Neither the menu nor the command line opens a file that is no readable
// design: a message names it and why, no window opens, the file stays.
void TestDocuments::badDesignFileOpensNoWindow()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, reason);
    const QString path = dir.filePath(QStringLiteral("bad.xml"));
    QVERIFY(writeAll(path, content));
    const int labelsBefore = windows().size();

    openThroughDialog(path);
    QCOMPARE(windows().size(), labelsBefore);
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages.at(0).text.contains(path), qPrintable(messages.at(0).text));
    QVERIFY2(messages.at(0).text.contains(reason), qPrintable(messages.at(0).text));
    // A save now cannot reach the file: no label took its name.
    for (QMdiSubWindow *sub : windows())
        QVERIFY(qobject_cast<DrawView *>(sub->widget())->document()->fileName() !=
                QFileInfo(path).canonicalFilePath());
    QCOMPARE(readAll(path), content);

    // The command line reports it too and leaves it out of the files to open.
    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    QStringList toOpen;
    const QString good = dir.filePath(QStringLiteral("good.xml"));
    QVERIFY(writeAll(good, smallDesign));
    QCOMPARE(CommandLine::run({path, good}, &toOpen, outStream, errStream), -1);
    errStream.flush();
    QCOMPARE(toOpen, QStringList{good});
    QVERIFY2(err.contains(path), qPrintable(err));
    QCOMPARE(readAll(path), content);
}

void TestDocuments::openAndSaveDialogsOfferDesignsFromTheLastFolder()
{
    QString openFolder;
    QString openFilter;
    const QString sub = dir.filePath(QStringLiteral("designs"));
    QVERIFY(QDir().mkpath(sub));
    const QString path = QDir(sub).filePath(QStringLiteral("one.xml"));
    QVERIFY(writeAll(path, smallDesign));
    ModalDialogs::setOpenFileHook(
        [&](QWidget *, const QString &, const QString &folder, const QString &filter) {
            openFolder = folder;
            openFilter = filter;
            return path;
        });
    action("openAct")->trigger();
    QCOMPARE(openFilter, QStringLiteral("Marquetta 设计 (*.xml);;所有文件 (*)"));
    action("openAct")->trigger(); // the folder is remembered
    QCOMPARE(QDir(openFolder).canonicalPath(), QDir(sub).canonicalPath());

    // Save As names the label anew, from the same folder.
    const QString copy = QDir(sub).filePath(QStringLiteral("two.xml"));
    answerSaveDialog(copy);
    QVERIFY(action("saveAsAct")->isEnabled());
    QCOMPARE(action("saveAsAct")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+S")));
    action("saveAsAct")->trigger();
    QCOMPARE(saveRequests.size(), 1);
    QCOMPARE(saveRequests.at(0).caption, QStringLiteral("另存为"));
    QCOMPARE(saveRequests.at(0).filter, QStringLiteral("Marquetta 设计 (*.xml);;所有文件 (*)"));
    QCOMPARE(QFileInfo(saveRequests.at(0).dir).dir().canonicalPath(), QDir(sub).canonicalPath());
    QCOMPARE(QFileInfo(saveRequests.at(0).dir).fileName(), QStringLiteral("one.xml"));
    QCOMPARE(activeView()->document()->fileName(), QFileInfo(copy).canonicalFilePath());
    QCOMPARE(readAll(path), smallDesign);
    QCOMPARE(shapeCount(activeView()->scene()), 1);
    QVERIFY(readAll(copy).contains("<rect "));
}

void TestDocuments::savingUntitledAsksForName()
{
    DrawView *view = activeView();
    const QString untitledName = view->document()->fileName();
    QVERIFY(QRegularExpression(QStringLiteral("^Marquetta-design\\d+\\.xml$"))
                .match(untitledName)
                .hasMatch());
    const QString path = dir.filePath(QStringLiteral("saved.xml"));
    answerSaveDialog(path);
    view->document()->setModified(true);
    action("saveAct")->trigger();

    QCOMPARE(saveRequests.size(), 1);
    QCOMPARE(saveRequests.at(0).parent, static_cast<QWidget *>(view));
    QCOMPARE(saveRequests.at(0).caption, QStringLiteral("另存为"));
    QCOMPARE(QFileInfo(saveRequests.at(0).dir).fileName(), untitledName);
    QCOMPARE(saveRequests.at(0).filter, DrawView::designFileFilter());
    QCOMPARE(readAll(path), QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                       "<!DOCTYPE Marquetta2022>\n"
                                       "<canvas width=\"800\" height=\"600\"/>\n"));
    QVERIFY(!view->document()->isUntitled());
    QVERIFY(!view->document()->isModified());
    QCOMPARE(view->document()->fileName(), QFileInfo(path).canonicalFilePath());
    QCOMPARE(view->windowTitle(), QStringLiteral("saved.xml[*]"));
    QCOMPARE(window->statusBar()->currentMessage(), QStringLiteral("文件已保存"));

    // A cancelled name dialog saves nothing and says nothing.
    action("newAct")->trigger();
    answerSaveDialog(QString());
    action("saveAct")->trigger();
    QVERIFY(activeView()->document()->isUntitled());
    QVERIFY(messages.isEmpty());
}

void TestDocuments::savingLoadedFileWritesWithoutDialog()
{
    const QString path = dir.filePath(QStringLiteral("resave.xml"));
    QVERIFY(writeAll(path, smallDesign));
    openThroughDialog(path);
    DrawView *view = activeView();
    auto *rect = new GraphicsRectItem(QRect(0, 0, 10, 10), false);
    view->scene()->addItem(rect);
    rect->commitGeometry();
    view->document()->setModified(true);
    action("saveAct")->trigger(); // the save-dialog hook fails the test if asked
    QVERIFY(!view->document()->isModified());
    QCOMPARE(readAll(path).count("<rect "), 2);
}

void TestDocuments::failedSaveKeepsPreviousFile_data()
{
    QTest::addColumn<QString>("failure");
    QTest::newRow("directory at the chosen name") << "directory";
    QTest::newRow("parent is a regular file") << "parent";
    QTest::newRow("write fails midway") << "write";
}

void TestDocuments::failedSaveKeepsPreviousFile()
{
    QFETCH(QString, failure);
    const QString path = dir.filePath(QStringLiteral("keep-%1.xml").arg(failure));
    QVERIFY(writeAll(path, smallDesign));
    QString target = path;
    DrawView *view = activeView();
    bool saved = true;
    if (failure == "write") {
        openThroughDialog(path);
        view = activeView();
        view->document()->setModified(true);
        FileSizeLimit limit(16);
        saved = view->save();
    } else {
        target = failure == "directory" ? dir.filePath(QStringLiteral("folder.xml"))
                                        : path + QStringLiteral("/inner.xml");
        if (failure == "directory")
            QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("folder.xml")));
        answerSaveDialog(target);
        view->document()->setModified(true);
        saved = view->save();
    }
    QVERIFY(!saved);
    QCOMPARE(readAll(path), smallDesign);
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages.at(0).title, QStringLiteral("Marquetta"));
    QVERIFY2(messages.at(0).text.startsWith(QStringLiteral("无法写入文件 %1：\n").arg(target)),
             qPrintable(messages.at(0).text));
    QVERIFY(messages.at(0).text.endsWith(QStringLiteral("。")));
    // The label's document state is as before the attempt.
    QVERIFY(view->document()->isModified());
    QCOMPARE(view->document()->isUntitled(), failure != "write");
}

void TestDocuments::closePrompt_data()
{
    QTest::addColumn<bool>("modified");
    QTest::addColumn<bool>("titled");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("saveName"); // answer of the name dialog; "-" not asked
    QTest::addColumn<bool>("closes");
    QTest::addColumn<bool>("written");

    QTest::newRow("unmodified closes unasked")
        << false << false << int(QMessageBox::NoButton) << "-" << true << false;
    QTest::newRow("discard") << true << false << int(QMessageBox::Discard) << "-" << true << false;
    QTest::newRow("cancel") << true << false << int(QMessageBox::Cancel) << "-" << false << false;
    QTest::newRow("save untitled, named")
        << true << false << int(QMessageBox::Save) << "named.xml" << true << true;
    QTest::newRow("save untitled, name cancelled")
        << true << false << int(QMessageBox::Save) << "" << false << false;
    QTest::newRow("save titled") << true << true << int(QMessageBox::Save) << "-" << true << true;
}

void TestDocuments::closePrompt()
{
    QFETCH(bool, modified);
    QFETCH(bool, titled);
    QFETCH(int, answer);
    QFETCH(QString, saveName);
    QFETCH(bool, closes);
    QFETCH(bool, written);

    const QString titledPath = dir.filePath(QStringLiteral("prompt.xml"));
    QFile::remove(titledPath);
    QFile::remove(dir.filePath(QStringLiteral("named.xml")));
    if (titled) {
        QVERIFY(writeAll(titledPath, "<canvas width=\"800\" height=\"600\"/>"));
        openThroughDialog(titledPath);
    }
    DrawView *view = activeView();
    auto *rect = new GraphicsRectItem(QRect(0, 0, 10, 10), false);
    view->scene()->addItem(rect);
    rect->commitGeometry();
    view->document()->setModified(modified);
    const QString friendlyName = view->document()->displayName();
    const int before = windows().size();
    answerMessages(QMessageBox::StandardButton(answer));
    if (saveName != "-")
        answerSaveDialog(saveName.isEmpty() ? QString() : dir.filePath(saveName));

    mdiArea->activeSubWindow()->close();
    QTRY_COMPARE(windows().size(), closes ? before - 1 : before);

    if (modified) {
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages.at(0).title, QStringLiteral("变更 "));
        QCOMPARE(messages.at(0).text,
                 QStringLiteral("'%1'内容变更.\n 是否保存本次修改内容 ?").arg(friendlyName));
        QCOMPARE(messages.at(0).buttons,
                 QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    } else {
        QVERIFY(messages.isEmpty());
    }
    if (saveName != "-") {
        QCOMPARE(saveRequests.size(), 1);
        QCOMPARE(saveRequests.at(0).caption, QStringLiteral("另存为"));
    }
    const QString writtenPath = titled ? titledPath : dir.filePath(QStringLiteral("named.xml"));
    QCOMPARE(readAll(writtenPath).contains("<rect "), written);
    if (!closes) {
        QVERIFY(view->document()->isModified());
        QVERIFY(view->document()->isUntitled());
    }
}

void TestDocuments::windowMenuNumbersTenLabels()
{
    while (windows().size() < 10)
        action("newAct")->trigger();
    QMenu *windowMenu = nullptr;
    for (QAction *entry : window->menuBar()->actions()) {
        if (entry->menu() && entry->text() == QStringLiteral("窗口(&W) "))
            windowMenu = entry->menu();
    }
    QVERIFY(windowMenu);
    mdiArea->setActiveSubWindow(windows().at(4));
    emit windowMenu->aboutToShow();

    const QList<QAction *> entries = windowMenu->actions();
    const int first = entries.indexOf(action("separatorAct")) + 1;
    QVERIFY(first > 0);
    QVERIFY(action("separatorAct")->isVisible());
    QCOMPARE(entries.size() - first, 10);
    for (int i = 0; i < 10; ++i) {
        QAction *entry = entries.at(first + i);
        const QString name =
            qobject_cast<DrawView *>(windows().at(i)->widget())->document()->displayName();
        const QString expected = i < 9 ? QStringLiteral("&%1 %2").arg(i + 1).arg(name)
                                       : QStringLiteral("10 %1").arg(name);
        QCOMPARE(entry->text(), expected);
        QVERIFY(entry->isCheckable());
        QCOMPARE(entry->isChecked(), i == 4);
    }
    entries.at(first + 2)->trigger();
    QCOMPARE(mdiArea->activeSubWindow(), windows().at(2));

    // Rebuilding does not pile up entries.
    emit windowMenu->aboutToShow();
    QCOMPARE(windowMenu->actions().size(), entries.size());
}

MARQUETTA_TEST_MAIN_WITH_DIAGNOSTICS(TestDocuments)
#include "tst_documents.moc"
