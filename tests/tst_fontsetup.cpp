#include "base/fontsetup.h"
#include "support/testmain.h"

#include <QFontInfo>

class TestFontSetup : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { installFontSubstitutions(); }

    void designFamiliesResolveToInstalledFaces_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("expected");
        QTest::newRow("OCRB") << "OCRB"
                              << "OCR B";
        QTest::newRow("SimSun") << QString::fromUtf8("宋体") << "WenQuanYi Micro Hei";
    }
    void designFamiliesResolveToInstalledFaces()
    {
        QFETCH(QString, family);
        QFETCH(QString, expected);
        QFont font(family);
        QCOMPARE(QFontInfo(font).family(), expected);
    }
};

MARQUETTA_TEST_MAIN(TestFontSetup)
#include "tst_fontsetup.moc"
