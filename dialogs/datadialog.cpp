#include "dialogs/datadialog.h"

#include "ui/modaldialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace
{

const int previewRows = 20;

enum CounterColumn { Name, Start, Step, Digits, Prefix, Suffix, Advance, ColumnCount };

} // namespace

DataDialog::DataDialog(const MergeSettings &settings, QWidget *parent) : QDialog(parent)
{
    setWindowTitle(tr("Data"));
    m_kind = new QComboBox;
    m_kind->addItems({tr("No data source"), tr("CSV/TSV file"), tr("Database")});
    m_pages = new QStackedWidget;
    m_pages->addWidget(new QWidget);
    m_pages->addWidget(buildCsvPage());
    m_pages->addWidget(buildSqlPage());
    connect(m_kind, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &DataDialog::showPage);

    m_preview = new QTableWidget;
    m_preview->setObjectName(QStringLiteral("previewTable"));
    m_preview->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_preview->verticalHeader()->setVisible(false);
    m_preview->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_message = new QLabel;
    m_message->setObjectName(QStringLiteral("previewMessage"));
    m_message->setWordWrap(true);
    m_message->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto *refresh = new QPushButton(tr("Refresh preview"));
    connect(refresh, &QPushButton::clicked, this, &DataDialog::refreshPreview);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // The preview and the counters share the room below the source's form,
    // so the preview shows many rows rather than one or two.
    auto *previewPage = new QWidget;
    auto *previewLayout = new QVBoxLayout(previewPage);
    previewLayout->addWidget(m_preview, 1);
    previewLayout->addWidget(m_message);
    m_message->hide();
    auto *tabs = new QTabWidget;
    tabs->setObjectName(QStringLiteral("previewTabs"));
    tabs->addTab(previewPage, tr("Preview (first %n row(s))", nullptr, previewRows));
    tabs->addTab(buildCounters(), tr("Counters"));
    tabs->setCornerWidget(refresh);

    auto *layout = new QVBoxLayout(this);
    auto *kindRow = new QFormLayout;
    kindRow->addRow(tr("Data source:"), m_kind);
    layout->addLayout(kindRow);
    layout->addWidget(m_pages);
    layout->addWidget(tabs, 1);
    layout->addWidget(buttons);
    resize(720, 660);

    showSettings(settings);
    connect(m_kind, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &DataDialog::refreshPreview);
    for (QComboBox *box : {m_delimiter, m_encoding})
        connect(box, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &DataDialog::refreshPreview);
    connect(m_header, &QCheckBox::toggled, this, &DataDialog::refreshPreview);
    connect(m_csvPath, &QLineEdit::editingFinished, this, &DataDialog::refreshPreview);
    if (settings.kind == MergeSettings::Kind::Csv)
        refreshPreview();
}

QWidget *DataDialog::buildCsvPage()
{
    auto *page = new QWidget;
    auto *form = new QFormLayout(page);
    m_csvPath = new QLineEdit;
    m_csvPath->setObjectName(QStringLiteral("csvPath"));
    auto *browse = new QPushButton(tr("Browse..."));
    connect(browse, &QPushButton::clicked, this, &DataDialog::browseCsv);
    auto *pathRow = new QHBoxLayout;
    pathRow->addWidget(m_csvPath, 1);
    pathRow->addWidget(browse);
    form->addRow(tr("File:"), pathRow);
    m_delimiter = new QComboBox;
    m_delimiter->setObjectName(QStringLiteral("delimiter"));
    m_delimiter->addItem(tr("Detect"), 0);
    m_delimiter->addItem(tr("Comma ,"), int(','));
    m_delimiter->addItem(tr("Semicolon ;"), int(';'));
    m_delimiter->addItem(tr("Tab"), int('\t'));
    form->addRow(tr("Delimiter:"), m_delimiter);
    m_header = new QCheckBox(tr("First row holds the field names"));
    form->addRow(QString(), m_header);
    m_encoding = new QComboBox;
    m_encoding->addItem(tr("Detect"), int(CsvOptions::Encoding::Auto));
    m_encoding->addItem(QStringLiteral("UTF-8"), int(CsvOptions::Encoding::Utf8));
    m_encoding->addItem(QStringLiteral("GB18030"), int(CsvOptions::Encoding::Gb18030));
    form->addRow(tr("Encoding:"), m_encoding);
    return page;
}

QWidget *DataDialog::buildSqlPage()
{
    auto *page = new QWidget;
    auto *form = new QFormLayout(page);
    m_driver = new QComboBox;
    m_driver->addItem(tr("SQLite file"), QStringLiteral("QSQLITE"));
    m_driver->addItem(QStringLiteral("PostgreSQL"), QStringLiteral("QPSQL"));
    form->addRow(tr("Kind:"), m_driver);
    m_database = new QLineEdit;
    auto *browse = new QPushButton(tr("Browse..."));
    connect(browse, &QPushButton::clicked, this, &DataDialog::browseDatabase);
    auto *databaseRow = new QHBoxLayout;
    databaseRow->addWidget(m_database, 1);
    databaseRow->addWidget(browse);
    form->addRow(tr("Database:"), databaseRow);
    m_host = new QLineEdit;
    form->addRow(tr("Host:"), m_host);
    m_port = new QSpinBox;
    m_port->setRange(0, 65535);
    m_port->setSpecialValueText(tr("Default"));
    form->addRow(tr("Port:"), m_port);
    m_user = new QLineEdit;
    form->addRow(tr("User:"), m_user);
    m_table = new QLineEdit;
    form->addRow(tr("Table:"), m_table);
    m_query = new QPlainTextEdit;
    m_query->setPlaceholderText(tr("or a SELECT statement"));
    m_query->setMaximumHeight(60);
    form->addRow(tr("Query:"), m_query);
    return page;
}

QWidget *DataDialog::buildCounters()
{
    auto *box = new QWidget;
    auto *layout = new QVBoxLayout(box);
    m_counters = new QTableWidget(0, ColumnCount);
    m_counters->setHorizontalHeaderLabels({tr("Counter"), tr("Start"), tr("Step"), tr("Digits"),
                                           tr("Prefix"), tr("Suffix"), tr("Advances")});
    m_counters->verticalHeader()->setVisible(false);
    // Each column as wide as its title and values, in whichever language,
    // the name taking what is left: seven columns of the default width
    // would reach past the dialog.
    m_counters->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_counters->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    auto *add = new QPushButton(tr("Add counter"));
    auto *remove = new QPushButton(tr("Remove counter"));
    connect(add, &QPushButton::clicked, this, &DataDialog::addCounter);
    connect(remove, &QPushButton::clicked, this, &DataDialog::removeCounter);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(new QLabel(tr("Counters (write ${name} in a content):")));
    buttons->addStretch();
    buttons->addWidget(add);
    buttons->addWidget(remove);
    layout->addLayout(buttons);
    layout->addWidget(m_counters, 1);
    return box;
}

void DataDialog::showSettings(const MergeSettings &settings)
{
    m_kind->setCurrentIndex(int(settings.kind));
    showPage(int(settings.kind));
    m_csvPath->setText(settings.csvPath);
    m_delimiter->setCurrentIndex(qMax(0, m_delimiter->findData(int(settings.csv.delimiter))));
    m_header->setChecked(settings.csv.headerRow);
    m_encoding->setCurrentIndex(qMax(0, m_encoding->findData(int(settings.csv.encoding))));
    const SqlSettings &sql = settings.sql;
    m_driver->setCurrentIndex(qMax(0, m_driver->findData(sql.driver)));
    m_database->setText(sql.database);
    m_host->setText(sql.host);
    m_port->setValue(sql.port);
    m_user->setText(sql.user);
    m_keptPasswordVariable = sql.passwordVariable;
    m_table->setText(sql.table);
    m_query->setPlainText(sql.query);
    m_counters->setRowCount(settings.counters.size());
    for (int row = 0; row < settings.counters.size(); ++row)
        showCounter(row, settings.counters.at(row));
}

void DataDialog::showCounter(int row, const MergeCounter &counter)
{
    const auto text = [&](int column, const QString &value) {
        m_counters->setItem(row, column, new QTableWidgetItem(value));
    };
    text(Name, counter.name);
    text(Start, QString::number(counter.start));
    text(Step, QString::number(counter.step));
    text(Digits, QString::number(counter.digits));
    text(Prefix, counter.prefix);
    text(Suffix, counter.suffix);
    auto *advance = new QComboBox;
    advance->addItem(tr("Per record"), int(MergeCounter::Advance::PerRecord));
    advance->addItem(tr("Per label (across copies)"), int(MergeCounter::Advance::PerLabel));
    advance->addItem(tr("Per copy (restarts with each record)"),
                     int(MergeCounter::Advance::PerCopy));
    advance->setCurrentIndex(qMax(0, advance->findData(int(counter.advance))));
    m_counters->setCellWidget(row, Advance, advance);
}

MergeCounters DataDialog::counters() const
{
    MergeCounters result;
    for (int row = 0; row < m_counters->rowCount(); ++row) {
        const auto text = [&](int column) {
            const QTableWidgetItem *item = m_counters->item(row, column);
            return item ? item->text().trimmed() : QString();
        };
        MergeCounter counter;
        counter.name = text(Name);
        if (counter.name.isEmpty())
            continue;
        bool ok = false;
        counter.start = text(Start).toLongLong(&ok);
        counter.start = ok ? counter.start : 1;
        counter.step = text(Step).toLongLong(&ok);
        counter.step = ok ? counter.step : 1;
        counter.digits = qBound(0, text(Digits).toInt(), 64);
        const auto *prefix = m_counters->item(row, Prefix);
        const auto *suffix = m_counters->item(row, Suffix);
        counter.prefix = prefix ? prefix->text() : QString();
        counter.suffix = suffix ? suffix->text() : QString();
        if (const auto *advance = qobject_cast<QComboBox *>(m_counters->cellWidget(row, Advance)))
            counter.advance = MergeCounter::Advance(advance->currentData().toInt());
        result.append(counter);
    }
    return result;
}

MergeSettings DataDialog::settings() const
{
    MergeSettings settings;
    settings.kind = MergeSettings::Kind(m_kind->currentIndex());
    if (settings.kind == MergeSettings::Kind::Csv) {
        settings.csvPath = m_csvPath->text().trimmed();
        settings.csv.delimiter = char(m_delimiter->currentData().toInt());
        settings.csv.headerRow = m_header->isChecked();
        settings.csv.encoding = CsvOptions::Encoding(m_encoding->currentData().toInt());
    } else if (settings.kind == MergeSettings::Kind::Sql) {
        SqlSettings &sql = settings.sql;
        sql.driver = m_driver->currentData().toString();
        sql.database = m_database->text().trimmed();
        sql.host = m_host->text().trimmed();
        sql.port = m_port->value();
        sql.user = m_user->text().trimmed();
        sql.passwordVariable = m_keptPasswordVariable;
        sql.table = m_table->text().trimmed();
        sql.query = m_query->toPlainText().trimmed();
    }
    settings.counters = counters();
    return settings;
}

// A stacked widget is as high as its highest page; the database form would
// push the preview down to a row or two under an empty file form.
void DataDialog::showPage(int index)
{
    m_pages->setCurrentIndex(index);
    for (int i = 0; i < m_pages->count(); ++i) {
        QWidget *page = m_pages->widget(i);
        page->setSizePolicy(QSizePolicy::Preferred,
                            i == index ? QSizePolicy::Maximum : QSizePolicy::Ignored);
    }
    m_pages->setMaximumHeight(qMax(0, m_pages->currentWidget()->sizeHint().height()));
}

// Nothing is read, and so nothing can be wrong, before a file or a
// database has been named.
bool DataDialog::sourceChosen(const MergeSettings &settings)
{
    switch (settings.kind) {
    case MergeSettings::Kind::Csv:
        return !settings.csvPath.isEmpty();
    case MergeSettings::Kind::Sql:
        return !settings.sql.database.isEmpty();
    case MergeSettings::Kind::None:
        break;
    }
    return false;
}

void DataDialog::refreshPreview()
{
    const MergeSettings current = settings();
    m_message->clear();
    m_message->hide();
    QVector<QStringList> rows;
    DataError error;
    bool ok = true;
    if (!sourceChosen(current)) {
        fillPreview(rows);
        return;
    }
    if (current.kind == MergeSettings::Kind::Csv) {
        ok = CsvSource::previewRows(current.csvPath, current.csv, previewRows + 1, &rows, &error);
    } else if (current.kind == MergeSettings::Kind::Sql) {
        SqlSource source;
        // The preview is asked for with the settings in view: the user's
        // consent to the server shown.
        const SourceAccess access(
            [this](const SqlSettings &s) { return promptForPassword(this, s); },
            [](const SqlSettings &, QString *) { return true; });
        ok = source.open(current.sql, access, &error);
        if (ok) {
            rows.append(source.fieldNames());
            for (int i = 0; i < source.recordCount() && i < previewRows; ++i) {
                QStringList values;
                source.record(i, &values, &error);
                rows.append(values);
            }
        }
    }
    fillPreview(ok ? rows : QVector<QStringList>());
    if (!ok)
        m_message->setText(tr("Cannot read: %1").arg(error.toString()));
    m_message->setVisible(!ok);
}

void DataDialog::fillPreview(const QVector<QStringList> &rows)
{
    int columns = 0;
    for (const QStringList &row : rows)
        columns = qMax(columns, int(row.size()));
    m_preview->clear();
    m_preview->setColumnCount(columns);
    m_preview->setRowCount(rows.size());
    for (int r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < rows.at(r).size(); ++c) {
            auto *item = new QTableWidgetItem(rows.at(r).at(c));
            if (r == 0 && m_header->isChecked() && m_kind->currentIndex() == 1) {
                QFont bold = item->font();
                bold.setBold(true);
                item->setFont(bold);
            }
            m_preview->setItem(r, c, item);
        }
    }
    m_preview->resizeColumnsToContents();
}

int DataDialog::previewRowCount() const
{
    return m_preview->rowCount();
}

QString DataDialog::previewText(int row, int column) const
{
    const QTableWidgetItem *item = m_preview->item(row, column);
    return item ? item->text() : QString();
}

QString DataDialog::previewMessage() const
{
    return m_message->text();
}

void DataDialog::browseCsv()
{
    const QString path =
        ModalDialogs::getOpenFileName(this, tr("Choose a data file"), m_csvPath->text(),
                                      tr("CSV/TSV files (*.csv *.tsv *.txt);;All files (*)"));
    if (path.isEmpty())
        return;
    m_csvPath->setText(path);
    refreshPreview();
}

void DataDialog::browseDatabase()
{
    const QString path = ModalDialogs::getOpenFileName(
        this, tr("Choose an SQLite database"), m_database->text(),
        tr("SQLite databases (*.sqlite *.sqlite3 *.db);;All files (*)"));
    if (!path.isEmpty())
        m_database->setText(path);
}

void DataDialog::addCounter()
{
    const int row = m_counters->rowCount();
    m_counters->insertRow(row);
    MergeCounter counter;
    counter.name = tr("serial%1").arg(row + 1);
    showCounter(row, counter);
}

void DataDialog::removeCounter()
{
    const int row = m_counters->currentRow();
    if (row >= 0)
        m_counters->removeRow(row);
}

QString promptForPassword(QWidget *parent, const SqlSettings &settings)
{
    QInputDialog dialog(parent);
    dialog.setWindowTitle(QObject::tr("Database password"));
    dialog.setLabelText(
        QObject::tr("Password of %1@%2:")
            .arg(settings.user, settings.host.isEmpty() ? settings.database : settings.host));
    dialog.setTextEchoMode(QLineEdit::Password);
    return ModalDialogs::exec(&dialog) == QDialog::Accepted ? dialog.textValue() : QString();
}
