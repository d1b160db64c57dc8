#include "support/testmain.h"

#include "barcode/barwidthreduction.h"
#include "barcode/vectorscale.h"
#include "support/emfreader.h"
#include "support/filmreference.h"

#include <QTemporaryDir>

using FilmReference::FilmCase;

Q_DECLARE_METATYPE(FilmCase)

namespace
{

// The library's vector description of a case, in points (as our film
// writers build it).
FilmReference::SymbolPtr vectorOf(const FilmCase &film)
{
    FilmReference::SymbolPtr symbol = FilmReference::prepare(film);
    symbol->scale = vectorScale(film.scale);
    const int code = ZBarcode_Encode_and_Buffer_Vector(
        symbol.get(), reinterpret_cast<const unsigned char *>(film.content.constData()),
        film.content.size(), 0);
    return code < ZINT_ERROR ? std::move(symbol) : nullptr;
}

QVector<EmfReader::Shape> expectedShapes(const zint_symbol *symbol, float bwr)
{
    const zint_vector *vector = symbol->vector;
    QVector<EmfReader::Shape> shapes;
    const QColor ink(QLatin1Char('#') + QString::fromLatin1(symbol->fgcolour).left(6));
    const QColor paper(QLatin1Char('#') + QString::fromLatin1(symbol->bgcolour).left(6));
    if (!QByteArray(symbol->bgcolour).endsWith("00") || qstrlen(symbol->bgcolour) != 8) {
        shapes.append({'R', QRectF(0, 0, vector->width, vector->height), paper});
    }
    for (const zint_vector_rect *r = vector->rectangles; r; r = r->next) {
        const float cut = barReduction(r->width, vector->width, vectorModule(symbol), bwr);
        shapes.append({'R', QRectF(r->x + cut / 2, r->y, r->width - cut, r->height), ink});
    }
    for (const zint_vector_hexagon *h = vector->hexagons; h; h = h->next) {
        const double across = 0.43301270189221932338 * h->diameter;
        shapes.append(
            {'P', QRectF(h->x - across, h->y - h->diameter / 2, 2 * across, h->diameter), ink});
    }
    for (const zint_vector_circle *c = vector->circles; c; c = c->next) {
        const double radius = 0.5 * (c->diameter - c->width);
        shapes.append({'E', QRectF(c->x - radius, c->y - radius, 2 * radius, 2 * radius),
                       c->colour ? paper : ink});
    }
    return shapes;
}

// Coordinates are whole hundredths of a point; edges that round apart may
// differ by one hundredth in width.
bool near(const QRectF &a, const QRectF &b)
{
    const double tolerance = 0.0101;
    return qAbs(a.left() - b.left()) <= tolerance && qAbs(a.top() - b.top()) <= tolerance &&
           qAbs(a.right() - b.right()) <= tolerance && qAbs(a.bottom() - b.bottom()) <= tolerance;
}

QString describe(const EmfReader::Shape &s)
{
    return QStringLiteral("%1 %2,%3 %4x%5 %6")
        .arg(s.kind)
        .arg(s.box.x())
        .arg(s.box.y())
        .arg(s.box.width())
        .arg(s.box.height())
        .arg(s.colour.name());
}

} // namespace

// EMF films: our writer over the library's vector description, read back by
// the test EMF reader.
class TestFilmEmf : public QObject
{
    Q_OBJECT

private slots:
    void drawsTheVectorDescription_data();
    void drawsTheVectorDescription();
    void textUsesTheFilmFont_data();
    void textUsesTheFilmFont();
    void damagedFilesAreRefused();

private:
    QByteArray emfOf(const FilmCase &film, float bwr);
    QTemporaryDir m_dir;
};

QByteArray TestFilmEmf::emfOf(const FilmCase &film, float bwr)
{
    const QString path = m_dir.filePath(QStringLiteral("film.emf"));
    QString error;
    if (FilmReference::writeOurs(film, bwr, path, &error) >= ZINT_ERROR) {
        qWarning() << error;
        return QByteArray();
    }
    return FilmReference::readAll(path);
}

void TestFilmEmf::drawsTheVectorDescription_data()
{
    QTest::addColumn<FilmCase>("film");
    QTest::addColumn<float>("bwr");
    FilmCase c;
    QTest::newRow("code128 100%") << c << 0.0f;
    QTest::newRow("code128 100% bwr 10") << c << 10.0f;
    c.scale = 0.3f;
    QTest::newRow("code128 60% bwr 5") << c << 5.0f;
    c = FilmCase();
    c.options = BARCODE_BIND;
    c.borderWidth = 2;
    c.fg = "1a2b3c";
    c.bg = "fedcba";
    QTest::newRow("bind bars keep their width, colours") << c << 20.0f;
    c.bg = "ffffff00";
    QTest::newRow("transparent paper: no background") << c << 0.0f;
    c = FilmCase();
    c.symbology = BARCODE_ITF14;
    c.content = "1234567890123";
    QTest::newRow("itf-14 box") << c << 5.0f;
    c = FilmCase();
    c.symbology = BARCODE_QRCODE;
    c.scale = 0.75f;
    QTest::newRow("qr 150%") << c << 1.0f;
    c.options = BARCODE_DOTTY_MODE;
    QTest::newRow("qr dotty") << c << 0.0f;
    c = FilmCase();
    c.symbology = BARCODE_MAXICODE;
    QTest::newRow("maxicode hexagons and rings") << c << 0.0f;
}

// Every shape the library describes, at its place to 1/100 pt (the whole
// points of the library's own EMF made bars touch), bars narrowed as in EPS
// films, and the picture frame the symbol's size.
void TestFilmEmf::drawsTheVectorDescription()
{
    QFETCH(FilmCase, film);
    QFETCH(float, bwr);
    const FilmReference::SymbolPtr symbol = vectorOf(film);
    QVERIFY(symbol);
    const EmfReader::Rendered emf = EmfReader::render(emfOf(film, bwr), 1.0);
    QVERIFY2(emf.ok, qPrintable(emf.error));
    QVERIFY(qAbs(emf.widthPoints - double(symbol->vector->width)) < 0.0101);
    QVERIFY(qAbs(emf.heightPoints - double(symbol->vector->height)) < 0.0101);
    const QVector<EmfReader::Shape> expected = expectedShapes(symbol.get(), bwr);
    QCOMPARE(emf.shapes.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        const EmfReader::Shape &got = emf.shapes.at(i);
        QVERIFY2(got.kind == expected.at(i).kind && near(got.box, expected.at(i).box) &&
                     got.colour == expected.at(i).colour,
                 qPrintable(QStringLiteral("shape %1: %2, expected %3")
                                .arg(i)
                                .arg(describe(got), describe(expected.at(i)))));
    }
}

void TestFilmEmf::textUsesTheFilmFont_data()
{
    QTest::addColumn<FilmCase>("film");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("font");
    FilmCase c;
    c.content = "Müller";
    QTest::newRow("code128") << c << QStringList{"Müller"} << "OCRB";
    c.options = BOLD_TEXT;
    QTest::newRow("code128 bold") << c << QStringList{"Müller"} << "OCRB bold";
    c = FilmCase();
    c.symbology = BARCODE_EANX;
    c.content = "6901234560015";
    c.options = BOLD_TEXT;
    QTest::newRow("ean-13: bold is not bold")
        << c << QStringList{"6", "901234", "560015"} << "OCRB";
}

void TestFilmEmf::textUsesTheFilmFont()
{
    QFETCH(FilmCase, film);
    QFETCH(QStringList, texts);
    QFETCH(QString, font);
    const EmfReader::Rendered emf = EmfReader::render(emfOf(film, 0.0f), 1.0);
    QVERIFY2(emf.ok, qPrintable(emf.error));
    QCOMPARE(emf.texts, texts);
    for (const QString &used : emf.fonts) {
        QCOMPARE(used, font);
    }
}

// The reader is strict, so the tests above would notice a malformed file.
void TestFilmEmf::damagedFilesAreRefused()
{
    const QByteArray good = emfOf(FilmCase(), 0.0f);
    QVERIFY(EmfReader::render(good, 1.0).ok);
    QVERIFY(!EmfReader::render(good.left(good.size() - 20), 1.0).ok);
    QByteArray wrongCount = good;
    wrongCount[52] = char(wrongCount[52] + 1);
    QVERIFY(!EmfReader::render(wrongCount, 1.0).ok);
    QByteArray wrongSize = good;
    wrongSize[good.size() - 16] = 7; // the end record's size
    QVERIFY(!EmfReader::render(wrongSize, 1.0).ok);
}

MARQUETTA_TEST_MAIN(TestFilmEmf)
#include "tst_filmemf.moc"
