// The command line speaks the language asked for with --lang, else the one
// saved in the window's language menu, else the locale's, English in the C
// locale; and once a command returns, the window's language is back.

#include "base/language.h"
#include "support/commandrun.h"
#include "support/testmain.h"

#include <QApplication>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

namespace
{

// LocaleEnvironment saves and restores by index, so its list lines up with this array.
const char *const localeVariables[] = {"LC_ALL", "LC_MESSAGES", "LANG"};

// Puts the locale variables back as they were when it ends.
class LocaleEnvironment
{
public:
    LocaleEnvironment()
    {
        // qgetenv gives a null array for an unset variable and an empty one for a variable set to
        // nothing; keeping both lets the destructor tell them apart.
        for (const char *name : localeVariables)
            m_saved << qgetenv(name);
    }
    ~LocaleEnvironment()
    {
        // Variables that were unset are unset again; the rest get their old values back.
        for (int i = 0; i < m_saved.size(); ++i) {
            if (m_saved.at(i).isNull())
                qunsetenv(localeVariables[i]);
            else
                qputenv(localeVariables[i], m_saved.at(i));
        }
    }
    // "LANG=zh_CN.UTF-8 LC_ALL=C"; every other locale variable unset.
    static void set(const QString &assignments)
    {
        // All three are cleared first, so each row starts from just its own assignments; an empty
        // string leaves the locale wholly unset.
        for (const char *name : localeVariables)
            qunsetenv(name);
        // Splits on spaces; the name is the text before the first '=' and the value the text after
        // it. "LANG=C" sets LANG to "C".
        for (const QString &assignment : assignments.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            qputenv(assignment.section(QLatin1Char('='), 0, 0).toLatin1().constData(),
                    assignment.section(QLatin1Char('='), 1).toLatin1());
    }

private:
    QList<QByteArray> m_saved;
};

QByteArray designWithBarcodes(int count)
{
    // A canvas of 700 by 500 holding `count` barcode elements.
    QByteArray design = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                        "<!DOCTYPE Marquetta2022>\n"
                        "<canvas width=\"700\" height=\"500\">\n";
    // Each barcode gets value A<i>, z = i and y = 100 + 150 × i; for count 2 that gives y = 100
    // and y = 250.
    for (int i = 0; i < count; ++i)
        design += QStringLiteral("    <oned rx=\"0.1\" ry=\"0.333333\" barcode_type=\"20\" "
                                 "value=\"A%1\" t_brush=\"ff000000\" k_brush=\"ffffffff\" "
                                 "scale=\"0.3\" show_text=\"0\" rotate=\"0\" x=\"200\" y=\"%2\" "
                                 "z=\"%1\" width=\"60\" height=\"30\"/>\n")
                      .arg(i)
                      .arg(100 + 150 * i)
                      .toUtf8();
    return design + "</canvas>\n";
}

bool writeFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    // True only when the file opens and every byte is written.
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

} // namespace

class TestCommandLanguage : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void messagesFollowTheChoice_data();
    void messagesFollowTheChoice();
    void helpFollowsTheChoice();
    void countsTakeTheirPlural_data();
    void countsTakeTheirPlural();
    void badLanguageIsAUsageError();
    void filmProgramSpeaksTheLanguage();

private:
    QTemporaryDir dir;
};

void TestCommandLanguage::cleanup()
{
    // Rows that save a language would otherwise pass their choice on to the next row.
    QSettings().remove(QStringLiteral("language"));
}

void TestCommandLanguage::messagesFollowTheChoice_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("saved");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("chinese");

    // No command-line options.
    const QStringList none;
    // Rows check the order of choice: --lang beats a saved language, the last --lang wins, and a
    // saved language beats the locale. LC_ALL beats LANG, LC_MESSAGES beats LANG, and C, C.UTF-8,
    // POSIX or no locale all give English.
    QTest::newRow("--lang zh") << QStringList{"--lang", "zh"} << ""
                               << "LANG=C" << true;
    QTest::newRow("--lang en") << QStringList{"--lang", "en"} << ""
                               << "LANG=zh_CN.UTF-8" << false;
    QTest::newRow("--lang= before saved") << QStringList{"--lang=en"} << "zh"
                                          << "LANG=zh_CN.UTF-8" << false;
    QTest::newRow("last --lang") << QStringList{"--lang", "en", "--lang=zh"} << ""
                                 << "" << true;
    QTest::newRow("saved zh before C") << none << "zh"
                                       << "LANG=C" << true;
    QTest::newRow("saved en before zh locale") << none << "en"
                                               << "LANG=zh_CN.UTF-8" << false;
    QTest::newRow("LANG=C") << none << ""
                            << "LANG=C" << false;
    QTest::newRow("LANG=C.UTF-8") << none << ""
                                  << "LANG=C.UTF-8" << false;
    QTest::newRow("LC_ALL=C over LANG") << none << ""
                                        << "LANG=zh_CN.UTF-8 LC_ALL=C" << false;
    QTest::newRow("LC_ALL=POSIX") << none << ""
                                  << "LC_ALL=POSIX" << false;
    QTest::newRow("LC_MESSAGES over LANG") << none << ""
                                           << "LANG=C LC_MESSAGES=zh_CN.UTF-8" << true;
    QTest::newRow("no locale at all") << none << ""
                                      << "" << false;
    QTest::newRow("Chinese locale") << none << ""
                                    << "LANG=zh_CN.UTF-8" << true;
    QTest::newRow("English locale") << none << ""
                                    << "LANG=en_GB.UTF-8" << false;
}

// A design that cannot be read, and an option no command takes: the
// messages and the hint are in the language chosen, and the window's
// language is back once the command returns.
void TestCommandLanguage::messagesFollowTheChoice()
{
    QFETCH(QStringList, options);
    QFETCH(QString, saved);
    QFETCH(QString, locale);
    QFETCH(bool, chinese);
    // Puts the environment back when the test ends, even if a check returns early.
    LocaleEnvironment restore;
    LocaleEnvironment::set(locale);
    // An empty column means nothing is saved.
    if (!saved.isEmpty())
        Language::save(saved);

    const QString missing = dir.filePath(QStringLiteral("missing.xml"));
    // A design file that does not exist makes the export fail with a message in the chosen
    // language.
    const CommandResult unreadable =
        runCommand(options + QStringList{"--export", missing, dir.filePath("out.png")});
    QCOMPARE(unreadable.code, int(CommandLine::Failure));
    QCOMPARE(unreadable.err.contains(QStringLiteral("无法读取文件 ") + missing), chinese);
    QCOMPARE(unreadable.err.contains(QStringLiteral("Cannot read file ") + missing), !chinese);

    // An unknown option is a usage error; the whole of stderr is compared.
    const CommandResult usage = runCommand(options + QStringList{"--bogus"});
    QCOMPARE(usage.code, int(CommandLine::UsageError));
    const QString english = QStringLiteral("marquetta: unknown option '--bogus'\n"
                                           "Try 'marquetta --help'.\n");
    const QString chineseText = QStringLiteral("marquetta: 未知选项“--bogus”\n"
                                               "请运行“marquetta --help”查看用法。\n");
    QCOMPARE(usage.err, chinese ? chineseText : english);

    // The window speaks Chinese (see the test main) whatever the command spoke.
    QCOMPARE(Language::active(), Language::Chinese);
    // The window's catalogue still answers in Chinese after the command.
    QCOMPARE(QCoreApplication::translate("CommandLine", "nothing was written"),
             QStringLiteral("未写入任何内容"));
}

void TestCommandLanguage::helpFollowsTheChoice()
{
    const CommandResult chinese = runCommand({"--lang", "zh", "--help"});
    QCOMPARE(chinese.code, int(CommandLine::Success));
    QVERIFY(chinese.out.startsWith(QStringLiteral("用法：marquetta")));
    QVERIFY(chinese.out.contains(QStringLiteral("退出状态：")));
    // Every option is named in both languages.
    const CommandResult english = runCommand({"--lang", "en", "--help"});
    QVERIFY(english.out.startsWith(QStringLiteral("Usage: marquetta")));
    // Collects names such as --lang or --help; comparing sets ignores order and repeats, so every
    // option must appear in both help texts.
    const QRegularExpression option(QStringLiteral("--[a-z][a-z-]+"));
    QSet<QString> englishOptions, chineseOptions;
    for (auto match = option.globalMatch(english.out); match.hasNext();)
        englishOptions << match.next().captured();
    for (auto match = option.globalMatch(chinese.out); match.hasNext();)
        chineseOptions << match.next().captured();
    QCOMPARE(chineseOptions, englishOptions);
}

void TestCommandLanguage::countsTakeTheirPlural_data()
{
    QTest::addColumn<int>("barcodes");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("summary");
    QTest::newRow("1 en") << 1 << "en"
                          << "label checked, 1 warning\n";
    QTest::newRow("2 en") << 2 << "en"
                          << "label checked, 2 warnings\n";
    QTest::newRow("1 zh") << 1 << "zh"
                          << "标签已检查，1 个警告\n";
    QTest::newRow("2 zh") << 2 << "zh"
                          << "标签已检查，2 个警告\n";
}

// Each barcode's module is under two printer dots at 100 dpi: one warning
// a barcode, counted in the summary line.
void TestCommandLanguage::countsTakeTheirPlural()
{
    QFETCH(int, barcodes);
    QFETCH(QString, language);
    QFETCH(QString, summary);
    // A file per count keeps rows from sharing a design.
    const QString design = dir.filePath(QStringLiteral("fine-%1.xml").arg(barcodes));
    QVERIFY(writeFile(design, designWithBarcodes(barcodes)));
    const CommandResult result =
        runCommand({"--lang", language, "--check", design, "--dpi", "100"});
    QVERIFY2(result.code == int(CommandLine::Success), qPrintable(result.out + result.err));
    QVERIFY2(result.out.endsWith(summary), qPrintable(result.out));
    // `language` holds the code passed to --lang, which is compared here with Language::English.
    const QString warning =
        language == Language::English ? QStringLiteral("warning: ") : QStringLiteral("警告：");
    // Exactly one warning line for each barcode.
    QCOMPARE(result.out.count(warning), barcodes);
}

void TestCommandLanguage::badLanguageIsAUsageError()
{
    LocaleEnvironment restore;
    // With LANG=C, the error about --lang must come in English.
    LocaleEnvironment::set(QStringLiteral("LANG=C"));
    const CommandResult result = runCommand({"--lang", "fr", "--help"});
    QCOMPARE(result.code, int(CommandLine::UsageError));
    QVERIFY2(result.err.startsWith(
                 QStringLiteral("marquetta: option '--lang' needs 'zh' or 'en', not 'fr'\n")),
             qPrintable(result.err));
    QVERIFY(result.out.isEmpty());
    // --lang as the last argument, with no value, is also a usage error.
    QCOMPARE(runCommand({"--help", "--lang"}).code, int(CommandLine::UsageError));
}

// The film program links the engine alone; its catalogue comes with it.
void TestCommandLanguage::filmProgramSpeaksTheLanguage()
{
    // The application is looked for in the parent of the test's own directory; the test is skipped
    // when it is not there.
    const QString program =
        QCoreApplication::applicationDirPath() + QStringLiteral("/../marquetta");
    if (!QFileInfo(program).isExecutable())
        QSKIP("the application is not built");
    const auto run = [&](const QStringList &arguments, const QString &lang) {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Only the LANG set below decides the program's locale.
        for (const char *name : localeVariables)
            environment.remove(QLatin1String(name));
        environment.insert(QStringLiteral("LANG"), lang);
        // Settings the program reads or writes through this variable live in the temporary
        // directory, apart from the user's own.
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"),
                           dir.filePath(QStringLiteral("config")));
        // Turns off AddressSanitizer's leak report, which would otherwise be added to the stderr
        // compared below.
        environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
        process.setProcessEnvironment(environment);
        process.start(program, arguments);
        // Waits up to a minute; only stderr is returned.
        process.waitForFinished(60000);
        return QString::fromUtf8(process.readAllStandardError());
    };
    // --film with --type but without --value.
    const QStringList film = {"--film", dir.filePath("x.eps"), "--type", "20"};
    QCOMPARE(run(film, QStringLiteral("zh_CN.UTF-8")),
             QStringLiteral("marquetta: “--film”需要“--type”和“--value”\n"
                            "请运行“marquetta --help”查看用法。\n"));
    QCOMPARE(run(film, QStringLiteral("C")),
             QStringLiteral("marquetta: '--film' needs '--type' and '--value'\n"
                            "Try 'marquetta --help'.\n"));
    // --lang zh overrides LANG=C for the film program too; only the first line of stderr is
    // compared.
    QCOMPARE(run(QStringList{"--film", dir.filePath("x.eps"), "--lang", "zh", "--type", "0"},
                 QStringLiteral("C"))
                 .section(QLatin1Char('\n'), 0, 0),
             QStringLiteral("marquetta: 选项“--type”需要条码对话框中列出的码制编号（20 Code "
                            "128、58 QR 码、13 EAN-13……），而不是“0”"));
    // A bad --lang in the designer's own arguments is its usage error too.
    QCOMPARE(run({"--lang", "fr"}, QStringLiteral("C")),
             QStringLiteral("marquetta: option '--lang' needs 'zh' or 'en', not 'fr'\n"
                            "Try 'marquetta --help'.\n"));
}

MARQUETTA_TEST_MAIN(TestCommandLanguage)
#include "tst_commandlanguage.moc"
