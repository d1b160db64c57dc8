// The catalogues against the code: every entry finished and still used,
// placeholders kept, and each language in its own script.
#include "support/testmain.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>

#include <memory>

namespace
{

// One message of a .ts catalogue, with the context name read before it.
struct Entry {
    QString context;
    QString source;
    QString comment;
    QStringList translations; // one, or one per plural form
    // false when the translation element carries any type attribute.
    bool finished = true;
    // Set from the message's numerus="yes" attribute; then translations holds one text per plural
    // form.
    bool numerus = false;
};

QString sourceDir()
{
    // The MARQUETTA_SOURCE_DIR environment variable wins; otherwise the parent of this file's
    // folder, taken from __FILE__ at compile time.
    const QByteArray dir = qgetenv("MARQUETTA_SOURCE_DIR");
    return dir.isEmpty()
               ? QFileInfo(QStringLiteral(__FILE__)).absolutePath() + QStringLiteral("/..")
               : QString::fromLocal8Bit(dir);
}

// Reads a .ts file in one pass with a stream reader; a file that cannot be opened gives an empty
// list, which the tests turn into a failure.
QVector<Entry> readCatalogue(const QString &path)
{
    QVector<Entry> entries;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return entries;
    QXmlStreamReader xml(&file);
    QString context;
    Entry entry;
    while (!xml.atEnd()) {
        xml.readNext();
        // Only start elements are acted on; each branch fills one part of the current entry.
        if (!xml.isStartElement())
            continue;
        const QStringRef name = xml.name();
        if (name == QLatin1String("name")) {
            // A name element sets the context for every message that follows until the next name.
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            // Each message starts a fresh entry, dropping the fields of the one before.
            entry = Entry{
                context, {},
                {},      {},
                true,    xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes")};
        } else if (name == QLatin1String("source")) {
            entry.source = xml.readElementText();
        } else if (name == QLatin1String("comment")) {
            entry.comment = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            const QStringRef type = xml.attributes().value(QLatin1String("type"));
            // Any type, such as unfinished, marks the entry as not finished.
            entry.finished = type.isEmpty();
            if (entry.numerus) {
                // For plurals, each child element is read as one form.
                while (xml.readNextStartElement())
                    entry.translations << xml.readElementText();
            } else {
                entry.translations << xml.readElementText();
            }
            // The entry is stored when its translation is read, so source and comment must come
            // before the translation within a message.
            entries << entry;
        }
    }
    return entries;
}

// C and C++ escapes of the literals we write.
QString unescaped(const QByteArray &body)
{
    QByteArray out;
    for (int i = 0; i < body.size(); ++i) {
        const char c = body.at(i);
        // A lone backslash at the end is kept as it is.
        if (c != '\\' || i + 1 == body.size()) {
            out += c;
            continue;
        }
        const char next = body.at(++i);
        // \n, \t and \r become their characters; any other escaped character stands for itself, so
        // an escaped quote gives a quote and a double backslash one backslash.
        switch (next) {
        case 'n':
            out += '\n';
            break;
        case 't':
            out += '\t';
            break;
        case 'r':
            out += '\r';
            break;
        default:
            out += next;
            break;
        }
    }
    // The bytes are decoded as UTF-8, as the source files are read.
    return QString::fromUtf8(out);
}

QString xmlUnescaped(QString text)
{
    text.replace(QLatin1String("&lt;"), QLatin1String("<"));
    text.replace(QLatin1String("&gt;"), QLatin1String(">"));
    text.replace(QLatin1String("&quot;"), QLatin1String("\""));
    text.replace(QLatin1String("&apos;"), QLatin1String("'"));
    // &amp; is replaced last, so &amp;lt; becomes &lt; and is not turned further into <.
    text.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return text;
}

// Every string literal of the program, adjacent literals joined, and every
// text of its forms.
QSet<QString> literalsOfTheCode()
{
    // A literal: a quote, then anything but a quote, backslash or line end,
    // or an escaped character, then a quote.
    static const QString literal = QStringLiteral("\"(?:[^\"\\\\\\n]|\\\\.)*\"");
    // A literal followed by more literals separated only by whitespace is one match, so "ab" "cd"
    // matches once; piece then splits it into ab and cd, joined as abcd.
    static const QRegularExpression run(literal + QStringLiteral("(?:\\s*") + literal +
                                        QStringLiteral(")*"));
    static const QRegularExpression piece(QStringLiteral("\"((?:[^\"\\\\\\n]|\\\\.)*)\""));
    // Non-greedy with dot matching newlines, so each string element of a form is one match even
    // across lines.
    static const QRegularExpression formText(QStringLiteral("<string[^>]*>(.*?)</string>"),
                                             QRegularExpression::DotMatchesEverythingOption);
    // Only these top-level folders are scanned, each recursively.
    const QStringList folders = {"base",     "cli",        "ui",      "view",    "app",
                                 "canvas",   "document",   "items",   "file",    "tools",
                                 "commands", "properties", "barcode", "dialogs", "output",
                                 "verify",   "data",       "stock"};
    QSet<QString> literals;
    for (const QString &folder : folders) {
        QDirIterator it(sourceDir() + QLatin1Char('/') + folder,
                        {QStringLiteral("*.cpp"), QStringLiteral("*.h"), QStringLiteral("*.ui")},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            // Files that cannot be opened are skipped.
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const QString text = QString::fromUtf8(file.readAll());
            // Forms are XML, so their texts are entity-unescaped rather than read as C literals.
            if (file.fileName().endsWith(QLatin1String(".ui"))) {
                for (auto m = formText.globalMatch(text); m.hasNext();)
                    literals << xmlUnescaped(m.next().captured(1));
                continue;
            }
            for (auto m = run.globalMatch(text); m.hasNext();) {
                QString joined;
                for (auto p = piece.globalMatch(m.next().captured(0)); p.hasNext();)
                    joined += unescaped(p.next().captured(1).toUtf8());
                literals << joined;
            }
        }
    }
    return literals;
}

// Returns the distinct markers, sorted, so order and repetition do not count: "%2 of %1" and "%1
// %2 %1" give the same list.
QStringList placeholders(const QString &text)
{
    static const QRegularExpression marker(QStringLiteral("%(\\d+|n)"));
    QStringList found;
    for (auto m = marker.globalMatch(text); m.hasNext();)
        found << m.next().captured(0);
    found.sort();
    found.removeDuplicates();
    return found;
}

bool hasChinese(const QString &text)
{
    // CJK unified ideographs plus CJK symbols and punctuation, so a text whose only Chinese is a
    // full-width full stop still counts.
    static const QRegularExpression han(QStringLiteral("[\\x{4e00}-\\x{9fff}\\x{3000}-\\x{303f}]"));
    return han.match(text).hasMatch();
}

// A sentence, not a name, unit or code: two lower-case words in a row.
bool isLatinSentence(const QString &text)
{
    // "Print it anyway?" matches on "it anyway"; "EAN-13", "%1 mm" and "PDF (*.pdf)" have no two
    // lower-case words in a row.
    static const QRegularExpression words(QStringLiteral("\\b[a-z]{2,}\\s+[a-z]{2,}\\b"));
    return !hasChinese(text) && words.match(text).hasMatch();
}

QString describe(const Entry &entry)
{
    // Only the first 60 characters of the source are shown.
    return QStringLiteral("%1: \"%2\"").arg(entry.context, entry.source.left(60));
}

} // namespace

class TranslationCatalogueTest : public QObject
{
    Q_OBJECT

private slots:
    void entriesAreFinishedAndInTheirScript_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("chinese");
        QTest::addColumn<bool>("pluralsOnly");
        // The Chinese catalogue may hold codes, units and names in Latin script but no English
        // sentence; the English one may hold plural entries only.
        QTest::newRow("Chinese") << "marquetta_zh.ts" << true << false;
        QTest::newRow("English") << "marquetta_en.ts" << false << true;
    }
    void entriesAreFinishedAndInTheirScript()
    {
        QFETCH(QString, file);
        QFETCH(bool, chinese);
        QFETCH(bool, pluralsOnly);
        const QVector<Entry> entries =
            readCatalogue(sourceDir() + QStringLiteral("/translations/") + file);
        // An empty list also covers a catalogue that could not be opened.
        QVERIFY(!entries.isEmpty());
        // Faults are collected rather than asserted one by one, so a single run reports every bad
        // entry.
        QStringList faults;
        for (const Entry &entry : entries) {
            if (!entry.finished)
                faults << QStringLiteral("unfinished ") + describe(entry);
            // Sources are English in both catalogues, so a Chinese source fails in either.
            if (hasChinese(entry.source))
                faults << QStringLiteral("Chinese source ") + describe(entry);
            if (pluralsOnly && !entry.numerus)
                faults << QStringLiteral("not a plural ") + describe(entry);
            for (const QString &translation : entry.translations) {
                // Empty translations are reported once, without the placeholder comparison.
                if (translation.isEmpty())
                    faults << QStringLiteral("empty ") + describe(entry);
                else if (placeholders(translation) != placeholders(entry.source))
                    faults << QStringLiteral("placeholders differ ") + describe(entry);
                // For Chinese only an English sentence is the wrong script; for English any
                // Chinese character is.
                if (chinese ? isLatinSentence(translation) : hasChinese(translation))
                    faults << QStringLiteral("other script ") + describe(entry) +
                                  QStringLiteral(" -> ") + translation;
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // An entry whose text the code no longer has is dead weight that hides
    // a text the code has now, untranslated.
    void everyEntryIsStillUsed()
    {
        const QSet<QString> literals = literalsOfTheCode();
        // Over 500 literals shows the scan reached the sources; a wrong source directory would
        // give too few.
        QVERIFY(literals.size() > 500);
        QStringList vanished;
        for (const QString &file :
             {QStringLiteral("marquetta_zh.ts"), QStringLiteral("marquetta_en.ts")})
            for (const Entry &entry :
                 readCatalogue(sourceDir() + QStringLiteral("/translations/") + file))
                if (!literals.contains(entry.source))
                    vanished << file + QStringLiteral(" ") + describe(entry);
        QVERIFY2(vanished.isEmpty(), qPrintable(vanished.join(QLatin1Char('\n'))));
    }

    void theCheckerTellsScripts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("chinese");
        QTest::addColumn<bool>("sentence");
        QTest::newRow("Chinese") << "打印标签" << true << false;
        QTest::newRow("code") << "EAN-13" << false << false;
        QTest::newRow("unit") << "%1 mm" << false << false;
        QTest::newRow("filter") << "PDF (*.pdf)" << false << false;
        QTest::newRow("English sentence") << "Print it anyway?" << false << true;
        // Any Chinese makes a text Chinese, and then it is never a Latin sentence, even with Latin
        // words in it.
        QTest::newRow("mixed") << "打印 the label" << true << false;
    }
    void theCheckerTellsScripts()
    {
        QFETCH(QString, text);
        QFETCH(bool, chinese);
        QFETCH(bool, sentence);
        QCOMPARE(hasChinese(text), chinese);
        QCOMPARE(isLatinSentence(text), sentence);
    }

    void pluralsReadInBothLanguages_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("expected");
        // Expected texts hold the count in place of %n; English uses its singular form for 1.
        QTest::newRow("English one") << "en" << 1 << "The 1 record passed the check.";
        QTest::newRow("English many") << "en" << 3 << "All 3 records passed the check.";
        QTest::newRow("Chinese") << "zh" << 3 << "3 条记录全部检查通过。";
    }
    void pluralsReadInBothLanguages()
    {
        QFETCH(QString, language);
        QFETCH(int, count);
        Language::Translations translations;
        // apply must succeed for the language code before translate is called.
        QVERIFY(translations.apply(language));
        // translate with a count picks the plural form and fills %n; QTEST compares the result
        // with the expected column of the current row.
        QTEST(QCoreApplication::translate("MergeController", "All %n record(s) passed the check.",
                                          nullptr, count),
              "expected");
    }
};

MARQUETTA_TEST_MAIN(TranslationCatalogueTest)
#include "tst_translationcatalogue.moc"
