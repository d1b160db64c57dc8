// Pictures of image items: what may be read, how paths are stored in a
// design, what a missing picture looks like, and what the image tool places.
#include "canvas/designloader.h"
#include "canvas/drawscene.h"
#include "canvas/drawtool.h"
#include "file/designpaths.h"
#include "file/picturefile.h"
#include "items/graphicsimgitem.h"
#include "support/testmain.h"
#include "support/viewdriver.h"
#include "ui/modaldialogs.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPainter>
#include <QSignalSpy>
#include <QStyleOptionGraphicsItem>
#include <QTemporaryDir>
#include <QtEndian>

#include <sys/stat.h>

using namespace ViewDriver;

namespace
{

// A BMP header that declares width × height 24-bit pixels but carries none:
// the reader can tell the size without decoding anything.
QByteArray bmpHeader(qint32 width, qint32 height)
{
    QByteArray bytes(54, '\0');
    auto put32 = [&bytes](int at, quint32 v) { qToLittleEndian(v, bytes.data() + at); };
    auto put16 = [&bytes](int at, quint16 v) { qToLittleEndian(v, bytes.data() + at); };
    bytes[0] = 'B';
    bytes[1] = 'M';
    put32(2, 54);
    put32(10, 54);
    put32(14, 40);
    put32(18, quint32(width));
    put32(22, quint32(height));
    put16(26, 1);
    put16(28, 24);
    return bytes;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QString writePng(const QString &path, const QSize &size = QSize(8, 6))
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    return image.save(path) ? path : QString();
}

QList<QGraphicsItem *> shapesIn(QGraphicsScene &scene)
{
    QList<QGraphicsItem *> shapes;
    for (QGraphicsItem *item : scene.items())
        if (item->type() != QGraphicsRectItem::Type && !item->parentItem())
            shapes << item;
    return shapes;
}

} // namespace

class TestPictures : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(dir.isValid());
        DrawTool::currentShape = ShapeKind::selection;
        DrawTool::selectMode = idle;
        ModalDialogs::resetHooks();
    }
    void cleanup() { ModalDialogs::resetHooks(); }

    // Anything but a regular file of bounded size, declaring a bounded
    // picture, is refused before it is decoded; none of it may block.
    void refusedBeforeDecoding_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("missing") << "missing";
        QTest::newRow("empty path") << "empty";
        QTest::newRow("directory") << "directory";
        QTest::newRow("fifo") << "fifo";
        QTest::newRow("device") << "device";
        QTest::newRow("not a picture") << "text";
        QTest::newRow("declares 900 megapixels") << "huge-declared";
        QTest::newRow("declares 20000x6000 (120 MP)") << "over-pixel-limit";
        QTest::newRow("file over 512 MB") << "huge-file";
    }
    void refusedBeforeDecoding()
    {
        QFETCH(QString, kind);
        QString path = dir.filePath(kind);
        if (kind == "empty")
            path.clear();
        else if (kind == "directory")
            QVERIFY(QDir(dir.path()).mkdir(kind));
        else if (kind == "fifo")
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else if (kind == "device")
            path = QStringLiteral("/dev/zero");
        else if (kind == "text")
            QVERIFY(writeFile(path, "just some words, no picture\n"));
        else if (kind == "huge-declared")
            QVERIFY(writeFile(path += ".bmp", bmpHeader(30000, 30000)));
        else if (kind == "over-pixel-limit")
            QVERIFY(writeFile(path += ".bmp", bmpHeader(20000, 6000)));
        else if (kind == "huge-file") {
            QFile sparse(path += ".png");
            QVERIFY(sparse.open(QIODevice::WriteOnly));
            QVERIFY(sparse.resize(PictureFile::maxBytes + 1));
        }
        QElapsedTimer clock;
        clock.start();
        const PictureFile::Result result = PictureFile::load(path);
        QVERIFY(result.image.isNull());
        QVERIFY(!result.errorText.isEmpty());
        // Refusals read a header at most.
        QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
    }

    void regularPictureIsRead_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("png") << "logo.png";
        QTest::newRow("wrong suffix") << "logo.dat";
        QTest::newRow("chinese name") << "标志.png";
    }
    void regularPictureIsRead()
    {
        QFETCH(QString, name);
        QImage image(QSize(8, 6), QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        const QString path = dir.filePath(name);
        QVERIFY(image.save(path, "PNG"));
        const PictureFile::Result result = PictureFile::load(path);
        QVERIFY2(result.errorText.isEmpty(), qPrintable(result.errorText));
        QCOMPARE(result.image.size(), QSize(8, 6));
    }

    // Pictures in the design's folder or below are stored relative to the
    // design file; others, and everything outside a scope, as they are.
    void storedPaths_data()
    {
        QTest::addColumn<QString>("design");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("stored");
        QTest::newRow("same folder") << "/d/label.xml"
                                     << "/d/logo.png"
                                     << "logo.png";
        QTest::newRow("below") << "/d/label.xml"
                               << "/d/img/a/logo.png"
                               << "img/a/logo.png";
        QTest::newRow("sibling folder") << "/d/label.xml"
                                        << "/e/logo.png"
                                        << "/e/logo.png";
        QTest::newRow("parent folder") << "/d/x/label.xml"
                                       << "/d/logo.png"
                                       << "/d/logo.png";
        QTest::newRow("no scope") << ""
                                  << "/d/logo.png"
                                  << "/d/logo.png";
        QTest::newRow("no picture") << "/d/label.xml"
                                    << ""
                                    << "";
    }
    void storedPaths()
    {
        QFETCH(QString, design);
        QFETCH(QString, picture);
        QFETCH(QString, stored);
        const DesignPaths::Scope scope(design);
        QCOMPARE(DesignPaths::toStored(picture), stored);
        QCOMPARE(DesignPaths::fromStored(stored), picture);
    }

    // A design folder moved elsewhere keeps its pictures; old designs with
    // absolute paths read as before.
    void movedDesignFolderKeepsItsPictures()
    {
        const QString folder = dir.filePath("design");
        QVERIFY(QDir().mkpath(folder + "/img"));
        QVERIFY(!writePng(folder + "/img/logo.png").isEmpty());
        const QString outside = writePng(dir.filePath("outside.png"));
        QVERIFY(!outside.isEmpty());

        DrawScene scene;
        scene.setSceneRect(0, 0, 400, 300);
        auto *inside = new GraphicsImgItem(QRect(0, 0, 40, 30), true);
        inside->shapeKind = 10;
        inside->filepath = folder + "/img/logo.png";
        auto *other = new GraphicsImgItem(QRect(0, 0, 40, 30), true);
        other->shapeKind = 10;
        other->filepath = outside;
        scene.addItem(inside);
        scene.addItem(other);
        QString error;
        QVERIFY2(DesignWriter::save(&scene, folder + "/label.xml", &error), qPrintable(error));

        QFile written(folder + "/label.xml");
        QVERIFY(written.open(QIODevice::ReadOnly));
        const QByteArray xml = written.readAll();
        written.close();
        QVERIFY2(xml.contains("filepath=\"img/logo.png\""), xml.constData());
        QVERIFY(xml.contains(QString("filepath=\"%1\"").arg(outside).toUtf8()));

        const QString moved = dir.filePath("moved");
        QVERIFY(QDir().rename(folder, moved));
        DrawScene reopened;
        QFile file(moved + "/label.xml");
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(DesignLoader(&reopened).read(&file));
        QStringList paths;
        for (QGraphicsItem *item : shapesIn(reopened))
            paths << static_cast<GraphicsImgItem *>(item)->filepath;
        paths.sort();
        QCOMPARE(paths, QStringList({moved + "/img/logo.png", outside}));
        for (QGraphicsItem *item : shapesIn(reopened))
            QVERIFY(static_cast<GraphicsImgItem *>(item)->pictureError().isEmpty());
    }

    // A picture that cannot be shown leaves a visible, crossed box.
    void missingPictureShowsAPlaceholder()
    {
        GraphicsImgItem item(QRect(0, 0, 100, 60), false);
        item.filepath = dir.filePath("gone.png");
        QImage canvas(120, 80, QImage::Format_RGB32);
        canvas.fill(Qt::white);
        {
            QPainter painter(&canvas);
            painter.translate(60, 40);
            QStyleOptionGraphicsItem option;
            item.paint(&painter, &option);
        }
        QVERIFY(!item.pictureError().isEmpty());
        // The diagonals cross at the centre of the box.
        QVERIFY(qGray(canvas.pixel(60, 40)) < 200);
        int dark = 0;
        for (int y = 0; y < canvas.height(); ++y)
            for (int x = 0; x < canvas.width(); ++x)
                dark += qGray(canvas.pixel(x, y)) < 200;
        QVERIFY(dark > 100);
    }

    // The image tool places an item only for a usable picture.
    void imageToolPlacesOnlyPictures_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<bool>("placed");
        QTest::addColumn<int>("warnings");
        QTest::newRow("cancelled") << "" << false << 0;
        QTest::newRow("not a picture") << "notes.txt" << false << 1;
        QTest::newRow("picture") << "logo.png" << true << 0;
    }
    void imageToolPlacesOnlyPictures()
    {
        QFETCH(QString, chosen);
        QFETCH(bool, placed);
        QFETCH(int, warnings);
        QVERIFY(writeFile(dir.filePath("notes.txt"), "no picture"));
        QVERIFY(!writePng(dir.filePath("logo.png")).isEmpty());
        const QString path = chosen.isEmpty() ? QString() : dir.filePath(chosen);
        QString filter;
        ModalDialogs::setOpenFileHook(
            [&](QWidget *, const QString &, const QString &, const QString &f) {
                filter = f;
                return path;
            });
        int warned = 0;
        ModalDialogs::setMessageHook([&](QWidget *, const QString &, const QString &,
                                         QMessageBox::StandardButtons,
                                         QMessageBox::StandardButton) {
            ++warned;
            return QMessageBox::Ok;
        });

        ToolCanvas canvas;
        QSignalSpy added(&canvas.scene, &DrawScene::itemAdded);
        DrawTool::currentShape = ShapeKind::img;
        drag(canvas.view, QPointF(100, 100), QPointF(300, 200));
        QVERIFY(filter.contains("*.png"));
        QCOMPARE(added.count(), placed ? 1 : 0);
        QCOMPARE(shapesIn(canvas.scene).size(), placed ? 1 : 0);
        QCOMPARE(warned, warnings);
        if (placed)
            QCOMPARE(static_cast<GraphicsImgItem *>(shapesIn(canvas.scene).first())->filepath,
                     path);
        QCOMPARE(DrawTool::currentShape, ShapeKind::selection);
    }

private:
    QTemporaryDir dir;
};

MARQUETTA_TEST_MAIN(TestPictures)
#include "tst_pictures.moc"
