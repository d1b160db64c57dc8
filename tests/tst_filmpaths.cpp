#include "support/testmain.h"

#include "barcode/film/filmwriter.h"
#include "barcode/vectorscale.h"
#include "support/filmreference.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <clocale>
#include <unistd.h>

using FilmReference::FilmCase;

Q_DECLARE_METATYPE(FilmCase)

// Where film files land, and what is reported when they cannot be written.
class TestFilmPaths : public QObject
{
    Q_OBJECT

private slots:
    void landsAtChinesePath_data();
    void landsAtChinesePath();
    void libraryFormatsMatchLibrary_data();
    void libraryFormatsMatchLibrary();
    void unwritablePathReportsLibraryError_data();
    void unwritablePathReportsLibraryError();
    void refusedNamesReportLibraryError_data();
    void refusedNamesReportLibraryError();
    void failedWriteKeepsPreviousFile();
    void readOnlyFolderKeepsPreviousFile();
    void contentErrorsComeFirst();
    void warningsAreReturned();
    void extensionIsCaseInsensitive();

private:
    QTemporaryDir m_dir;
};

void TestFilmPaths::landsAtChinesePath_data()
{
    QTest::addColumn<QString>("extension");
    for (const char *extension : {"eps", "svg", "emf", "bmp", "pcx", "gif", "tif", "png", "txt"}) {
        QTest::newRow(extension) << QString::fromLatin1(extension);
    }
}

void TestFilmPaths::landsAtChinesePath()
{
    QFETCH(QString, extension);
    const QString folder = m_dir.filePath(QStringLiteral("胶片 输出 ") + extension);
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/条码-菲林.") + extension;
    const QByteArray before = std::setlocale(LC_ALL, nullptr);
    FilmCase film;
    QString error;
    QCOMPARE(FilmReference::writeOurs(film, 5.0f, path, &error), 0);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(QFileInfo(path).size() > 0);
    // Nothing else is left in the folder (no temporary or misnamed file).
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden),
             QStringList{QFileInfo(path).fileName()});
    QCOMPARE(QByteArray(std::setlocale(LC_ALL, nullptr)), before);
}

void TestFilmPaths::libraryFormatsMatchLibrary_data()
{
    QTest::addColumn<FilmCase>("film");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<float>("libraryScale");
    FilmCase film;
    film.scale = 0.75f;
    QTest::newRow("txt") << film << "txt" << film.scale;
}

void TestFilmPaths::libraryFormatsMatchLibrary()
{
    QFETCH(FilmCase, film);
    QFETCH(QString, extension);
    QFETCH(float, libraryScale);
    const QString path = m_dir.filePath(QStringLiteral("库格式.") + extension);
    QCOMPARE(FilmReference::writeOurs(film, 10.0f, path), 0);
    QCOMPARE(FilmReference::readAll(path),
             FilmReference::libraryFile(film, extension, libraryScale));
}

void TestFilmPaths::unwritablePathReportsLibraryError_data()
{
    QTest::addColumn<QString>("extension");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    const QString missing = QStringLiteral("(2: No such file or directory)");
    QTest::newRow("eps") << "eps" << 10 << "Error 645: Could not open output file " + missing;
    QTest::newRow("svg") << "svg" << 10 << "Error 680: Could not open output file " + missing;
    QTest::newRow("emf") << "emf" << 10 << "Error 640: Could not open output file " + missing;
    QTest::newRow("bmp") << "bmp" << 10 << "Error 601: Could not open output file " + missing;
    QTest::newRow("pcx") << "pcx" << 10 << "Error 621: Could not open output file " + missing;
    QTest::newRow("gif") << "gif" << 10 << "Error 611: Could not open output file " + missing;
    QTest::newRow("tif") << "tif" << 10 << "Error 672: Could not open output file " + missing;
    QTest::newRow("png") << "png" << 10 << "Error 632: Could not open output file " + missing;
    QTest::newRow("txt") << "txt" << 10 << "Error 201: Could not open output file";
}

void TestFilmPaths::unwritablePathReportsLibraryError()
{
    QFETCH(QString, extension);
    QFETCH(int, code);
    QFETCH(QString, text);
    const QString path = m_dir.filePath(QStringLiteral("不存在/film.") + extension);
    QString error;
    QCOMPARE(FilmReference::writeOurs(FilmCase(), 0.0f, path, &error), code);
    QCOMPARE(error, text);

    // The library's own text for the same failure (its EMF writer leaks on
    // this path, so that one is taken as measured; ours writes EMF itself).
    if (extension == "emf") {
        return;
    }
    FilmReference::SymbolPtr symbol = FilmReference::prepare(FilmCase());
    qstrncpy(symbol->outfile, QFile::encodeName(m_dir.filePath("missing/film." + extension)),
             sizeof symbol->outfile);
    QCOMPARE(ZBarcode_Encode_and_Print(
                 symbol.get(), reinterpret_cast<const unsigned char *>("Marquetta2022"), 0, 0),
             code);
    QCOMPARE(QString::fromUtf8(symbol->errtxt), text);
}

void TestFilmPaths::refusedNamesReportLibraryError_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    QTest::newRow("unknown") << "film.jpg" << 8 << "Error 225: Unknown output format";
    QTest::newRow("no extension") << "film" << 8 << "Error 225: Unknown output format";
    QTest::newRow("three characters") << "eps" << 8 << "Error 226: Unknown output format";
    QTest::newRow("empty") << "" << 8 << "Error 226: Unknown output format";
}

void TestFilmPaths::refusedNamesReportLibraryError()
{
    QFETCH(QString, name);
    QFETCH(int, code);
    QFETCH(QString, text);
    // A bare name is taken as given, relative to the working folder: use a
    // folder of our own.
    const QString path = name.size() < 4 ? name : m_dir.filePath(name);
    QString error;
    QCOMPARE(FilmReference::writeOurs(FilmCase(), 0.0f, path, &error), code);
    QCOMPARE(error, text);
    if (!path.isEmpty()) {
        QVERIFY(!QFile::exists(path));
    }
}

void TestFilmPaths::failedWriteKeepsPreviousFile()
{
    const QString path = m_dir.filePath(QStringLiteral("旧菲林.bmp"));
    {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("previous film");
    }
    // Letters are no EAN-13 content.
    FilmCase film;
    film.symbology = BARCODE_EANX;
    film.content = "ABC";
    QString error;
    QVERIFY(FilmReference::writeOurs(film, 0.0f, path, &error) >= ZINT_ERROR);
    QVERIFY(error.startsWith("Error "));
    QCOMPARE(FilmReference::readAll(path), QByteArray("previous film"));

    // A folder of the chosen name cannot be replaced.
    const QString folder = m_dir.filePath(QStringLiteral("文件夹.eps"));
    QVERIFY(QDir().mkpath(folder));
    QCOMPARE(FilmReference::writeOurs(FilmCase(), 0.0f, folder, &error), ZINT_ERROR_FILE_ACCESS);
    QVERIFY2(error.startsWith("Error 645: Could not open output file ("), qPrintable(error));
    QVERIFY(QFileInfo(folder).isDir());
}

void TestFilmPaths::readOnlyFolderKeepsPreviousFile()
{
    if (geteuid() == 0) {
        QSKIP("permissions do not bind the super-user");
    }
    const QString folder = m_dir.filePath(QStringLiteral("只读"));
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/film.eps");
    {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("previous film");
    }
    QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    QString error;
    const int code = FilmReference::writeOurs(FilmCase(), 0.0f, path, &error);
    QFile::setPermissions(folder,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QCOMPARE(code, ZINT_ERROR_FILE_ACCESS);
    QVERIFY2(error.startsWith("Error 645: Could not open output file ("), qPrintable(error));
    QCOMPARE(FilmReference::readAll(path), QByteArray("previous film"));
}

void TestFilmPaths::contentErrorsComeFirst()
{
    FilmCase film;
    film.symbology = BARCODE_EANX;
    film.content = "12345678901234567";
    QString error;
    QCOMPARE(FilmReference::writeOurs(film, 0.0f, m_dir.filePath("x.jpg"), &error),
             ZINT_ERROR_TOO_LONG);
    QVERIFY2(error.startsWith("Error 294: "), qPrintable(error));
}

void TestFilmPaths::warningsAreReturned()
{
    // Characters outside Latin-1 make the library add an ECI and warn; the
    // film is written all the same.
    FilmCase film;
    film.symbology = BARCODE_DATAMATRIX;
    film.content = "\xe2\x82\xac\xd0\x96";
    for (const char *extension : {"eps", "svg", "bmp", "txt", "emf", "png"}) {
        const QString path = m_dir.filePath(QStringLiteral("warn.") + extension);
        QString error;
        const int code = FilmReference::writeOurs(film, 0.0f, path, &error);
        QVERIFY2(code > 0 && code < ZINT_ERROR, qPrintable(error));
        QCOMPARE(error, QStringLiteral("Warning 222: Encoded data includes ECI 22"));
        QVERIFY(QFileInfo(path).size() > 0);
    }
}

void TestFilmPaths::extensionIsCaseInsensitive()
{
    const QString path = m_dir.filePath("film.xEpS");
    QCOMPARE(FilmReference::writeOurs(FilmCase(), 0.0f, path), 0);
    QVERIFY(FilmReference::readAll(path).startsWith("%!PS-Adobe-3.0 EPSF-3.0\n"));
}

MARQUETTA_TEST_MAIN(TestFilmPaths)
#include "tst_filmpaths.moc"
