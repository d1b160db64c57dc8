#include "dialogs/filmdialogsupport.h"
#include "dialogs/filmexport.h"
#include "dialogs/filmpreview.h"
#include "dialogs/previewfile.h"
#include "support/testmain.h"
#include "ui/modaldialogs.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTemporaryDir>

namespace
{

// A film writer that writes fixed bytes, or fails without touching the path.
FilmPreview::FilmWriter writerOf(const QByteArray &bytes, bool succeed = true)
{
    return [bytes, succeed](const QString &path) {
        if (!succeed)
            return false;
        QFile f(path);
        return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
    };
}

QByteArray contentsOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QImage solidBitmap(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::black);
    return image;
}

} // namespace

class TestFilmPreview : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { ModalDialogs::resetHooks(); }

    void previewFileIsPrivateAndWritable()
    {
        const QString path = PreviewFile::path();
        QCOMPARE(QFileInfo(path).fileName(), QStringLiteral("desgin.bmp"));
        QVERIFY(!path.startsWith(QCoreApplication::applicationDirPath() + "/desgin"));
        QCOMPARE(PreviewFile::path(), path); // stable for the run
        QVERIFY(QFileInfo(PreviewFile::directory()).isWritable());
        const QFile::Permissions others = QFile::ReadOther | QFile::WriteOther;
        QVERIFY((QFileInfo(PreviewFile::directory()).permissions() & others) == 0);
    }

    void proposedFileName_data()
    {
        QTest::addColumn<QString>("content");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("expected");
        QTest::newRow("product code") << "6901234560015"
                                      << ".eps"
                                      << "6901234560015.eps";
        QTest::newRow("Chinese kept")
            << QString::fromUtf8("条码") << ".svg" << QString::fromUtf8("条码.svg");
        QTest::newRow("slashes") << "a/b\\c"
                                 << ".bmp"
                                 << "a_b_c.bmp";
        QTest::newRow("controls") << QString("x\ty\x01z") << ".eps"
                                  << "x_y_z.eps";
        QTest::newRow("newline inside, blanks around") << "  ab\ncd \n"
                                                       << ".eps"
                                                       << "ab_cd.eps";
        QTest::newRow("url") << "https://example.org/a"
                             << ".eps"
                             << "https___example.org_a.eps";
        QTest::newRow("empty") << ""
                               << ".eps"
                               << "barcode.eps";
        QTest::newRow("dot dot") << ".."
                                 << ".tif"
                                 << "barcode.tif";
    }
    void proposedFileName()
    {
        QFETCH(QString, content);
        QFETCH(QString, type);
        QFETCH(QString, expected);
        QCOMPARE(FilmExport::proposedFileName(content, type), expected);
    }

    void longContentProposesANameWithin255Bytes()
    {
        const QString content = QString(300, QChar(0x6761)); // 3 bytes each in UTF-8
        const QString name = FilmExport::proposedFileName(content, ".eps");
        QVERIFY(name.endsWith(".eps"));
        QVERIFY(name.toUtf8().size() <= 255);
        QVERIFY(name.toUtf8().size() > 250);
        QVERIFY(content.startsWith(name.chopped(4)));
    }

    void writeReplacingReplacesTheTarget()
    {
        QTemporaryDir dir;
        const QString target = dir.filePath("film.eps");
        QVERIFY(FilmExport::writeReplacing(target, writerOf("old")));
        QVERIFY(FilmExport::writeReplacing(target, writerOf("new film")));
        QCOMPARE(contentsOf(target), QByteArray("new film"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"film.eps"});
    }

    void failedWriteKeepsThePreviousFile()
    {
        QTemporaryDir dir;
        const QString target = dir.filePath("film.eps");
        QVERIFY(FilmExport::writeReplacing(target, writerOf("previous")));
        QVERIFY(!FilmExport::writeReplacing(target, writerOf("", false)));
        QCOMPARE(contentsOf(target), QByteArray("previous"));
    }

    void scratchFileKeepsTheTargetsExtension()
    {
        QTemporaryDir dir;
        QString seen;
        FilmExport::writeReplacing(dir.filePath(QString::fromUtf8("胶片.SVG")),
                                   [&seen](const QString &path) {
                                       seen = path;
                                       return false;
                                   });
        QVERIFY(seen.endsWith(".SVG"));
    }

    void exportWithDialogOutcomes()
    {
        QTemporaryDir dir;
        QString answer;
        QString caption, proposed;
        ModalDialogs::setSaveFileHook(
            [&](QWidget *, const QString &c, const QString &d, const QString &filter) {
                caption = c;
                proposed = d;
                [&] { QVERIFY(filter.isEmpty()); }();
                return answer;
            });
        int warnings = 0;
        ModalDialogs::setMessageHook([&](QWidget *, const QString &title, const QString &,
                                         QMessageBox::StandardButtons,
                                         QMessageBox::StandardButton) {
            ++warnings;
            [&] { QCOMPARE(title, QStringLiteral("Marquetta")); }();
            return QMessageBox::Ok;
        });

        answer.clear();
        QCOMPARE(FilmExport::exportWithDialog(nullptr, "Save As", "x.eps", writerOf("f")),
                 FilmExport::Outcome::Cancelled);
        QCOMPARE(caption, QStringLiteral("Save As"));
        QCOMPARE(proposed, QStringLiteral("x.eps"));

        answer = dir.filePath("x.eps");
        QCOMPARE(FilmExport::exportWithDialog(nullptr, "Save As", "x.eps", writerOf("f")),
                 FilmExport::Outcome::Written);
        QCOMPARE(contentsOf(answer), QByteArray("f"));
        QCOMPARE(warnings, 0);

        QCOMPARE(FilmExport::exportWithDialog(nullptr, "Save As", "x.eps", writerOf("", false)),
                 FilmExport::Outcome::Failed);
        QCOMPARE(warnings, 1);
        QCOMPARE(contentsOf(answer), QByteArray("f"));
    }

    void paddedCanvasHasTheBitmapAt30()
    {
        const QImage canvas = FilmPreview::padPreviewImage(solidBitmap(100, 50));
        QCOMPARE(canvas.size(), QSize(140, 90));
        QCOMPARE(canvas.format(), QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(canvas.pixelColor(29, 29), QColor(Qt::white));
        QCOMPARE(canvas.pixelColor(30, 30), QColor(Qt::black));
        QCOMPARE(canvas.pixelColor(129, 79), QColor(Qt::black));
        QCOMPARE(canvas.pixelColor(130, 80), QColor(Qt::white));
        QCOMPARE(FilmPreview::padPreviewImage(QImage()).size(), QSize(40, 40));
    }

    void millimetreText()
    {
        QCOMPARE(FilmPreview::millimetreText(283.46), QStringLiteral("100.00mm"));
        QCOMPARE(FilmPreview::millimetreText(0), QStringLiteral("0.00mm"));
    }

    void dimensionMarksAreDrawnInBlack()
    {
        // The width ticks stand over the symbol's edges, the height ticks
        // beside its top and bottom; the symbol sits 10 pixels from the right.
        const QImage canvas = FilmPreview::annotatedCanvas(solidBitmap(100, 50), 100, 50);
        const int left = canvas.width() - 10 - 100;
        QVERIFY(left >= 30);
        QCOMPARE(canvas.height(), 30 + 50 + 10);
        QCOMPARE(canvas.pixelColor(left, 3), QColor(Qt::black));      // left width tick
        QCOMPARE(canvas.pixelColor(left + 99, 3), QColor(Qt::black)); // right width tick
        QCOMPARE(canvas.pixelColor(3, 30), QColor(Qt::black));        // top height tick
        QCOMPARE(canvas.pixelColor(3, 30 - 1), QColor(Qt::white));
        QCOMPARE(canvas.pixelColor(3, 79), QColor(Qt::black)); // bottom height tick
    }

    void labelFitRule_data()
    {
        QTest::addColumn<QSize>("canvas");
        QTest::addColumn<QSize>("shown");
        QTest::newRow("fits with 10 to spare") << QSize(190, 90) << QSize(190, 90);
        QTest::newRow("9 to spare in width") << QSize(191, 50) << QSize(200, 52);
        QTest::newRow("too high") << QSize(100, 200) << QSize(50, 100);
    }
    void labelFitRule()
    {
        QFETCH(QSize, canvas);
        QFETCH(QSize, shown);
        QLabel label;
        label.resize(200, 100);
        QImage image(canvas, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        FilmPreview::showInLabel(&label, image);
        QCOMPARE(label.pixmap(Qt::ReturnByValue).size(), shown);
    }

    void cancelledColourDialogKeepsTheColour()
    {
        QColor initial;
        QString title;
        QColorDialog::ColorDialogOptions options;
        ModalDialogs::setColorHook(
            [&](const QColor &i, QWidget *, const QString &t, QColorDialog::ColorDialogOptions o) {
                initial = i;
                title = t;
                options = o;
                return QColor();
            });
        QCOMPARE(FilmDialogSupport::chooseColour(nullptr, "tmDialog", QColor(Qt::blue)),
                 QColor(Qt::blue));
        QCOMPARE(initial, QColor(Qt::blue));
        QCOMPARE(title, QString::fromUtf8("选择你要的颜色"));
        QVERIFY(options.testFlag(QColorDialog::ShowAlphaChannel));

        ModalDialogs::setColorHook(
            [](const QColor &, QWidget *, const QString &, QColorDialog::ColorDialogOptions) {
                return QColor(10, 20, 30, 40);
            });
        QCOMPARE(FilmDialogSupport::chooseColour(nullptr, "tmDialog", QColor(Qt::blue)),
                 QColor(10, 20, 30, 40));
    }
};

MARQUETTA_TEST_MAIN(TestFilmPreview)
#include "tst_filmpreview.moc"
