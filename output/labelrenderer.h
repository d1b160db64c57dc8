#pragma once

#include "items/rendercontext.h"

#include <QRectF>
#include <QSizeF>

class QGraphicsScene;
class QPainter;

// Every output of a label — printing, the print preview, PDF files,
// pictures and the command line's export — paints through this renderer,
// so all of them show the same label.
//
// A label is its scene's scene rectangle, one scene unit being one point
// (1/72 inch). The renderer paints that rectangle at its true size onto any
// painter whose device has a known resolution: a label 72 units wide covers
// 300 device pixels of a 300 dpi device. The canvas's editing aids (grid,
// stretch-origin crosses, selection frames, handles, marker) are left out
// unless the options ask for them, for a proof print; the scene itself —
// its selection, its items — is not touched.
//
// Text sizes: the painter resolves a font's point size against its device's
// logical resolution, before any scaling. The canvas does so at the screen's
// logical resolution, so a device painted through the renderer must have
// that logical resolution too — canvasDotsPerInch() — for its text to keep
// the size it has next to the other items on the canvas. Pass that figure
// as `dotsPerInch`; the renderer scales from it to the label's true size.
// (Vector devices — PDF writers, printers — take it as their resolution;
// pictures are painted at it and then marked with their own resolution.)
//
// Typical use, one label per page (see pagelayout.h for placing it):
//
//     LabelRenderer renderer(scene);
//     pdfWriter.setResolution(LabelRenderer::canvasDotsPerInch());
//     QPainter painter(&pdfWriter);
//     renderer.paint(&painter, pdfWriter.resolution(), topLeftInDevicePixels);
//
// What is painted besides the items' contents — the record contents are
// merged with, editing aids, the device's dot grid — is the render context
// handed to paint(); without one, outputContext().
class LabelRenderer
{
public:
    struct Options {
        // Grid, crosses, selection frames, handles and marker, as the canvas
        // shows them.
        bool editingAids = false;
    };

    static constexpr qreal pointsPerInch = 72.0;

    // The logical resolution the canvas resolves fonts at (see above).
    static int canvasDotsPerInch();

    explicit LabelRenderer(QGraphicsScene *scene);
    LabelRenderer(QGraphicsScene *scene, Options options);

    const Options &options() const { return m_options; }

    // The label in scene units (points).
    QRectF labelRect() const;
    QSizeF labelSize() const { return labelRect().size(); }

    // The label's size in pixels of a device with `dotsPerInch`.
    QSizeF deviceSize(qreal dotsPerInch) const;

    // Paints the label at true size with its top-left corner at `topLeft`,
    // in the painter's current coordinates, which are taken to be pixels of
    // a device with `dotsPerInch`. Nothing is painted outside the label's
    // rectangle. The painter's state is restored afterwards. Does nothing
    // for an empty label or a resolution that is not positive.
    void paint(QPainter *painter, qreal dotsPerInch, const RenderContext &context,
               const QPointF &topLeft = QPointF()) const;
    void paint(QPainter *painter, qreal dotsPerInch, const QPointF &topLeft = QPointF()) const;

    // The context of an output of this label: editing aids as the options
    // say, contents merged with the record the canvas shows (a single print
    // or export shows what the user sees), no dot grid.
    RenderContext outputContext() const;

private:
    QGraphicsScene *m_scene;
    Options m_options;
};
