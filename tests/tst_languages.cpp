/*
 * Checks the program's language handling: how the language is chosen from the command line, the
 * saved setting and the system locale, how window options are taken out of the arguments, how sets
 * of translation catalogues stack and give way, and that every text a user reads is in the active
 * language. TextCollector walks widget trees and gathers readable texts, each tagged with its
 * widget's class. inOtherLanguage then picks out entries holding characters or words of the other
 * language. Each translating test installs a Language::Translations for its own scope. cleanup
 * resets the dialog hooks and clears the settings after every test, so no saved choice reaches the
 * next one.
 */
#include "support/testmain.h"

#include "app/guideviewer.h"
#include "app/mainwindow.h"
#include "app/windowoptions.h"
#include "base/language.h"
#include "canvas/drawscene.h"
#include "dialogs/calibrationdialog.h"
#include "dialogs/jpdialog.h"
#include "dialogs/stockdialog.h"
#include "dialogs/textdialog.h"
#include "dialogs/tmdialog.h"
#include "dialogs/twoddialog.h"
#include "dialogs/zplprintersdialog.h"
#include "items/graphicsjpitem.h"
#include "items/graphicsoneditem.h"
#include "items/graphicstextitem.h"
#include "items/graphicstwoditem.h"
#include "ui/modaldialogs.h"
#include "view/drawview.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QDockWidget>
#include <QFileDialog>
#include <QFontComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSettings>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolBox>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <memory>

namespace
{

// The texts a user reads in a widget tree: labels, buttons, group and tab
// titles, window and dock titles, menu entries and list entries. Text a
// user typed or chose (edits, font names, file lists) is data, not interface.
class TextCollector
{
public:
    // Takes the root itself, then every descendant shown relative to it. Menus are taken even
    // though a popup menu stays hidden until it opens, because their actions' texts are what a
    // user reads. Walking the same tree twice appends its texts twice; inOtherLanguage does not
    // mind duplicates.
    void walk(QWidget *root)
    {
        collectWidget(root);
        // findChildren searches recursively, so nested pages, docks and menus are all reached from
        // one root.
        for (QWidget *widget : root->findChildren<QWidget *>()) {
            if (widget->isVisibleTo(root) || qobject_cast<QMenu *>(widget))
                collectWidget(widget);
        }
    }

    // One entry per text, as "ClassName: text", gathered over every walk of this collector.
    QStringList texts;

private:
    void add(const QWidget *where, const QString &text)
    {
        // Every '&' mnemonic marker is removed and the ends are trimmed, so "&File " is kept as
        // "File" and "文件(&F) " as "文件(F)". Texts left empty are dropped.
        const QString plain = QString(text).remove(QLatin1Char('&')).trimmed();
        if (!plain.isEmpty())
            texts << QStringLiteral("%1: %2").arg(where->metaObject()->className(), plain);
    }

    // Editors in the property panel's value column show the item's values.
    static bool showsValues(const QWidget *widget)
    {
        // Only ancestors are searched, so the item view itself is still collected; only editors
        // placed inside it are skipped.
        for (const QWidget *up = widget->parentWidget(); up; up = up->parentWidget()) {
            if (qobject_cast<const QAbstractItemView *>(up))
                return true;
        }
        return false;
    }

    // One widget can match several of the casts below, and each match adds its own texts; a
    // top-level QDialog, for example, gives its window title.
    void collectWidget(QWidget *widget)
    {
        if (showsValues(widget))
            return;
        if (widget->isWindow())
            add(widget, widget->windowTitle());
        if (auto *label = qobject_cast<QLabel *>(widget))
            add(widget, label->text());
        if (auto *button = qobject_cast<QAbstractButton *>(widget))
            add(widget, button->text());
        if (auto *group = qobject_cast<QGroupBox *>(widget))
            add(widget, group->title());
        if (auto *dock = qobject_cast<QDockWidget *>(widget))
            add(widget, dock->windowTitle());
        if (auto *tabs = qobject_cast<QTabWidget *>(widget)) {
            for (int i = 0; i < tabs->count(); ++i)
                add(widget, tabs->tabText(i));
        }
        if (auto *box = qobject_cast<QToolBox *>(widget)) {
            for (int i = 0; i < box->count(); ++i)
                add(widget, box->itemText(i));
        }
        // The property panel: its header and the names of the rows; the
        // values are the item's.
        if (auto *tree = qobject_cast<QTreeWidget *>(widget)) {
            // Column 0 and column 1 of the header item are the titles of the name and value
            // columns. For rows, only column 0, the names, is read.
            add(widget, tree->headerItem()->text(0));
            add(widget, tree->headerItem()->text(1));
            // The iterator visits every item in the tree, including children of collapsed rows.
            for (QTreeWidgetItemIterator it(tree); *it; ++it)
                add(widget, (*it)->text(0));
        }
        auto *combo = qobject_cast<QComboBox *>(widget);
        // Font combos list font names and editable combos hold typed text; both are data, so only
        // fixed choice lists are read.
        if (combo && !qobject_cast<QFontComboBox *>(widget) && !combo->isEditable()) {
            for (int i = 0; i < combo->count(); ++i)
                add(widget, combo->itemText(i));
        }
        // Menus, menu bars and tool bars carry their entries as actions. Both the text and the
        // status tip are read, because both reach the user.
        for (QAction *action : widget->actions()) {
            if (action->menu() && action->menu()->objectName() == QLatin1String("languageMenu"))
                continue; // names each language in itself, on purpose
            // The two language entries are skipped by name as well, because walking the QMenu
            // reads them from its own action list, not through the submenu's action.
            if (action->objectName() == QLatin1String("chineseAct") ||
                action->objectName() == QLatin1String("englishAct"))
                continue;
            add(widget, action->text());
            add(widget, action->statusTip());
        }
    }
};

// Any single character in these two ranges marks a text as Chinese.
const QRegularExpression chinese(QStringLiteral("[\\x{3000}-\\x{9fff}\\x{ff00}-\\x{ffef}]"));
// An English word: a capital or small letter followed by two or more small
// ones. Symbology names (Code 128, QR Code ...) are names in every language
// and stand in lists, which the Chinese check leaves out.
const QRegularExpression englishWord(QStringLiteral("\\b[A-Za-z][a-z]{2,}\\b"));
// An English-looking word on this list does not make a Chinese text wrong.
const QStringList wordsOfEveryLanguage = {"Marquetta", "pdf", "Language"};

// Returns the entries whose text belongs to the other language. In English any Chinese character
// is wrong; in Chinese any englishWord match that is not in wordsOfEveryLanguage is wrong. Example
// in Chinese: "QPushButton: Save as" matches "Save", which is not on the list, so the entry is
// returned. The same entry passes in English, because it holds no Chinese character.
QStringList inOtherLanguage(const QStringList &texts, const QString &language)
{
    QStringList wrong;
    for (const QString &entry : texts) {
        // Keeps everything after the first ": ", so a text that holds its own ": " stays whole and
        // the class name is left out of the check.
        const QString text = entry.section(QStringLiteral(": "), 1);
        if (language == Language::English) {
            if (text.contains(chinese))
                wrong << entry;
            continue;
        }
        if (entry.startsWith(QLatin1String("QComboBox")))
            continue;
        // Words of only one or two letters, such as "OK" or "QR", never match, and digits never
        // do, so "Code 128" yields only "Code".
        auto words = englishWord.globalMatch(text);
        while (words.hasNext()) {
            if (!wordsOfEveryLanguage.contains(words.next().captured())) {
                wrong << entry;
                // One wrong word is enough; break keeps each entry in the list once.
                break;
            }
        }
    }
    return wrong;
}

} // namespace

// Test cases for language choice, option parsing, catalogue stacking, the completeness of
// translation in windows and dialogs, the user guide and the language menu.
class TestLanguages : public QObject
{
    Q_OBJECT

private slots:
    // Runs after every test function. Clearing QSettings removes the language saved by
    // languageChoiceOrder and by the language menu test.
    void cleanup()
    {
        ModalDialogs::resetHooks();
        QSettings().clear();
    }

    void languageChoiceOrder_data()
    {
        QTest::addColumn<QString>("commandLine");
        QTest::addColumn<QString>("saved");
        QTest::addColumn<QString>("expected");
        // The command line "en" overrules the saved "zh". An empty command line counts as no
        // choice, so the saved value is used next, and then the locale.
        QTest::newRow("command line wins") << "en"
                                           << "zh"
                                           << "en";
        QTest::newRow("saved before locale") << ""
                                             << "en"
                                             << "en";
        // A saved "fr" is not a known language, so the result is the same as with nothing saved:
        // the system locale's language.
        QTest::newRow("unknown saved value ignored")
            << ""
            << "fr" << Language::forLocale(QLocale::system());
        QTest::newRow("nothing: locale") << ""
                                         << "" << Language::forLocale(QLocale::system());
    }
    void languageChoiceOrder()
    {
        QFETCH(QString, commandLine);
        QFETCH(QString, saved);
        QFETCH(QString, expected);
        // A setting is stored only when the row has one; otherwise the settings are still empty
        // from cleanup.
        if (!saved.isEmpty())
            QSettings().setValue(QStringLiteral("language"), saved);
        QCOMPARE(Language::chosen(commandLine), expected);
    }

    void localeDecidesWhenNothingIsChosen_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("expected");
        // Any Chinese locale, mainland or Taiwan, gives "zh", and English ones give "en". Every
        // other locale, the C locale among them, falls back to Chinese.
        QTest::newRow("Chinese") << "zh_CN"
                                 << "zh";
        QTest::newRow("Taiwan") << "zh_TW"
                                << "zh";
        QTest::newRow("US English") << "en_US"
                                    << "en";
        QTest::newRow("British English") << "en_GB"
                                         << "en";
        QTest::newRow("German: default Chinese") << "de_DE"
                                                 << "zh";
        QTest::newRow("C locale") << "C"
                                  << "zh";
    }
    void localeDecidesWhenNothingIsChosen()
    {
        QFETCH(QString, locale);
        QFETCH(QString, expected);
        QCOMPARE(Language::forLocale(QLocale(locale)), expected);
    }

    void windowOptionsAreTakenOut_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("verbose");
        QTest::addColumn<QStringList>("left");
        // take removes the options it knows from the list in place and leaves the rest in their
        // order. After "--" nothing is read as an option, and "--" itself stays in the list.
        QTest::newRow("none") << QStringList{"a.xml"} << true << "" << false
                              << QStringList{"a.xml"};
        QTest::newRow("lang and file") << QStringList{"--lang", "en", "a.xml"} << true << "en"
                                       << false << QStringList{"a.xml"};
        QTest::newRow("lang=") << QStringList{"a.xml", "--lang=zh"} << true << "zh" << false
                               << QStringList{"a.xml"};
        QTest::newRow("verbose with a command")
            << QStringList{"--verbose", "--export", "a.xml", "b.pdf"} << true << "" << true
            << QStringList{"--export", "a.xml", "b.pdf"};
        QTest::newRow("after -- is a file name")
            << QStringList{"--", "--lang", "--verbose"} << true << "" << false
            << QStringList{"--", "--lang", "--verbose"};
        // A "--lang" without a value and an unknown language both fail; the list left over is not
        // compared then.
        QTest::newRow("missing value")
            << QStringList{"--lang"} << false << "" << false << QStringList();
        QTest::newRow("unknown language")
            << QStringList{"--lang", "fr"} << false << "" << false << QStringList();
    }
    void windowOptionsAreTakenOut()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, ok);
        WindowOptions options;
        QString error;
        QCOMPARE(WindowOptionParser::take(&arguments, &options, &error), ok);
        // The error text is empty exactly when take succeeds.
        QCOMPARE(error.isEmpty(), ok);
        if (!ok)
            return;
        QTEST(options.language, "language");
        QTEST(options.verbose, "verbose");
        QTEST(arguments, "left");
    }

    void catalogueOfEachLanguageLoads()
    {
        Language::Translations translations;
        // apply installs the program's catalogue and the toolkit's own catalogue together, as the
        // "Cancel" check below shows.
        QVERIFY(translations.apply(Language::English));
        QCOMPARE(Language::active(), Language::English);
        // In English the source text comes back unchanged, trailing space and marker included.
        QCOMPARE(QCoreApplication::translate("MainWindow", "&File "), QStringLiteral("&File "));
        // The toolkit's own texts follow.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
        QVERIFY(translations.apply(Language::Chinese));
        QCOMPARE(QCoreApplication::translate("MainWindow", "&File "), QStringLiteral("文件(&F) "));
        QCOMPARE(QCoreApplication::translate("MainWindow", "File saved"),
                 QStringLiteral("文件已保存"));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("取消"));
    }

    // One set of catalogues is in use at a time; when it goes, the one
    // before it comes back.
    void catalogueBeforeComesBack()
    {
        // Kept on the heap so it can be destroyed in the middle of the test, while the catalogues
        // that were active before it stay in place.
        auto english = std::make_unique<Language::Translations>();
        QVERIFY(english->apply(Language::English));
        QCOMPARE(QCoreApplication::translate("MainWindow", "File saved"),
                 QStringLiteral("File saved"));
        {
            // The Chinese set lies over the English one only until this block ends; leaving the
            // block brings English back.
            Language::Translations chinese;
            QVERIFY(chinese.apply(Language::Chinese));
            QCOMPARE(Language::active(), Language::Chinese);
        }
        QCOMPARE(Language::active(), Language::English);
        QCOMPARE(QCoreApplication::translate("MainWindow", "File saved"),
                 QStringLiteral("File saved"));
        // An unknown language takes nothing, and leaves what was before.
        QVERIFY(!english->apply(QStringLiteral("fr")));
        // Destroying the English set restores what was in use before it was created: the Chinese
        // catalogues already active when the test began.
        english.reset();
        QCOMPARE(Language::active(), Language::Chinese); // the test's own
        QCOMPARE(QCoreApplication::translate("MainWindow", "File saved"),
                 QStringLiteral("文件已保存"));
    }

    void noTextStaysInTheOtherLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << Language::English;
        QTest::newRow("Chinese") << Language::Chinese;
    }
    // Walks the main window twice: once as it opens, with an empty document, and once with a
    // selected barcode, so that the property dock is filled. It then walks each dialog, a message
    // box and a file dialog, and checks every text gathered against the language of the row.
    void noTextStaysInTheOtherLanguage()
    {
        QFETCH(QString, language);
        Language::Translations translations;
        QVERIFY(translations.apply(language));
        TextCollector collector;

        auto window = std::make_unique<MainWindow>();
        window->show();
        collector.walk(window.get()); // with the content editor's prompt
        auto *view =
            qobject_cast<DrawView *>(window->findChild<QMdiArea *>()->activeSubWindow()->widget());
        QVERIFY(view);
        auto *barcode = new GraphicsOnedItem(QRect(100, 100, 200, 80), false);
        view->scene()->addItem(barcode);
        barcode->setSelected(true);
        window->findChild<QDockWidget *>(QStringLiteral("propertyDock"))->show();
        window->updateActions();
        collector.walk(window.get());

        // Declared before the dialogs, so the dialogs, which refer to its items, are destroyed
        // before the scene and its items.
        QGraphicsScene scene;
        auto *text = new GraphicsTextItem(QRect(0, 0, 100, 40), false);
        auto *twod = new GraphicsTwodItem(QRect(0, 0, 100, 100), false);
        auto *jp = new GraphicsJpItem(QRect(0, 0, 200, 100), false);
        for (QGraphicsItem *item :
             {static_cast<QGraphicsItem *>(text), static_cast<QGraphicsItem *>(twod),
              static_cast<QGraphicsItem *>(jp)})
            scene.addItem(item);
        // The window is declared earlier than this array, so it outlives the dialogs and the
        // barcode in its scene stays valid for tmDialog.
        const std::unique_ptr<QDialog> dialogs[] = {
            std::make_unique<tmDialog>(barcode),
            std::make_unique<twodDialog>(twod),
            std::make_unique<jpDialog>(jp),
            std::make_unique<textDialog>(text),
            std::make_unique<GuideViewer>(language),
            std::make_unique<StockDialog>(LabelStock::roll(QStringLiteral("roll"), 60, 40)),
            std::make_unique<CalibrationDialog>(QStringList{QStringLiteral("Office")},
                                                QStringLiteral("Office"), nullptr),
            std::make_unique<ZplPrintersDialog>(
                QVector<Cups::Queue>{
                    {QStringLiteral("ZD420"), QStringLiteral("ZD420"), {}, {}, {}}},
                QString())};
        for (const auto &dialog : dialogs) {
            dialog->show();
            collector.walk(dialog.get());
        }

        // Standard dialogs speak the same language.
        QMessageBox question(QMessageBox::Question, QStringLiteral("Marquetta"), QString(),
                             QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
        question.show();
        collector.walk(&question);
        QFileDialog files(window.get());
        // A native file dialog has no toolkit widgets to walk, so the toolkit's own dialog is
        // forced.
        files.setOption(QFileDialog::DontUseNativeDialog);
        files.show();
        collector.walk(&files);

        // A walk that found too few texts would let the language check pass with almost nothing
        // checked.
        QVERIFY(collector.texts.size() > 150);
        const QStringList wrong = inOtherLanguage(collector.texts, language);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
        // And the collection did see this language's texts.
        const QString sample =
            language == Language::English ? QStringLiteral("&File ") : QStringLiteral("文件(&F) ");
        // The first menu bar entry must be the translation of "&File ", which shows that the
        // walked windows were built under this row's catalogues.
        QVERIFY(window->menuBar()->actions().first()->text() == sample);
    }

    void guideOpensFromTheHelpMenuInTheLanguageOfTheWindow_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("heading");
        QTest::newRow("English") << Language::English << "Marquetta user guide";
        QTest::newRow("Chinese") << Language::Chinese << "Marquetta 用户指南";
    }
    // Triggers the Help menu's guide action, then checks the viewer that opens. The first block of
    // its page must be the heading in the row's language, and every image on the page must be a
    // resource file. Those images must also be exactly the resource screenshots whose names end in
    // "-" plus the language and ".png".
    void guideOpensFromTheHelpMenuInTheLanguageOfTheWindow()
    {
        QFETCH(QString, language);
        QFETCH(QString, heading);
        Language::Translations translations;
        QVERIFY(translations.apply(language));
        MainWindow window;
        auto *guide = window.findChild<QAction *>(QStringLiteral("guideAct"));
        QVERIFY(guide);
        guide->trigger();
        auto *viewer = window.findChild<GuideViewer *>();
        QVERIFY(viewer);
        QVERIFY(viewer->isVisible());
        const QTextDocument *page = viewer->browser()->document();
        QCOMPARE(page->firstBlock().text(), heading);
        // Every screenshot the page shows is in the resources.
        int pictures = 0;
        for (QTextBlock block = page->begin(); block.isValid(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextImageFormat image = it.fragment().charFormat().toImageFormat();
                if (!image.isValid())
                    continue;
                ++pictures;
                // The image name is resolved against the page's own URL; prefixing its path with
                // ':' gives the resource path that QFile checks.
                const QUrl url = viewer->browser()->source().resolved(QUrl(image.name()));
                QVERIFY2(QFile::exists(QLatin1Char(':') + url.path()), qPrintable(url.toString()));
            }
        }
        // And every screenshot of this language in the resources is shown.
        const QStringList embedded = QDir(QStringLiteral(":/guide/images"))
                                         .entryList({QStringLiteral("*-%1.png").arg(language)});
        // pictures counts every image occurrence, so an image shown twice would count twice
        // against the single file listed.
        QCOMPARE(pictures, embedded.size());
        QVERIFY(pictures >= 6);
    }

    void languageMenuSavesTheChoiceAndSaysWhenItApplies()
    {
        Language::Translations translations;
        QVERIFY(translations.apply(Language::Chinese));
        QStringList messages;
        // The hook replaces each message box with a call that records its text and answers Ok, so
        // no modal box blocks the test.
        ModalDialogs::setMessageHook([&messages](QWidget *, const QString &, const QString &text,
                                                 QMessageBox::StandardButtons,
                                                 QMessageBox::StandardButton) {
            messages << text;
            return QMessageBox::Ok;
        });
        MainWindow window;
        auto *english = window.findChild<QAction *>(QStringLiteral("englishAct"));
        auto *chineseAct = window.findChild<QAction *>(QStringLiteral("chineseAct"));
        QVERIFY(english && chineseAct);
        QVERIFY(chineseAct->isChecked());
        // The language entries live in the menu named "languageMenu", the same menu TextCollector
        // leaves out.
        QCOMPARE(english->parent()->objectName(), QStringLiteral("languageMenu"));

        // Choosing English while Chinese runs saves the choice and tells the user once that it
        // applies after a restart of the window language.
        english->trigger();
        QCOMPARE(Language::saved(), Language::English);
        QCOMPARE(messages.size(), 1);
        QVERIFY(messages.first().contains(QStringLiteral("English")));
        // Back to the running language: saved, nothing to announce.
        chineseAct->trigger();
        QCOMPARE(Language::saved(), Language::Chinese);
        // Still one message: going back to the running language saves it but announces nothing.
        QCOMPARE(messages.size(), 1);
    }
};

MARQUETTA_TEST_MAIN(TestLanguages)
#include "tst_languages.moc"
