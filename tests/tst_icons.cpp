#include "support/testmain.h"

#include <QCryptographicHash>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QSet>

// Every picture the actions, the window and the rotation cursor name.
static const char *const kIconNames[] = {
    "rotate.png",
    "zoomout.png",
    "zoomin.png",
    "ungroup.png",
    "undo.png",
    "twod.png",
    "text.png",
    "sendtoback.png",
    "roundrect.png",
    "redo.png",
    "rectangle.png",
    "polyline.png",
    "polygon.png",
    "paste.png",
    "oned.png",
    "line.png",
    "jp.png",
    "img.png",
    "group.png",
    "favicon.ico",
    "ellipse.png",
    "cut.png",
    "copy.png",
    "bringtofront.png",
    "bezier.png",
    "arrow.png",
    "align_width.png",
    "align_verteven.png",
    "align_vcenter.png",
    "align_top.png",
    "align_right.png",
    "align_left.png",
    "align_horzeven.png",
    "align_height.png",
    "align_hcenter.png",
    "align_bottom.png",
    "align_all.png",
};

static QString resourcePath(const char *name)
{
    return QStringLiteral(":/icons/") + QLatin1String(name);
}

// Share of pixels that are fully transparent, and of those that are drawn.
static void coverage(const QImage &image, double *transparent, double *opaque)
{
    int clear = 0, solid = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const int alpha = qAlpha(image.pixel(x, y));
            clear += alpha == 0;
            solid += alpha > 128;
        }
    }
    const double total = double(image.width()) * image.height();
    *transparent = clear / total;
    *opaque = solid / total;
}

static int distinctColours(const QImage &image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    return colours.size();
}

class TestIcons : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { Q_INIT_RESOURCE(icons); }

    void iconIsARealPicture_data()
    {
        QTest::addColumn<QString>("path");
        for (const char *name : kIconNames)
            QTest::newRow(name) << resourcePath(name);
    }
    void iconIsARealPicture()
    {
        QFETCH(QString, path);
        QVERIFY2(QFile::exists(path), qPrintable(path));
        const QPixmap pixmap(path);
        QVERIFY(!pixmap.isNull());
        QVERIFY(pixmap.width() >= 16 && pixmap.height() >= 16);
        QVERIFY(!QIcon(path).isNull());

        const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
        QVERIFY2(distinctColours(image) >= 3, "a blank or one-colour square");
        double transparent = 0, opaque = 0;
        coverage(image, &transparent, &opaque);
        // A drawing, not a filled square and not an empty one.
        QVERIFY2(opaque > 0.04, qPrintable(QString::number(opaque)));
        if (!path.endsWith(".ico"))
            QVERIFY2(transparent > 0.05, "toolbar icons need a transparent background");
    }

    // A copied file standing in for another icon is a placeholder too.
    void everyIconIsItsOwnPicture()
    {
        QHash<QByteArray, QString> seen;
        for (const char *name : kIconNames) {
            QFile file(resourcePath(name));
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QImage image = QImage::fromData(file.readAll());
            const QByteArray digest = QCryptographicHash::hash(
                QByteArray(reinterpret_cast<const char *>(image.bits()), int(image.sizeInBytes())),
                QCryptographicHash::Sha1);
            QVERIFY2(!seen.contains(digest),
                     qPrintable(QString("%1 repeats %2").arg(name, seen.value(digest))));
            seen.insert(digest, name);
        }
    }

    // The rotation tool turns this picture into a cursor with its hot spot
    // at the centre: cursor sized, clear around the arrow.
    void rotateIsACursorSizedPicture()
    {
        const QImage image(":/icons/rotate.png");
        QCOMPARE(image.size(), QSize(32, 32));
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(image.pixel(31, 31)), 0);
        QVERIFY(image.hasAlphaChannel());
    }

    void windowIconHoldsSeveralSizes()
    {
        QImageReader reader(":/icons/favicon.ico");
        QList<int> widths;
        for (int i = 0; i < reader.imageCount(); ++i) {
            QVERIFY(reader.jumpToImage(i));
            widths << reader.read().width();
        }
        for (int size : {16, 32, 48, 256})
            QVERIFY2(widths.contains(size), qPrintable(QString::number(size)));
    }
};

MARQUETTA_TEST_MAIN(TestIcons)
#include "tst_icons.moc"
