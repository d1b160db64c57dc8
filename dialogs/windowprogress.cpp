#include "dialogs/windowprogress.h"

#include <QApplication>
#include <QProgressDialog>

#include <memory>

MergeProgress windowProgress(QWidget *parent, const QString &what)
{
    auto dialog = std::make_shared<QProgressDialog>(
        what, QCoreApplication::translate("WindowProgress", "Cancel"), 0, 100, parent);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setMinimumDuration(400);
    dialog->setAutoClose(false);
    dialog->setAutoReset(false);
    return [dialog](int done, int total) {
        dialog->setMaximum(qMax(total, 1));
        dialog->setValue(done);
        if (done == total)
            dialog->hide();
        QApplication::processEvents();
        return !dialog->wasCanceled();
    };
}
