#pragma once

#include "output/cupsjob.h"

#include <QDialog>

class QTableWidget;

// The print system's queues, each with whether its jobs go out as ZPL (the
// label language of thermal printers, sent as it is) and the printer's
// resolution. Queues whose driver names a ZPL printer are sent ZPL anyway
// and shown so; queues marked earlier that the print system no longer has
// are listed too, so that their marks can be taken back.
class ZplPrintersDialog : public QDialog
{
    Q_OBJECT
public:
    // `queueError`: why the print system could not be asked, shown above
    // the list; empty when it answered.
    ZplPrintersDialog(const QVector<Cups::Queue> &queues, const QString &queueError,
                      QWidget *parent = nullptr);

    QTableWidget *table() const { return m_table; }
    // The row of `queue`, -1 when it is not listed.
    int rowOf(const QString &queue) const;
    bool sendsZpl(int row) const;
    void setSendsZpl(int row, bool zpl);
    int dotsPerInch(int row) const;
    void setDotsPerInch(int row, int dotsPerInch);

    // Keeps the choices in the settings (see output/zplqueue.h).
    void apply() const;

    enum Column { NameColumn, DescriptionColumn, ZplColumn, ResolutionColumn };

private:
    void addRow(const QString &queue, const QString &description, bool byDriver);
    void updateRow(int row);

    QTableWidget *m_table;
};
