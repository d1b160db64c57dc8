#pragma once

#include <QColor>
#include <QColorDialog>
#include <QFileDialog>
#include <QFont>
#include <QMessageBox>
#include <QString>

#include <functional>

class QWidget;
class QDialog;

// Every modal dialog the application opens (file, colour, font, message
// boxes and its own dialogs) goes through these hooks. The defaults open the
// real dialog; tests install replacements so that nothing ever blocks.
namespace ModalDialogs
{

using OpenFileHook = std::function<QString(QWidget *parent, const QString &caption,
                                           const QString &dir, const QString &filter)>;
using SaveFileHook = std::function<QString(QWidget *parent, const QString &caption,
                                           const QString &dir, const QString &filter)>;
using ColorHook = std::function<QColor(const QColor &initial, QWidget *parent, const QString &title,
                                       QColorDialog::ColorDialogOptions)>;
using FontHook = std::function<QFont(bool *ok, const QFont &initial, QWidget *parent)>;
using MessageHook = std::function<QMessageBox::StandardButton(
    QWidget *parent, const QString &title, const QString &text,
    QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)>;
// Runs a dialog modally and returns its result (QDialog::exec by default).
using ExecHook = std::function<int(QDialog *dialog)>;

QString getOpenFileName(QWidget *parent, const QString &caption = QString(),
                        const QString &dir = QString(), const QString &filter = QString());
QString getSaveFileName(QWidget *parent, const QString &caption = QString(),
                        const QString &dir = QString(), const QString &filter = QString());
QColor getColor(const QColor &initial, QWidget *parent, const QString &title,
                QColorDialog::ColorDialogOptions options = {});
QFont getFont(bool *ok, const QFont &initial, QWidget *parent);
QMessageBox::StandardButton
warning(QWidget *parent, const QString &title, const QString &text,
        QMessageBox::StandardButtons buttons = QMessageBox::Ok,
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
QMessageBox::StandardButton
question(QWidget *parent, const QString &title, const QString &text,
         QMessageBox::StandardButtons buttons,
         QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
QMessageBox::StandardButton
information(QWidget *parent, const QString &title, const QString &text,
            QMessageBox::StandardButtons buttons = QMessageBox::Ok,
            QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
int exec(QDialog *dialog);

// Installing an empty function restores the real dialog.
void setOpenFileHook(OpenFileHook hook);
void setSaveFileHook(SaveFileHook hook);
void setColorHook(ColorHook hook);
void setFontHook(FontHook hook);
// One hook serves warning, question and information boxes.
void setMessageHook(MessageHook hook);
void setExecHook(ExecHook hook);
// Restores every real dialog.
void resetHooks();

} // namespace ModalDialogs
