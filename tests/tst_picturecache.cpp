// Decoded pictures shared by the image items of a label, at the resolution
// the label needs, under a memory budget.
#include "canvas/drawscene.h"
#include "file/picturecache.h"
#include "items/graphicsimgitem.h"
#include "output/labelfiles.h"
#include "output/labelrenderer.h"
#include "support/testmain.h"

#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QRandomGenerator>
#include <QTemporaryDir>

namespace
{

QString writePicture(const QString &path, const QSize &size, const QColor &colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image.save(path, "PNG") ? path : QString();
}

GraphicsImgItem *addPicture(DrawScene &scene, const QString &path, const QPointF &at)
{
    auto *item = new GraphicsImgItem(QRect(-50, -40, 100, 80), true);
    item->shapeKind = 10;
    item->filepath = path;
    item->setPos(at);
    scene.addItem(item);
    return item;
}

} // namespace

class TestPictureCache : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

private slots:
    // For any picture and any need, the size decoded covers the need (up to
    // the picture's own size), never exceeds the picture, and wastes at most
    // one step of √2 on each side.
    void decodeSizeCoversTheNeedAndLittleMore()
    {
        QRandomGenerator random(2511);
        for (int i = 0; i < 5000; ++i) {
            const QSize full(random.bounded(1, 30000), random.bounded(1, 30000));
            const QSize needed(random.bounded(0, 40000), random.bounded(0, 40000));
            const QSize size = PictureCache::decodeSize(full, needed);
            const QString what = QStringLiteral("full %1x%2 needed %3x%4 gave %5x%6")
                                     .arg(full.width())
                                     .arg(full.height())
                                     .arg(needed.width())
                                     .arg(needed.height())
                                     .arg(size.width())
                                     .arg(size.height());
            QVERIFY2(size.width() >= std::min(needed.width(), full.width()), qPrintable(what));
            QVERIFY2(size.height() >= std::min(needed.height(), full.height()), qPrintable(what));
            QVERIFY2(size.width() <= full.width() && size.height() <= full.height(),
                     qPrintable(what));
            QVERIFY2(size.width() >= 1 && size.height() >= 1, qPrintable(what));
            const double scale = std::max(double(needed.width()) / full.width(),
                                          double(needed.height()) / full.height());
            if (scale < 1 && size != full) {
                const double slack = std::sqrt(2.0) * 1.0001;
                QVERIFY2(size.width() <= std::ceil(full.width() * scale * slack) + 1,
                         qPrintable(what));
                QVERIFY2(size.height() <= std::ceil(full.height() * scale * slack) + 1,
                         qPrintable(what));
            }
        }
    }

    // Four items of one large picture: one decode, smaller than the file's
    // picture, for the canvas-sized paint and for a PDF alike.
    void itemsOfOneFileShareOneDecode_data()
    {
        QTest::addColumn<bool>("pdf");
        QTest::newRow("picture") << false;
        QTest::newRow("pdf") << true;
    }
    void itemsOfOneFileShareOneDecode()
    {
        QFETCH(bool, pdf);
        const QString path =
            writePicture(dir.filePath(QStringLiteral("big.png")), QSize(4000, 3000), Qt::darkRed);
        QVERIFY(!path.isEmpty());
        DrawScene scene;
        scene.setSceneRect(0, 0, 500, 200);
        for (int i = 0; i < 4; ++i)
            addPicture(scene, path, QPointF(60 + i * 120, 100));
        const LabelRenderer renderer(&scene);
        if (pdf) {
            QPdfWriter writer(dir.filePath(QStringLiteral("out.pdf")));
            writer.setResolution(LabelRenderer::canvasDotsPerInch());
            QPainter painter(&writer);
            renderer.paint(&painter, writer.resolution());
        } else {
            QString error;
            const QImage picture = LabelFiles::renderPicture(renderer, 72, &error);
            QVERIFY2(!picture.isNull(), qPrintable(error));
            // The picture is shown, not a placeholder.
            QCOMPARE(QColor(picture.pixel(60, 100)), QColor(Qt::darkRed));
        }
        QCOMPARE(scene.pictures().decodes(), 1);
        QCOMPARE(scene.pictures().picturesHeld(), 1);
        const qint64 wholePicture = qint64(4000) * 3000 * 4;
        QVERIFY2(scene.pictures().bytesHeld() * 4 < wholePicture,
                 qPrintable(QString::number(scene.pictures().bytesHeld())));
        QVERIFY(scene.pictures().bytesHeld() > 0);
    }

    // A larger need decodes again, once; a smaller one after it reuses the
    // larger picture. A file replaced on disk shows at the next paint.
    void zoomAndReplacedFile()
    {
        const QString path =
            writePicture(dir.filePath(QStringLiteral("zoom.png")), QSize(2000, 1600), Qt::blue);
        PictureCache cache;
        const int small = cache.picture(path, QSize(100, 80)).image.width();
        QVERIFY2(small >= 100 && small < 142, qPrintable(QString::number(small)));
        QCOMPARE(cache.picture(path, QSize(90, 70)).image.width(), small);
        QCOMPARE(cache.decodes(), 1);
        const QImage larger = cache.picture(path, QSize(800, 640)).image;
        QVERIFY(larger.width() >= 800 && larger.width() < 1200);
        QCOMPARE(cache.decodes(), 2);
        QCOMPARE(cache.picture(path, QSize(100, 80)).image.size(), larger.size());
        QCOMPARE(cache.picturesHeld(), 1);

        QVERIFY(!writePicture(path, QSize(300, 200), Qt::green).isEmpty());
        const QImage replaced = cache.picture(path, QSize(100, 80)).image;
        QCOMPARE(QColor(replaced.pixel(0, 0)), QColor(Qt::green));
        QCOMPARE(cache.decodes(), 3);
        QCOMPARE(cache.picturesHeld(), 1);
    }

    // Over its budget the cache lets the least recently shown picture go;
    // refusals are kept (no new attempt per paint) but hold nothing.
    void budgetDropsTheLeastRecentlyShown()
    {
        QStringList paths;
        for (int i = 0; i < 3; ++i)
            paths << writePicture(dir.filePath(QStringLiteral("p%1.png").arg(i)), QSize(500, 500),
                                  Qt::gray);
        const qint64 onePicture = 500 * 500 * 4;
        PictureCache cache(onePicture * 2 + 100);
        cache.picture(paths[0], QSize(500, 500));
        cache.picture(paths[1], QSize(500, 500));
        cache.picture(paths[0], QSize(500, 500)); // the first is the newer now
        cache.picture(paths[2], QSize(500, 500));
        QVERIFY(cache.bytesHeld() <= onePicture * 2 + 100);
        QCOMPARE(cache.decodes(), 3);
        cache.picture(paths[0], QSize(500, 500));
        QCOMPARE(cache.decodes(), 3);
        cache.picture(paths[1], QSize(500, 500));
        QCOMPARE(cache.decodes(), 4);

        const QString missing = dir.filePath(QStringLiteral("missing.png"));
        QVERIFY(!cache.picture(missing, QSize(10, 10)).errorText.isEmpty());
        QVERIFY(!cache.picture(missing, QSize(10, 10)).errorText.isEmpty());
        QCOMPARE(cache.decodes(), 5);
    }
};

MARQUETTA_TEST_MAIN(TestPictureCache)
#include "tst_picturecache.moc"
