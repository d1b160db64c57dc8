#pragma once

#include <QBrush>
#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QGraphicsScene>
#include <QImage>
#include <QLabel>
#include <QObject>
#include <QPushButton>
#include <QRect>
#include <QSpinBox>
#include <QString>
#include <QStringList>

// Helpers for the film dialog tests: the modal seams answered without
// blocking, the dialogs' controls by object name, the item under test, and
// the pictures the dialogs show and write.
namespace FilmDialogTesting
{

template <class T> T *child(QObject *dialog, const char *name)
{
    return dialog->findChild<T *>(QString::fromLatin1(name));
}
inline QComboBox *combo(QObject *dialog, const char *name)
{
    return child<QComboBox>(dialog, name);
}
inline QSpinBox *spin(QObject *dialog, const char *name)
{
    return child<QSpinBox>(dialog, name);
}
inline QCheckBox *check(QObject *dialog, const char *name)
{
    return child<QCheckBox>(dialog, name);
}
inline QPushButton *button(QObject *dialog, const char *name)
{
    return child<QPushButton>(dialog, name);
}

// A barcode item of `shapeKind` added to `scene`, which owns it. Its bars are
// black: new items take a random bar colour.
template <class Item> Item *addBarcodeItem(QGraphicsScene &scene, const QRect &rect, int shapeKind)
{
    auto *item = new Item(rect, true);
    item->shapeKind = shapeKind;
    item->Tbrush = QBrush(Qt::black);
    scene.addItem(item);
    return item;
}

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
