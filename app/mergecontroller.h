#pragma once

#include "app/keyringpasswords.h"
#include "app/mergerun.h"

#include <QHash>
#include <QObject>
#include <QPointer>

#include <memory>

class DrawView;
class QAction;
class QGraphicsScene;
class QLabel;
class QMainWindow;
class QMdiArea;
class QMenu;
class QPrinter;
class QSpinBox;
class QToolBar;

// The data merge in the main window: the "数据" menu, the record navigator
// tool bar, and the print runs. Each label window has its own session with
// its design's source; the navigator shows the record of the active one.
class MergeController : public QObject
{
    Q_OBJECT

public:
    // Adds the menu before `menuBefore` and the navigator tool bar.
    MergeController(QMainWindow *window, QMdiArea *area, QAction *menuBefore);

    QMenu *menu() const { return m_menu; }
    QToolBar *navigator() const { return m_navigator; }
    // 0-based record the active label shows, -1 without records.
    int currentRecord() const;
    int recordCount() const;

    // The opened source of the active label (opened now when its settings
    // changed); null without a label or when it cannot be read.
    std::shared_ptr<const MergeSession> activeSession();

    // Applies data settings to the active label, as the dialog does.
    void applySettings(const MergeSettings &settings);

public slots:
    void showDataDialog();
    void firstRecord();
    void previousRecord();
    void nextRecord();
    void lastRecord();
    void goToRecord(int index);
    void checkRecords();
    void printRecords();
    void exportRecordsPdf();
    void exportRecordsImages();
    void exportRecordFilms();
    // Re-reads the navigator from the active label.
    void refresh();

private:
    struct LabelData {
        std::shared_ptr<MergeSession> session;
        MergeSettings openedWith;
        int current = 0;
        QString error;
    };

    void buildMenu(QAction *menuBefore);
    void buildNavigator();
    DrawView *activeView() const;
    LabelData *activeData();
    // Opens (again) the session of the active label when its settings
    // changed; reports a source that cannot be read once.
    LabelData *ensureSession();
    void showRecord(QGraphicsScene *scene, LabelData &data);
    bool planRun(MergeRun::Plan *plan);
    bool acceptProblems(MergeRun::Plan *plan);
    MergeProgress progressDialog(const QString &what);
    QString proposedFilmPattern();
    void reportOutcome(MergeRun::Outcome outcome, const QString &error);
    // The run as our own job for the print system's queue chosen in the
    // print dialog, followed in the status bar.
    void printRecordsOnQueue(QGraphicsScene *scene, const MergeSession &session,
                             MergeRun::Plan plan, const QPrinter &printer, const QString &title);

    QMainWindow *m_window;
    QMdiArea *m_area;
    QMenu *m_menu = nullptr;
    QToolBar *m_navigator = nullptr;
    // Database passwords the user let the keyring keep.
    KeyringStore m_keyring;
    KeyringPasswords m_passwords;
    QSpinBox *m_number = nullptr;
    QLabel *m_count = nullptr;
    QList<QAction *> m_runActions;
    QHash<QGraphicsScene *, LabelData> m_labels;
    bool m_updating = false;
};
