#pragma once

#include <QObject>

#include <memory>

class MergeSession;
class QGraphicsScene;
class QLabel;
class QPrintPreviewDialog;
class QPrinter;
class QSpinBox;

// The print preview of a label with data: the pages of a run over the
// records, as Data → Print records prints them on the label's stock. A
// record box in the preview's tool bar chooses the first record shown; the
// preview's own page buttons step through the pages from there. A preview
// holds a few sheets' worth of records, not the whole source, so that a
// source of thousands of records previews at once.
class RecordPreview : public QObject
{
    Q_OBJECT
public:
    // Labels one preview holds at most, unless a single sheet holds more.
    static constexpr int labelsShown = 40;

    // Whether the session gives the preview records to show.
    static bool hasRecords(const MergeSession *session);

    // Shows `session`'s records from `currentRecord` (0-based) in `dialog`,
    // which owns the preview.
    RecordPreview(QPrintPreviewDialog *dialog, QGraphicsScene *scene,
                  std::shared_ptr<const MergeSession> session, int currentRecord);

    // 0-based; the records shown are [firstRecord, firstRecord + recordCount).
    int firstRecord() const;
    void setFirstRecord(int record);
    int recordCount() const;

    // Paints the records shown on `printer`; false with the reason when a
    // record cannot be read or a page not started.
    bool paint(QPrinter *printer, QString *error);

private:
    void updateRange();

    QPrintPreviewDialog *m_dialog;
    QGraphicsScene *m_scene;
    std::shared_ptr<const MergeSession> m_session;
    QSpinBox *m_record;
    QLabel *m_range;
};
