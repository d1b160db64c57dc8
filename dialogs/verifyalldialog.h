#pragma once

#include "items/mergecheck.h"

#include <QDialog>
#include <QPointer>
#include <QVector>

#include <memory>

class BarcodeItem;
class QGraphicsScene;
class QLabel;
class QTableWidget;
namespace RecordVerification
{
struct Summary;
}

// Lists every barcode of a label with its verification status, on every
// record of the label's data source when it has one (one row per barcode
// with the records it fails on), under a summary; clicking a row selects
// that barcode on the label. Not modal: the user keeps working on the label
// and asks for the list again with "重新验证".
class VerifyAllDialog : public QDialog
{
    Q_OBJECT

public:
    explicit VerifyAllDialog(QWidget *parent = nullptr);

    // Verifies the barcodes of `scene` (in the order films are written:
    // front to back) merged with each record of `session`, or as the canvas
    // shows them without a session; an empty list for no scene. Big sources
    // show a progress dialog that can stop the check.
    void verifyRecords(QGraphicsScene *scene, std::shared_ptr<const MergeSession> session);
    void verifyScene(QGraphicsScene *scene) { verifyRecords(scene, nullptr); }

    QTableWidget *table() const { return m_table; }
    int rowCount() const;
    QString summaryText() const;

    // Stands in for the progress dialog (tests).
    void setProgress(const MergeProgress &progress) { m_progress = progress; }

private:
    void selectRow(int row);
    void showAllColumns();
    void showSummary(const RecordVerification::Summary &summary);
    void addRows(const RecordVerification::Summary &summary);
    MergeProgress progressDialog();

    QLabel *m_summary;
    QTableWidget *m_table;
    QPointer<QGraphicsScene> m_scene;
    std::shared_ptr<const MergeSession> m_session;
    QVector<QPointer<BarcodeItem>> m_items;
    MergeProgress m_progress;
};
