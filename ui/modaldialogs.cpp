#include "ui/modaldialogs.h"

#include <QDialog>
#include <QFontDialog>

namespace ModalDialogs
{
namespace
{

struct Hooks {
    OpenFileHook openFile;
    SaveFileHook saveFile;
    ColorHook color;
    FontHook font;
    MessageHook message;
    ExecHook exec;
};

Hooks &hooks()
{
    static Hooks instance;
    return instance;
}

} // namespace

QString getOpenFileName(QWidget *parent, const QString &caption, const QString &dir,
                        const QString &filter)
{
    if (hooks().openFile)
        return hooks().openFile(parent, caption, dir, filter);
    return QFileDialog::getOpenFileName(parent, caption, dir, filter);
}

QString getSaveFileName(QWidget *parent, const QString &caption, const QString &dir,
                        const QString &filter)
{
    if (hooks().saveFile)
        return hooks().saveFile(parent, caption, dir, filter);
    return QFileDialog::getSaveFileName(parent, caption, dir, filter);
}

QColor getColor(const QColor &initial, QWidget *parent, const QString &title,
                QColorDialog::ColorDialogOptions options)
{
    if (hooks().color)
        return hooks().color(initial, parent, title, options);
    return QColorDialog::getColor(initial, parent, title, options);
}

QFont getFont(bool *ok, const QFont &initial, QWidget *parent)
{
    if (hooks().font)
        return hooks().font(ok, initial, parent);
    return QFontDialog::getFont(ok, initial, parent);
}

QMessageBox::StandardButton warning(QWidget *parent, const QString &title, const QString &text,
                                    QMessageBox::StandardButtons buttons,
                                    QMessageBox::StandardButton defaultButton)
{
    if (hooks().message)
        return hooks().message(parent, title, text, buttons, defaultButton);
    return QMessageBox::warning(parent, title, text, buttons, defaultButton);
}

QMessageBox::StandardButton question(QWidget *parent, const QString &title, const QString &text,
                                     QMessageBox::StandardButtons buttons,
                                     QMessageBox::StandardButton defaultButton)
{
    if (hooks().message)
        return hooks().message(parent, title, text, buttons, defaultButton);
    return QMessageBox::question(parent, title, text, buttons, defaultButton);
}

QMessageBox::StandardButton information(QWidget *parent, const QString &title, const QString &text,
                                        QMessageBox::StandardButtons buttons,
                                        QMessageBox::StandardButton defaultButton)
{
    if (hooks().message)
        return hooks().message(parent, title, text, buttons, defaultButton);
    return QMessageBox::information(parent, title, text, buttons, defaultButton);
}

int exec(QDialog *dialog)
{
    if (hooks().exec)
        return hooks().exec(dialog);
    return dialog->exec();
}

void setOpenFileHook(OpenFileHook hook)
{
    hooks().openFile = std::move(hook);
}
void setSaveFileHook(SaveFileHook hook)
{
    hooks().saveFile = std::move(hook);
}
void setColorHook(ColorHook hook)
{
    hooks().color = std::move(hook);
}
void setFontHook(FontHook hook)
{
    hooks().font = std::move(hook);
}
void setMessageHook(MessageHook hook)
{
    hooks().message = std::move(hook);
}
void setExecHook(ExecHook hook)
{
    hooks().exec = std::move(hook);
}
void resetHooks()
{
    hooks() = Hooks();
}

} // namespace ModalDialogs
