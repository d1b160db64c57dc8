#pragma once

#include <QDialog>
#include <QPointer>
#include <QVector>

class BarcodeItem;
class QGraphicsScene;
class QTableWidget;

// Lists every barcode of a label with its verification status; clicking a
// row selects that barcode on the label. Not modal: the user keeps working
// on the label and asks for the list again with "重新验证".
class VerifyAllDialog : public QDialog
{
    Q_OBJECT

public:
    explicit VerifyAllDialog(QWidget *parent = nullptr);

    // Verifies the barcodes of `scene` (in the order films are written:
    // front to back) and lists them; an empty list for no scene.
    void verifyScene(QGraphicsScene *scene);

    QTableWidget *table() const { return m_table; }
    int rowCount() const;

private:
    void selectRow(int row);
    void addRow(BarcodeItem *item);

    QTableWidget *m_table;
    QPointer<QGraphicsScene> m_scene;
    QVector<QPointer<BarcodeItem>> m_items;
};
