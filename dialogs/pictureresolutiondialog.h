#pragma once

#include <QDialog>
#include <QSizeF>

class QComboBox;
class QLabel;

// Asks for the resolution of an exported picture of a label: 72, 150, 300
// or 600 dots per inch, one scene unit being one point, each entry showing
// the picture's size in pixels. Resolutions whose picture would be too
// large are offered disabled, with the reason as their tooltip.
class PictureResolutionDialog : public QDialog
{
    Q_OBJECT
public:
    // Preselects `preferredDpi` when it is offered and allowed, else the
    // highest allowed resolution not above it.
    PictureResolutionDialog(const QSizeF &labelSize, int preferredDpi, QWidget *parent = nullptr);

    // The chosen resolution in dots per inch; 0 when none is allowed.
    int resolution() const;

private:
    void fillResolutions(int preferredDpi);
    void showChoice();

    QSizeF m_labelSize;
    QComboBox *m_resolutions = nullptr;
    QLabel *m_note = nullptr;
};
