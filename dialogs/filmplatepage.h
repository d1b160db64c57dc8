#pragma once

#include <QWidget>

#include <functional>

class BarcodeItem;
class QCheckBox;
class QLineEdit;
class QSpinBox;

// The film dialogs' page of what platemaking asks of a film: the ink of the
// bars (a spot ink's name and the CMYK it looks like on screen; no name is
// the process colour), the output device's resolution the bars of EPS
// and PDF films snap to, and the light-margin marks of EAN/UPC. Edits the item in place and calls
// `changed` after each edit.
class FilmPlatePage : public QWidget
{
    Q_OBJECT

public:
    FilmPlatePage(BarcodeItem *item, std::function<void()> changed, QWidget *parent = nullptr);

private:
    void storeInk();

    BarcodeItem *m_item;
    std::function<void()> m_changed;
    QLineEdit *m_inkName;
    QSpinBox *m_cmyk[4];
    QSpinBox *m_deviceDpi;
    QCheckBox *m_marginMarks;
};
