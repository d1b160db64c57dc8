#pragma once

#include "data/mergesettings.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QSpinBox;
class QStackedWidget;
class QTableWidget;

// The "数据" dialog: where a design's records come from (none, a CSV file or
// a database), how a file is read, its counters, and a preview of the
// first rows as read with the options shown.
class DataDialog : public QDialog
{
    Q_OBJECT

public:
    explicit DataDialog(const MergeSettings &settings, QWidget *parent = nullptr);

    MergeSettings settings() const;

    // The preview rows shown (header row first when there is one) and what
    // went wrong reading them, for tests.
    int previewRowCount() const;
    QString previewText(int row, int column) const;
    QString previewMessage() const;

public slots:
    void refreshPreview();

private slots:
    void showPage(int index);
    void browseCsv();
    void browseDatabase();
    void addCounter();
    void removeCounter();

private:
    QWidget *buildCsvPage();
    QWidget *buildSqlPage();
    QWidget *buildCounters();
    void showSettings(const MergeSettings &settings);
    void showCounter(int row, const MergeCounter &counter);
    MergeCounters counters() const;
    void fillPreview(const QVector<QStringList> &rows);
    static bool sourceChosen(const MergeSettings &settings);

    QComboBox *m_kind = nullptr;
    QStackedWidget *m_pages = nullptr;
    QLineEdit *m_csvPath = nullptr;
    QComboBox *m_delimiter = nullptr;
    QCheckBox *m_header = nullptr;
    QComboBox *m_encoding = nullptr;
    QComboBox *m_driver = nullptr;
    QLineEdit *m_database = nullptr;
    QLineEdit *m_host = nullptr;
    QSpinBox *m_port = nullptr;
    QLineEdit *m_user = nullptr;
    // An older design's password variable, kept as it was but never used:
    // passwords are asked for when connecting.
    QString m_keptPasswordVariable;
    QLineEdit *m_table = nullptr;
    QPlainTextEdit *m_query = nullptr;
    QTableWidget *m_counters = nullptr;
    QTableWidget *m_preview = nullptr;
    QLabel *m_message = nullptr;
};

// Asks for a database password through the dialog seam; empty when the
// user cancels.
QString promptForPassword(QWidget *parent, const SqlSettings &settings);
