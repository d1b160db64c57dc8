#include "support/testmain.h"

#include "app/mainwindow.h"
#include "base/language.h"

#include <QAction>
#include <QMap>
#include <QMenu>
#include <QMenuBar>

#include <memory>

namespace
{

// The letter after a single '&' ("&&" is a plain ampersand), upper-cased as
// the keyboard matches it; a null character when the text has none.
QChar mnemonicOf(const QString &text)
{
    for (int i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('&'))
            continue;
        if (text.at(i + 1) == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return text.at(i + 1).toUpper();
    }
    return QChar();
}

// "menu: Alt+X for A, B" for each letter that opens two entries of
// `actions`, and entries whose letter cannot be typed; then the same for
// every submenu.
void findClashes(const QString &where, const QList<QAction *> &actions, QStringList *clashes)
{
    QMap<QChar, QStringList> byLetter;
    for (QAction *action : actions) {
        if (action->isSeparator() || !action->isVisible() || action->text().isEmpty())
            continue;
        const QChar letter = mnemonicOf(action->text());
        if (!letter.isNull())
            byLetter[letter] << action->text();
        // "&文件" marks a key no keyboard has: Chinese texts put a Latin
        // letter in brackets, "文件(&F)".
        if (!letter.isNull() && !(letter.unicode() < 128 && letter.isLetterOrNumber()))
            clashes->append(
                QStringLiteral("%1: %2 has a letter no key gives").arg(where, action->text()));
        if (QMenu *menu = action->menu()) {
            emit menu->aboutToShow(); // menus filled when they open
            findClashes(where + QLatin1String(" > ") + action->text(), menu->actions(), clashes);
        }
    }
    for (auto it = byLetter.cbegin(); it != byLetter.cend(); ++it) {
        if (it.value().size() > 1)
            clashes->append(QStringLiteral("%1: Alt+%2 for %3")
                                .arg(where, it.key(), it.value().join(QLatin1String(", "))));
    }
}

} // namespace

class TestMnemonics : public QObject
{
    Q_OBJECT

private slots:
    void eachLetterOpensOneEntry_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("Chinese") << Language::Chinese;
        QTest::newRow("English") << Language::English;
    }

    // Alt+letter in the menu bar and in each open menu goes to one entry
    // only; a clash makes the keyboard cycle between them instead.
    void eachLetterOpensOneEntry()
    {
        QFETCH(QString, language);
        Language::Translations translations;
        QVERIFY(translations.apply(language));
        auto window = std::make_unique<MainWindow>();
        window->show();

        const QList<QAction *> bar = window->menuBar()->actions();
        // Every menu of the bar can be reached from the keyboard.
        QStringList withoutLetter;
        for (QAction *action : bar) {
            if (!action->isSeparator() && mnemonicOf(action->text()).isNull())
                withoutLetter << action->text();
        }
        QVERIFY2(withoutLetter.isEmpty(), qPrintable(withoutLetter.join(QLatin1String(", "))));

        QStringList clashes;
        findClashes(QStringLiteral("menu bar"), bar, &clashes);
        QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(QLatin1Char('\n'))));
    }
};

MARQUETTA_TEST_MAIN(TestMnemonics)
#include "tst_mnemonics.moc"
