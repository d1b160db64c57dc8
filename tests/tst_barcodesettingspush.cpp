#include "support/testmain.h"

#include "barcode/barcodesettings.h"
#include "barcode/barcodesettingspush.h"

#include <QStringList>

// Stands in for the renderer and writes down every call with its argument, so
// the order and the values each item kind pushes can be compared as text.
class RecordingRenderer
{
public:
    QStringList calls;

    void setSymbol(int v) { add("setSymbol", v); }
    void setText(const QString &v) { add("setText", v); }
    void setPrimary(const QString &v) { add("setPrimary", v); }
    void setInputMode(int v) { add("setInputMode", v); }
    void setOption2(int v) { add("setOption2", v); }
    void setScale(float v) { add("setScale", v); }
    void setBwr(float v) { add("setBwr", v); }
    void setDotSize(float v) { add("setDotSize", v); }
    void setDotty(bool v) { add("setDotty", v); }
    void setFgColor(const QColor &v) { add("setFgColor", v.name()); }
    void setBgColor(const QColor &v) { add("setBgColor", v.name()); }
    void setFont(const QFont &v) { add("setFont", v.family()); }
    void setCMYK(bool v) { add("setCMYK", v); }
    void setBorderType(int v) { add("setBorderType", v); }
    void setBorderWidth(int v) { add("setBorderWidth", v); }
    void setWhitespace(int v) { add("setWhitespace", v); }
    void setVWhitespace(int v) { add("setVWhitespace", v); }
    void setFontSetting(int v) { add("setFontSetting", v); }
    void setShowText(bool v) { add("setShowText", v); }
    void setQuietZones(bool v) { add("setQuietZones", v); }
    void setNoQuietZones(bool v) { add("setNoQuietZones", v); }
    void setCompliantHeight(bool v) { add("setCompliantHeight", v); }
    void setGS1Parens(bool v) { add("setGS1Parens", v); }
    void setGS1NoCheck(bool v) { add("setGS1NoCheck", v); }

private:
    void add(const char *name, const QVariant &v)
    {
        calls << QStringLiteral("%1(%2)").arg(QLatin1String(name), v.toString());
    }
};

Q_DECLARE_METATYPE(BarcodeItemKind)
Q_DECLARE_METATYPE(BarcodeOutput)

class TestBarcodeSettingsPush : public QObject
{
    Q_OBJECT

private:
    // Every field differs from the renderer's own default, so each value in
    // the record shows where it came from.
    static BarcodeSettings distinctiveSettings()
    {
        BarcodeSettings s;
        s.barcode_type = 58;
        s.value = QStringLiteral("abc");
        s.font = QFont(QStringLiteral("OCRB"));
        s.Tbrush = QBrush(QColor(10, 20, 30));
        s.Kbrush = QBrush(QColor(200, 210, 220));
        s.showText = false;
        s.cmyk = true;
        s.borderType = 2;
        s.borderWidth = 3;
        s.whitespace = 4;
        s.vwhitespace = 5;
        s.quietZones = false;
        s.noQuietZones = true;
        s.compliantHeight = true;
        s.gs1Parens = true;
        s.gs1NoCheck = true;
        s.dotty = true;
        s.scale = 0.75f;
        s.bwr = 12.5f;
        s.dotSize = 0.5f;
        s.option2 = 7;
        s.inputMode = 2;
        s.primary = QStringLiteral("331234567890");
        return s;
    }

    static QStringList head()
    {
        return {"setSymbol(58)", "setOption2(0)", "setText(abc)", "setPrimary(331234567890)"};
    }
    static QStringList colours() { return {"setFgColor(#0a141e)", "setBgColor(#c8d2dc)"}; }
    static QStringList options()
    {
        return {"setQuietZones(false)", "setFontSetting(0)", "setNoQuietZones(true)",
                "setGS1Parens(true)",   "setWhitespace(4)",  "setVWhitespace(5)",
                "setBorderType(2)",     "setBorderWidth(3)", "setCompliantHeight(true)"};
    }
    static QStringList gs1AndMode()
    {
        return {"setGS1Parens(true)", "setGS1NoCheck(true)", "setInputMode(2)"};
    }
    static QStringList sizes() { return {"setScale(0.75)", "setBwr(12.5)", "setDotSize(0.5)"}; }

private slots:
    void pushesInTheOrderOfEachKind_data()
    {
        QTest::addColumn<BarcodeItemKind>("kind");
        QTest::addColumn<BarcodeOutput>("output");
        QTest::addColumn<QStringList>("expected");

        const QStringList font{"setFont(OCRB)"};
        const QStringList text{"setShowText(false)"};
        const QStringList cmyk{"setCMYK(true)"};
        const QStringList twodOwn{"setDotty(true)", "setOption2(7)"};

        QTest::newRow("1D paint") << BarcodeItemKind::Oned << BarcodeOutput::Paint
                                  << head() + font + text + colours() + options() +
                                         QStringList{"setOption2(0)"} + cmyk + gs1AndMode() +
                                         sizes();
        QTest::newRow("1D film") << BarcodeItemKind::Oned << BarcodeOutput::Film
                                 << head() + font + text + colours() + options() + cmyk +
                                        gs1AndMode() + sizes();
        QTest::newRow("2D paint") << BarcodeItemKind::Twod << BarcodeOutput::Paint
                                  << head() + colours() + options() + QStringList{"setOption2(2)"} +
                                         cmyk + gs1AndMode() + twodOwn + sizes();
        QTest::newRow("2D film") << BarcodeItemKind::Twod << BarcodeOutput::Film
                                 << head() + colours() + options() + cmyk + gs1AndMode() + twodOwn +
                                        sizes();
        QTest::newRow("product paint")
            << BarcodeItemKind::Jp << BarcodeOutput::Paint
            << head() + font + colours() + options() + QStringList{"setOption2(2)"} + cmyk +
                   QStringList{"setBwr(12.5)"} + gs1AndMode() +
                   QStringList{"setScale(0.75)", "setDotSize(0.5)"};
        QTest::newRow("product film")
            << BarcodeItemKind::Jp << BarcodeOutput::Film
            << head() + colours() + options() + QStringList{"setOption2(2)"} + cmyk + gs1AndMode() +
                   sizes();
    }

    // ITF-14 keeps option 2 = 0: a 2 there would add a second check digit.
    void productItf14KeepsItsData_data()
    {
        QTest::addColumn<BarcodeOutput>("output");
        QTest::newRow("paint") << BarcodeOutput::Paint;
        QTest::newRow("film") << BarcodeOutput::Film;
    }
    void productItf14KeepsItsData()
    {
        QFETCH(BarcodeOutput, output);
        auto settings = distinctiveSettings();
        settings.barcode_type = 89;
        RecordingRenderer r;
        pushBarcodeSettings(r, settings, BarcodeItemKind::Jp, output);
        QVERIFY(r.calls.contains("setOption2(0)"));
        QVERIFY(!r.calls.contains("setOption2(2)"));
    }

    void pushesInTheOrderOfEachKind()
    {
        QFETCH(BarcodeItemKind, kind);
        QFETCH(BarcodeOutput, output);
        QFETCH(QStringList, expected);

        RecordingRenderer r;
        pushBarcodeSettings(r, distinctiveSettings(), kind, output);
        QCOMPARE(r.calls, expected);
    }
};

MARQUETTA_TEST_MAIN(TestBarcodeSettingsPush)
#include "tst_barcodesettingspush.moc"
