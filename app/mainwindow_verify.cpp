// The design menu's verification of every barcode on the active label.
#include "app/mainwindow.h"

#include "dialogs/verifyalldialog.h"
#include "view/drawview.h"

#include <QAction>

QAction *MainWindow::createVerifyAllAction()
{
    verifyAllAct = makeAction("verifyAllAct", tr("验证全部条码"), QString(),
                              tr("读回当前标签上的每个条码并列出结果"));
    connect(verifyAllAct, &QAction::triggered, this, &MainWindow::verifyAllBarcodes);
    return verifyAllAct;
}

void MainWindow::verifyAllBarcodes()
{
    if (!verifyAllDialog) {
        verifyAllDialog = new VerifyAllDialog(this);
        verifyAllDialog->setObjectName(QStringLiteral("verifyAllDialog"));
    }
    DrawView *view = activeMdiChild();
    verifyAllDialog->verifyScene(view ? view->scene() : nullptr);
    verifyAllDialog->show();
    verifyAllDialog->raise();
    verifyAllDialog->activateWindow();
}
