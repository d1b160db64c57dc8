// The floor for the designer's start-up (bench/startup.sh): a Qt main window
// holding a graphics view with an empty scene, shown maximised, that ends
// once its first frame is painted when MARQUETTA_QUIT_ON_SHOW is set, as
// the designer does.
#include <QApplication>
#include <QEvent>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QMainWindow>

namespace
{

class FirstPaintQuit : public QObject
{
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    QGraphicsScene scene(0, 0, 800, 600);
    auto *view = new QGraphicsView(&scene, &window);
    window.setCentralWidget(view);
    FirstPaintQuit quit;
    if (!qEnvironmentVariableIsEmpty("MARQUETTA_QUIT_ON_SHOW"))
        window.installEventFilter(&quit);
    window.showMaximized();
    return app.exec();
}
