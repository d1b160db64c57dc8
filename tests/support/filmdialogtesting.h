#pragma once

#include <QColor>
#include <QImage>
#include <QLabel>
#include <QObject>
#include <QString>
#include <QStringList>

// Helpers for the film dialog tests: the modal seams answered without
// blocking, and the pictures the dialogs show and write.
namespace FilmDialogTesting
{

// Answers every save-file dialog with `answer` and records each request.
struct SaveDialogRecorder {
    QString answer;
    int calls = 0;
    QString caption;
    QString proposed;
    QString filter;
    void install();
};

// Answers every colour dialog with `answer` (an invalid colour stands for
// "cancelled") and records each request.
struct ColourDialogRecorder {
    QColor answer;
    int calls = 0;
    QColor initial;
    QString title;
    bool alphaShown = false;
    void install();
};

// Records message boxes, answering Ok.
struct MessageRecorder {
    int calls = 0;
    QStringList titles;
    void install();
};

// The picture a dialog's preview label shows, as an image (null when none).
QImage shownPreview(const QObject *dialog);

// The bitmap currently in the preview file.
QImage previewFileBitmap();

// A fresh path for a reference bitmap film.
QString scratchBitmapPath();

// The item's bitmap film, written to a scratch file and loaded back.
template <class Item> QImage filmBitmapOf(Item &item)
{
    const QString path = scratchBitmapPath();
    item.writeFilmFile(path);
    return QImage(path);
}

} // namespace FilmDialogTesting
