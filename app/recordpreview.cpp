#include "app/recordpreview.h"

#include "app/labelprinter.h"
#include "app/mergerun.h"
#include "canvas/scenestock.h"
#include "data/mergesession.h"
#include "ui/modaldialogs.h"

#include <QLabel>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QSpinBox>
#include <QToolBar>

bool RecordPreview::hasRecords(const MergeSession *session)
{
    return session && session->settings().hasSource() && session->recordCount() > 0;
}

RecordPreview::RecordPreview(QPrintPreviewDialog *dialog, QGraphicsScene *scene,
                             std::shared_ptr<const MergeSession> session, int currentRecord)
    : QObject(dialog), m_dialog(dialog), m_scene(scene), m_session(std::move(session)),
      m_record(new QSpinBox), m_range(new QLabel)
{
    const int count = m_session->recordCount();
    m_record->setObjectName(QStringLiteral("previewRecord"));
    m_record->setRange(1, count);
    m_record->setPrefix(tr("Record "));
    m_record->setSuffix(QStringLiteral(" / %1").arg(count));
    m_record->setAccessibleName(tr("First record previewed"));
    m_record->setValue(qBound(0, currentRecord, count - 1) + 1);
    m_range->setObjectName(QStringLiteral("previewRecords"));
    // The preview's tool bar is its own; without one the box goes above
    // the pages.
    if (auto *bar = dialog->findChild<QToolBar *>()) {
        bar->addSeparator();
        bar->addWidget(m_record);
        bar->addWidget(m_range);
    }
    updateRange();
    connect(m_record, QOverload<int>::of(&QSpinBox::valueChanged), this, [this] {
        updateRange();
        if (auto *pages = m_dialog->findChild<QPrintPreviewWidget *>())
            pages->updatePreview();
    });
    connect(dialog, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter *printer) {
        QString error;
        if (!paint(printer, &error))
            ModalDialogs::warning(m_dialog, tr("Data"),
                                  tr("Cannot preview the records:\n%1").arg(error));
    });
}

int RecordPreview::firstRecord() const
{
    return m_record->value() - 1;
}

void RecordPreview::setFirstRecord(int record)
{
    m_record->setValue(record + 1);
}

int RecordPreview::recordCount() const
{
    const std::optional<LabelStock> stock = SceneStock::stock(m_scene);
    const int perPage = stock ? qMax(1, stock->labelsPerPage()) : 1;
    // Whole pages, so that a sheet is shown as it comes out.
    const int shown = qMax(perPage, labelsShown / perPage * perPage);
    return qMin(shown, m_session->recordCount() - firstRecord());
}

void RecordPreview::updateRange()
{
    const int first = firstRecord() + 1;
    m_range->setText(tr(" Records %1–%2 previewed ").arg(first).arg(first + recordCount() - 1));
}

bool RecordPreview::paint(QPrinter *printer, QString *error)
{
    MergeRun::Plan plan;
    for (int n = 0; n < recordCount(); ++n)
        plan.records << firstRecord() + n;
    plan.page = LabelPrinter::pageOptions(m_scene, *printer);
    return MergeRun::print(m_scene, *m_session, plan, *printer, MergeProgress(), error) ==
           MergeRun::Outcome::Written;
}
