#include "support/testmain.h"

#include "barcode/zintmessages.h"
#include "barcode/zintrenderer.h"
#include "base/language.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <zint.h>

namespace
{

bool hasChinese(const QString &text)
{
    static const QRegularExpression han(QStringLiteral("\\p{Han}"));
    return text.contains(han);
}

} // namespace

class TestZintMessages : public QObject
{
    Q_OBJECT

private slots:
    // What the library really says for common faults reaches the user as
    // our sentence with the library's text kept below it.
    void libraryFaultsGetOurSentence_data()
    {
        QTest::addColumn<int>("symbology");
        QTest::addColumn<QString>("content");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<QString>("libraryWords");

        QTest::newRow("invalid character") << BARCODE_CODE39 << "AB!" << ZINT_ERROR_INVALID_DATA
                                           << "内容中有此条码无法编码的字符或数据"
                                           << "Invalid character";
        QTest::newRow("too long") << BARCODE_CODE128 << QString(200, QLatin1Char('A'))
                                  << ZINT_ERROR_TOO_LONG << "内容太长，此条码容纳不下"
                                  << "too long";
        QTest::newRow("no content")
            << BARCODE_CODE128 << "" << ZINT_ERROR_INVALID_DATA << "没有要编码的内容"
            << "No input data";
        // The library calls a wrong length "too long", short content too.
        QTest::newRow("ISBN of the wrong length")
            << BARCODE_ISBNX << "12345678901" << ZINT_ERROR_TOO_LONG
            << "内容的长度不符合此条码的要求"
            << "wrong length";
        QTest::newRow("check digit")
            << BARCODE_ISBNX << "9780306406150" << ZINT_ERROR_INVALID_CHECK << "校验位不正确"
            << "check digit";
        QTest::newRow("GS1 application identifier")
            << BARCODE_GS1_128 << "[9]123" << ZINT_ERROR_INVALID_DATA
            << "GS1 内容有误：应用标识符（AI）或其数据不正确"
            << "AI";
    }

    void libraryFaultsGetOurSentence()
    {
        QFETCH(int, symbology);
        QFETCH(QString, content);
        QFETCH(int, code);
        QFETCH(QString, sentence);
        QFETCH(QString, libraryWords);
        Zint::QZint zint;
        zint.setSymbol(symbology);
        zint.setText(content);
        QVERIFY(!zint.check());
        QVERIFY2(zint.lastError().contains(libraryWords), qPrintable(zint.lastError()));
        QCOMPARE(zint.lastErrorCode(), code);
        QCOMPARE(zint.userError(), sentence + QLatin1Char('\n') + zint.lastError());
    }

    void filmFileThatCannotBeOpenedIsSaidSo()
    {
        QTemporaryDir dir;
        Zint::QZint zint;
        zint.setSymbol(BARCODE_CODE128);
        zint.setText(QStringLiteral("ABC"));
        QVERIFY(!zint.saveToFile(dir.filePath(QStringLiteral("missing/folder/code.eps"))));
        QVERIFY2(zint.userError().startsWith(QStringLiteral("无法打开输出文件\nError ")),
                 qPrintable(zint.userError()));
    }

    // Texts that are not the library's are ours already: our content rules
    // for EAN/UPC, or nothing at all.
    void ownTextsPassUnchanged_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        QTest::newRow("our EAN rule") << ZINT_ERROR_INVALID_DATA << "EAN-13 只能包含数字";
        QTest::newRow("empty") << 0 << "";
        QTest::newRow("untagged English") << ZINT_ERROR_INVALID_DATA << "Something else";
        QTest::newRow("number not at the start")
            << ZINT_ERROR_INVALID_DATA << "Data: Error 284: Invalid character";
    }

    void ownTextsPassUnchanged()
    {
        QFETCH(int, code);
        QFETCH(QString, text);
        QCOMPARE(ZintMessages::number(text), -1);
        QCOMPARE(ZintMessages::forUser(code, text), text);
    }

    // Every result code and every number with a sentence of its own has an
    // English entry, and the English interface shows no Chinese.
    void everySentenceHasItsEnglish()
    {
        Language::Translations translations;
        QVERIFY(translations.apply(Language::English));
        QStringList chinese;
        QSet<QString> sentences;
        const auto check = [&](int code, const QString &text) {
            const QString shown = ZintMessages::sentence(code, text);
            QVERIFY(!shown.isEmpty());
            sentences << shown;
            if (hasChinese(shown))
                chinese << QStringLiteral("%1 %2: %3").arg(code).arg(text, shown);
        };
        for (int code = ZINT_WARN_INVALID_OPTION; code <= ZINT_ERROR_NONCOMPLIANT + 1; ++code)
            check(code, QStringLiteral("Error 999: x"));
        check(1, QStringLiteral("Warning 999: x"));
        for (int number : {205, 778, 278, 790, 252, 261})
            check(ZINT_ERROR_TOO_LONG, QStringLiteral("Error %1: x").arg(number));
        QVERIFY2(chinese.isEmpty(), qPrintable(chinese.join(QLatin1Char('\n'))));
        // Each of them says something of its own.
        QCOMPARE(sentences.size(), 18);
    }
};

MARQUETTA_TEST_MAIN(TestZintMessages)
#include "tst_zintmessages.moc"
