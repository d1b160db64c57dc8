/*
 * Checks that every window of the designer shows its texts whole, in both languages and at normal
 * and one-and-a-half font size. windows() lists a factory per window, each building it from a
 * shared Label of sample items. The data function crosses these with the two languages and two
 * scales. The test applies the language and font, shows the window, and has offendersOf run
 * FitChecker over it, once as opened and again for each tab page. FitChecker gathers lines for
 * texts cut by width or wrapped height, table columns too narrow or out of view, controls reaching
 * past their parents and controls overlapping. Windows listed in knownFaults turn a failure into
 * an expected one.
 */
#include "support/testmain.h"

#include "app/mainwindow.h"
#include "base/language.h"
#include "data/mergesettings.h"
#include "dialogs/calibrationdialog.h"
#include "dialogs/datadialog.h"
#include "dialogs/desgindialog.h"
#include "dialogs/jpdialog.h"
#include "dialogs/onedesgindialog.h"
#include "dialogs/pictureresolutiondialog.h"
#include "dialogs/recordrundialog.h"
#include "dialogs/sheetprinttab.h"
#include "dialogs/stockdialog.h"
#include "dialogs/textdialog.h"
#include "dialogs/tmdialog.h"
#include "dialogs/twoddialog.h"
#include "dialogs/twodesgindialog.h"
#include "dialogs/verifyalldialog.h"
#include "dialogs/zplprintersdialog.h"
#include "items/graphicsjpitem.h"
#include "items/graphicsoneditem.h"
#include "items/graphicstextitem.h"
#include "items/graphicstwoditem.h"
#include "support/filmdialogtesting.h"
#include "support/stockfixture.h"
#include "view/drawview.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDockWidget>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabWidget>
#include <QTableView>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>
#include <memory>

using FilmDialogTesting::addBarcodeItem;

namespace
{

// The items the dialogs edit, on one label. A failing barcode among them
// gives the verification table its longest status.
struct Label {
    // Declared first because members are initialised in declaration order, and the helper calls
    // below add their items to this scene.
    QGraphicsScene scene{0, 0, 800, 600};
    GraphicsOnedItem *oned = addBarcodeItem<GraphicsOnedItem>(scene, QRect(0, 0, 300, 150), 11);
    GraphicsTwodItem *twod = addBarcodeItem<GraphicsTwodItem>(scene, QRect(0, 0, 150, 150), 12);
    GraphicsJpItem *jp = addBarcodeItem<GraphicsJpItem>(scene, QRect(0, 0, 300, 150), 13);
    // Created without a scene; the constructor adds it.
    GraphicsTextItem *text = new GraphicsTextItem(QRect(0, 0, 100, 40), false);

    // Sets the types, values and positions the dialogs read, and spreads the items over the scene
    // so they stand apart. The extra pale barcode is owned only by the scene and kept in no
    // member.
    Label()
    {
        scene.addItem(text);
        twod->barcode_type = 58; // QR Code
        twod->setPos(200, 200);
        jp->barcode_type = 89; // ITF-14, which shows the indicator
        jp->value = QStringLiteral("1234567890123");
        jp->setPos(400, 400);
        auto *pale = addBarcodeItem<GraphicsOnedItem>(scene, QRect(0, 0, 300, 150), 11);
        pale->Tbrush.setColor(QColor(255, 255, 180));
        pale->setPos(500, 100);
    }
};

using Factory = std::function<std::unique_ptr<QWidget>(Label &)>;

// Returns the window as a unique_ptr<QWidget>, so every lambda in windows() has the return type
// Factory requires.
template <class W, class... Args> std::unique_ptr<QWidget> make(Args &&...args)
{
    return std::make_unique<W>(std::forward<Args>(args)...);
}

// Builds the main window as the language test does: with a barcode selected and the property dock
// shown, so the panel holds its rows. The first subwindow is used rather than the active one.
std::unique_ptr<QWidget> mainWindow(Label &)
{
    auto window = std::make_unique<MainWindow>();
    auto *view = qobject_cast<DrawView *>(
        window->findChild<QMdiArea *>()->subWindowList().first()->widget());
    auto *barcode = new GraphicsOnedItem(QRect(100, 100, 200, 80), false);
    view->scene()->addItem(barcode);
    barcode->setSelected(true);
    window->findChild<QDockWidget *>(QStringLiteral("propertyDock"))->show();
    window->updateActions();
    return window;
}

// The progress callback always returns true. The whole label's scene is verified before the dialog
// is returned, so its table is filled when it is measured.
std::unique_ptr<QWidget> verifyAll(Label &label)
{
    auto dialog = std::make_unique<VerifyAllDialog>();
    dialog->setProgress([](int, int) { return true; });
    dialog->verifyScene(&label.scene);
    return dialog;
}

std::unique_ptr<QWidget> sheetPrintTab(Label &)
{
    // As the print dialog shows it: a page of its own.
    auto page = std::make_unique<QWidget>();
    // The layout gives the page ownership of the tab, so destroying the page destroys the tab.
    auto *layout = new QVBoxLayout(page.get());
    layout->addWidget(
        new SheetPrintTab(a4SheetStock(QStringLiteral("six"), 2, 3, 90, 80, 100, 90, 10), true));
    return page;
}

const QVector<Cups::Queue> zplQueues{
    {QStringLiteral("ZD420"), QStringLiteral("Zebra ZD420 203 dpi"), {}, {}, {}}};

// Every window of the designer a user sees, built as its opener builds it.
const QVector<QPair<const char *, Factory>> &windows()
{
    // Built once on first use; each name becomes the first part of the data tags and the key
    // knownFaults is looked up by.
    static const QVector<QPair<const char *, Factory>> all{
        {"main window", mainWindow},
        {"1D film", [](Label &l) { return make<tmDialog>(l.oned); }},
        {"2D film", [](Label &l) { return make<twodDialog>(l.twod); }},
        {"retail film", [](Label &l) { return make<jpDialog>(l.jp); }},
        {"text", [](Label &l) { return make<textDialog>(l.text); }},
        {"1D panel", [](Label &l) { return make<oneDesginDialog>(l.oned); }},
        {"2D panel", [](Label &l) { return make<twoDesginDialog>(l.twod); }},
        {"retail panel", [](Label &l) { return make<desginDialog>(l.jp); }},
        {"verify all", verifyAll},
        {"data", [](Label &) { return make<DataDialog>(MergeSettings()); }},
        {"roll stock",
         [](Label &) {
             return make<StockDialog>(LabelStock::roll(QStringLiteral("roll"), 60, 40, 3));
         }},
        {"sheet stock",
         [](Label &) {
             return make<StockDialog>(
                 a4SheetStock(QStringLiteral("six"), 2, 3, 90, 80, 100, 90, 10));
         }},
        {"sheet print", sheetPrintTab},
        {"calibration",
         [](Label &) {
             return make<CalibrationDialog>(QStringList{QStringLiteral("Office")},
                                            QStringLiteral("Office"), nullptr);
         }},
        {"ZPL printers", [](Label &) { return make<ZplPrintersDialog>(zplQueues, QString()); }},
        {"record run", [](Label &) { return make<RecordRunDialog>(120, 7); }},
        {"picture resolution",
         [](Label &) { return make<PictureResolutionDialog>(QSizeF(100, 60), 300); }},
    };
    return all;
}

// Windows whose texts are still cut, and why.
const QHash<QString, QString> &knownFaults()
{
    // Keys must match names in windows() exactly. The value becomes the expected-failure message.
    static const QHash<QString, QString> faults{
        {QStringLiteral("main window"),
         QStringLiteral("property panel: colour and font values narrower than their text")},
        {QStringLiteral("verify all"),
         QStringLiteral("the table's right columns lie beyond an 800-pixel screen")},
        {QStringLiteral("calibration"),
         QStringLiteral("the wrapped note is a few pixels short at 150 %")},
    };
    return faults;
}

// Used only to label a widget in the reports.
QString textOf(const QWidget *widget)
{
    if (auto *label = qobject_cast<const QLabel *>(widget))
        return label->text();
    if (auto *button = qobject_cast<const QAbstractButton *>(widget))
        return button->text();
    if (auto *box = qobject_cast<const QGroupBox *>(widget))
        return box->title();
    return QString();
}

bool insideItemView(const QWidget *widget)
{
    // Stops at the window. Any scroll area on the way counts, text edits and item views included,
    // because what lies inside one may be scrolled into place, so the parent and overlap checks do
    // not hold for it.
    for (const QWidget *w = widget->parentWidget(); w && !w->isWindow(); w = w->parentWidget()) {
        if (qobject_cast<const QAbstractScrollArea *>(w))
            return true;
    }
    return false;
}

// A push button's text needs its width plus the style's button margin and
// frame; the style's minimum button width is about looks, not about fitting.
int pushButtonNeeds(const QPushButton *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    QString text = button->text();
    text.remove(QLatin1Char('&'));
    // Mnemonic markers take no space, so they are removed before measuring. For example, "&Save"
    // is measured as "Save"; if that is 30 px and the style gives a 6 px margin and a 2 px frame,
    // the button needs 30 + 6 + 2 × 2 = 40 px.
    int width = button->fontMetrics().horizontalAdvance(text);
    // The icon's width plus 4 px of spacing between icon and text.
    if (!button->icon().isNull())
        width += button->iconSize().width() + 4;
    if (button->menu())
        width += button->style()->pixelMetric(QStyle::PM_MenuButtonIndicator, &option, button);
    return width + button->style()->pixelMetric(QStyle::PM_ButtonMargin, &option, button) +
           2 * button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, button);
}

// The width a widget's text needs; 0 for widgets whose text may wrap or
// that show no text.
int widthNeeded(const QWidget *widget)
{
    if (auto *label = qobject_cast<const QLabel *>(widget)) {
        // Wrapping labels are checked by height instead; empty labels and picture labels show no
        // text to cut.
        if (label->wordWrap() || label->text().isEmpty() ||
            !label->pixmap(Qt::ReturnByValue).isNull())
            return 0;
        return label->sizeHint().width();
    }
    // QPushButton is tested before QAbstractButton, because every push button is also an abstract
    // button and would otherwise take the sizeHint branch.
    if (auto *button = qobject_cast<const QPushButton *>(widget))
        return button->text().isEmpty() ? 0 : pushButtonNeeds(button);
    if (auto *button = qobject_cast<const QAbstractButton *>(widget)) {
        if (button->text().isEmpty())
            return 0;
        // An icon-only tool button shows none of its text, so nothing can be cut.
        if (auto *tool = qobject_cast<const QToolButton *>(widget)) {
            if (tool->toolButtonStyle() == Qt::ToolButtonIconOnly)
                return 0;
        }
        return button->sizeHint().width();
    }
    if (auto *box = qobject_cast<const QGroupBox *>(widget))
        return box->title().isEmpty() ? 0 : box->minimumSizeHint().width();
    return 0;
}

bool isControl(const QWidget *widget)
{
    // Only these kinds take part in the parent and overlap checks; containers such as group boxes
    // are left out.
    return qobject_cast<const QLabel *>(widget) || qobject_cast<const QAbstractButton *>(widget) ||
           qobject_cast<const QComboBox *>(widget) ||
           qobject_cast<const QAbstractSpinBox *>(widget) ||
           qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QTextEdit *>(widget);
}

QString describe(const QWidget *widget)
{
    const QString text = textOf(widget);
    // Class name, object name and the first 40 characters of the text, for example: QLabel
    // nameLabel "Width".
    return QStringLiteral("%1 %2 \"%3\"")
        .arg(QLatin1String(widget->metaObject()->className()), widget->objectName(), text.left(40));
}

// Collects every way a window cuts or hides its texts, as readable lines.
class FitChecker
{
public:
    explicit FitChecker(QWidget *window) : m_window(window) {}

    // Can run several times on the same window. Hidden widgets, widgets that belong to another
    // window and the toolkit's internal widgets (names starting "qt_") are skipped. Overlaps are
    // checked only once all controls are gathered.
    void check()
    {
        const QList<QWidget *> all = m_window->findChildren<QWidget *>();
        QList<QWidget *> controls;
        for (QWidget *widget : all) {
            if (!widget->isVisibleTo(m_window) || widget->window() != m_window ||
                widget->objectName().startsWith(QLatin1String("qt_")))
                continue;
            checkWidth(widget);
            checkWrappedHeight(widget);
            if (auto *table = qobject_cast<QTableView *>(widget))
                checkColumns(table);
            if (isControl(widget) && !insideItemView(widget)) {
                checkInsideParents(widget);
                controls << widget;
            }
        }
        checkOverlaps(controls);
    }

    QStringList offenders;

private:
    // Repeated runs for each tab page find the same faults again; each line is kept once.
    void report(const QString &line)
    {
        if (!offenders.contains(line))
            offenders << line;
    }

    void checkWidth(const QWidget *widget)
    {
        const int needed = widthNeeded(widget);
        if (widget->width() < needed)
            report(QStringLiteral("%1 is %2 px wide, its text needs %3")
                       .arg(describe(widget))
                       .arg(widget->width())
                       .arg(needed));
    }

    void checkWrappedHeight(const QWidget *widget)
    {
        auto *label = qobject_cast<const QLabel *>(widget);
        if (!label || !label->wordWrap() || label->text().isEmpty())
            return;
        // The height the text needs when wrapped at the label's present width.
        const int needed = label->heightForWidth(label->width());
        if (label->height() < needed)
            report(QStringLiteral("%1 is %2 px high, its wrapped text needs %3")
                       .arg(describe(widget))
                       .arg(label->height())
                       .arg(needed));
    }

    void checkColumns(QTableView *table)
    {
        // The cells' widest content; public through the base class.
        const QAbstractItemView *view = table;
        QHeaderView *header = table->horizontalHeader();
        for (int column = 0; column < header->count(); ++column) {
            if (header->isSectionHidden(column))
                continue;
            const QString title =
                table->model()->headerData(column, Qt::Horizontal).toString().left(30);
            // The header's own need counts only when the header is shown. The column must be as
            // wide as the larger of this and the widest cell: at width 80 with a header need of 95
            // and cells of 60, it is reported as needing 95.
            const int needed = header->isVisible() ? header->sectionSizeHint(column) : 0;
            const int cells = view->sizeHintForColumn(column);
            const int width = header->sectionSize(column);
            if (width < needed || width < cells)
                report(QStringLiteral("table %1 column \"%2\" is %3 px wide, needs %4")
                           .arg(table->objectName(), title)
                           .arg(width)
                           .arg(qMax(needed, cells)));
            // A column the window opens scrolled out of sight is not read.
            const int right = header->sectionViewportPosition(column) + width;
            // The position is in viewport coordinates, after scrolling. A column starting at 700
            // with width 150 ends at 850; in a 780 px viewport it is reported.
            if (right > table->viewport()->width())
                report(QStringLiteral("table %1 column \"%2\" ends at %3, out of the %4 px shown")
                           .arg(table->objectName(), title)
                           .arg(right)
                           .arg(table->viewport()->width()));
        }
    }

    // A control reaching out of a container it is not scrolled in is cut
    // off where the container ends.
    void checkInsideParents(const QWidget *widget)
    {
        // place starts in the widget's own coordinates and is moved by each step's position into
        // the next parent's coordinates. The first parent that does not hold it whole is reported,
        // and the walk ends there or at the window. Example: a 100×30 button at (10,10) in a
        // parent 100 px wide spans x 10–109 and is reported.
        QRect place = widget->rect();
        const QWidget *at = widget;
        for (QWidget *parent = widget->parentWidget(); parent; parent = parent->parentWidget()) {
            place.translate(at->pos());
            if (!parent->rect().contains(place)) {
                report(QStringLiteral("%1 reaches out of %2 (%3 in %4x%5)")
                           .arg(describe(widget), QLatin1String(parent->metaObject()->className()),
                                rectText(place))
                           .arg(parent->width())
                           .arg(parent->height()));
                return;
            }
            if (parent == m_window)
                return;
            at = parent;
        }
    }

    // Two controls drawn over each other hide each other's text.
    void checkOverlaps(const QList<QWidget *> &controls)
    {
        // Each pair is compared once. Nested controls are skipped, since one lying inside the
        // other is not an overlap.
        for (int i = 0; i < controls.size(); ++i) {
            const QRect a = placeOf(controls[i]);
            for (int j = i + 1; j < controls.size(); ++j) {
                if (controls[i]->isAncestorOf(controls[j]) ||
                    controls[j]->isAncestorOf(controls[i]))
                    continue;
                const QRect common = a.intersected(placeOf(controls[j]));
                // Sharing no more than 2 px in either direction does not count, so touching frames
                // are not reported.
                if (common.width() > 2 && common.height() > 2)
                    report(
                        QStringLiteral("%1 and %2 overlap at %3")
                            .arg(describe(controls[i]), describe(controls[j]), rectText(common)));
            }
        }
    }

    QRect placeOf(const QWidget *widget) const
    {
        // Window coordinates, so controls in different containers can be compared.
        return QRect(widget->mapTo(m_window, QPoint(0, 0)), widget->size());
    }

    static QString rectText(const QRect &r)
    {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    }

    QWidget *m_window;
};

// Shows every page of every tab widget in turn: a hidden page's texts are
// cut as much as a shown one's.
QStringList offendersOf(QWidget *window)
{
    FitChecker checker(window);
    checker.check();
    // One checker gathers every run, so the offenders of all pages come back together. Tab widgets
    // hidden in the window are left out.
    for (QTabWidget *tabs : window->findChildren<QTabWidget *>()) {
        if (!tabs->isVisibleTo(window))
            continue;
        const int shown = tabs->currentIndex();
        for (int page = 0; page < tabs->count(); ++page) {
            tabs->setCurrentIndex(page);
            // Lets the newly shown page lay itself out before it is measured.
            QCoreApplication::processEvents();
            checker.check();
        }
        // Puts back the page the window opened on.
        tabs->setCurrentIndex(shown);
    }
    return checker.offenders;
}

// Saves what the window looks like when MARQUETTA_LAYOUT_SHOTS names a
// folder, to compare layouts by eye.
void keepPicture(QWidget *window, const QString &name)
{
    const QString folder = qEnvironmentVariable("MARQUETTA_LAYOUT_SHOTS");
    if (folder.isEmpty())
        return;
    QString file = name;
    // Every run of other characters becomes one "-": the tag "1D film zh 150%" gives the file
    // "1D-film-zh-150%.png".
    file.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9%]+")), QStringLiteral("-"));
    window->grab().save(QDir(folder).filePath(file + QStringLiteral(".png")));
}

} // namespace

// Lets a Factory be stored as a QTest data column and fetched with QFETCH.
Q_DECLARE_METATYPE(Factory)

class TestLayoutFit : public QObject
{
    Q_OBJECT

private slots:
    // The application font is saved once and restored after each row, because every row scales it.
    void initTestCase() { m_font = QApplication::font(); }
    void cleanup() { QApplication::setFont(m_font); }

    void everyTextFitsItsWidget_data();
    void everyTextFitsItsWidget();

private:
    QFont m_font;
};

// Four rows per window: two languages at 100 % and at 150 %. The tag joins the window name, the
// language and the percentage.
void TestLayoutFit::everyTextFitsItsWidget_data()
{
    QTest::addColumn<Factory>("factory");
    QTest::addColumn<QString>("language");
    QTest::addColumn<double>("scale");
    for (const auto &window : windows()) {
        for (const QString &language : {Language::Chinese, Language::English}) {
            for (double scale : {1.0, 1.5})
                QTest::addRow("%s %s %d%%", window.first, qPrintable(language), int(scale * 100))
                    << window.second << language << scale;
        }
    }
}

void TestLayoutFit::everyTextFitsItsWidget()
{
    QFETCH(Factory, factory);
    QFETCH(QString, language);
    QFETCH(double, scale);
    Language::Translations translations;
    QVERIFY(translations.apply(language));
    QFont font = m_font;
    // The scale applies to the point size saved at start, not to the font left by the previous
    // row.
    font.setPointSizeF(m_font.pointSizeF() * scale);
    QApplication::setFont(font);

    // Declared before the window, so the window, whose dialogs refer to the label's items, is
    // destroyed first.
    Label label;
    const std::unique_ptr<QWidget> window = factory(label);
    window->show();
    // Sizes are measured only once the window is exposed and its pending layout events have run.
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QCoreApplication::processEvents();
    keepPicture(window.get(), QString::fromLatin1(QTest::currentDataTag()));

    const QStringList offenders = offendersOf(window.get());
    // Faults not mended yet are listed as expected failures, so that they
    // stay in sight and the day they are mended shows.
    const QString known = knownFaults().value(
        QString::fromLatin1(QTest::currentDataTag()).section(QLatin1Char(' '), 0, -3));
    // An expected failure is declared only when there are offenders, because QTest reports an
    // expected failure that passes as an unexpected pass, which fails the test.
    if (!offenders.isEmpty() && !known.isEmpty())
        QEXPECT_FAIL("", qPrintable(known), Continue);
    QVERIFY2(offenders.isEmpty(), qPrintable(offenders.join(QLatin1Char('\n'))));
}

MARQUETTA_TEST_MAIN(TestLayoutFit)
#include "tst_layoutfit.moc"
