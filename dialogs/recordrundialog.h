#pragma once

#include <QDialog>

class QRadioButton;
class QSpinBox;

// Asks which records a print run takes (all or a range) and how many
// copies of each.
class RecordRunDialog : public QDialog
{
    Q_OBJECT

public:
    RecordRunDialog(int recordCount, int currentRecord, QWidget *parent = nullptr);

    // 1-based, inclusive.
    int firstRecord() const;
    int lastRecord() const;
    int copies() const;
    void setRange(int first, int last);
    void setCopies(int copies);

private:
    QRadioButton *m_all;
    QRadioButton *m_range;
    QSpinBox *m_first;
    QSpinBox *m_last;
    QSpinBox *m_copies;
    int m_count;
};
