#include "support/filmdialogtesting.h"

#include "ui/modaldialogs.h"
#include "dialogs/previewfile.h"

#include <QFile>
#include <QTemporaryDir>

namespace FilmDialogTesting
{

void SaveDialogRecorder::install()
{
    ModalDialogs::setSaveFileHook(
        [this](QWidget *, const QString &c, const QString &dir, const QString &f) {
            ++calls;
            caption = c;
            proposed = dir;
            filter = f;
            return answer;
        });
}

void ColourDialogRecorder::install()
{
    ModalDialogs::setColorHook([this](const QColor &i, QWidget *, const QString &t,
                                      QColorDialog::ColorDialogOptions options) {
        ++calls;
        initial = i;
        title = t;
        alphaShown = options.testFlag(QColorDialog::ShowAlphaChannel);
        return answer;
    });
}

void MessageRecorder::install()
{
    ModalDialogs::setMessageHook([this](QWidget *, const QString &title, const QString &,
                                        QMessageBox::StandardButtons, QMessageBox::StandardButton) {
        ++calls;
        titles << title;
        return QMessageBox::Ok;
    });
}

QImage shownPreview(const QObject *dialog)
{
    const auto *label = dialog->findChild<QLabel *>(QStringLiteral("label_img"));
    if (!label)
        return QImage();
    return label->pixmap(Qt::ReturnByValue)
        .toImage()
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage previewFileBitmap()
{
    return QImage(PreviewFile::path());
}

QString scratchBitmapPath()
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("reference.bmp"));
    QFile::remove(path);
    return path;
}

} // namespace FilmDialogTesting
