#include "support/testmain.h"
#include "support/viewdriver.h"

#include "app/mainwindow.h"
#include "base/diagnostics.h"
#include "canvas/drawtool.h"
#include "items/graphicsrectitem.h"
#include "ui/modaldialogs.h"
#include "view/drawview.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace
{
QStringList captured;

void capture(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtDebugMsg)
        captured << message;
}
} // namespace

// The diagnostic trace of the editor is silent unless asked for; when on,
// its lines are as they always were.
class TestDiagnostics : public QObject
{
    Q_OBJECT

    // Double-clicks a rectangle on a new label window with the selection
    // tool, which traces "DoubleClick", and returns what was logged.
    static QStringList doubleClickTrace()
    {
        captured.clear();
        const QtMessageHandler previous = qInstallMessageHandler(capture);
        {
            DrawTool::currentShape = ShapeKind::selection;
            MainWindow window;
            window.resize(1200, 900);
            window.showMaximized();
            QCoreApplication::processEvents();
            auto *view = qobject_cast<DrawView *>(
                window.findChild<QMdiArea *>()->activeSubWindow()->widget());
            auto *rect = new GraphicsRectItem(QRect(-50, -30, 100, 60), false);
            view->scene()->addItem(rect);
            rect->setPos(300, 300);
            rect->setSelected(true);
            ViewDriver::doubleClick(view, QPointF(300, 300));
        }
        qInstallMessageHandler(previous);
        return captured;
    }

private slots:
    void cleanup() { Diagnostics::setEnabled(false); }

    void offByDefault()
    {
        QVERIFY(!marquettaDiag().isDebugEnabled());
        QVERIFY(marquettaDiag().isWarningEnabled());
        QCOMPARE(doubleClickTrace(), QStringList());
    }

    void onWhenAskedWithTheSameKeys()
    {
        Diagnostics::setEnabled(true);
        QVERIFY(marquettaDiag().isDebugEnabled());
        captured.clear();
        const QtMessageHandler previous = qInstallMessageHandler(capture);
        qCDebug(marquettaDiag) << "DoubleClick" << 1 << 3;
        qInstallMessageHandler(previous);
        QCOMPARE(captured, QStringList{QStringLiteral("DoubleClick 1 3")});
    }
};

MARQUETTA_TEST_MAIN(TestDiagnostics)
#include "tst_diagnostics.moc"
