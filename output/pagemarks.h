#pragma once

#include "stock/labelstock.h"

#include <QPointF>
#include <QRectF>
#include <QString>

class QPainter;

// Marks printed beside the labels: outlines, for a test print on plain paper
// held against the stock, and crop marks, for cutting a sheet by hand; and
// the calibration page that measures a printer. Everything is drawn in the
// painter's current coordinates, pixels of a device with `pixelsPerPoint`
// pixels per point, in black hairlines of 0.2 mm.
namespace PageMarks
{

constexpr qreal cropMarkLength = 4; // mm
constexpr qreal cropMarkGap = 1;    // mm between the label's corner and its marks

// The outline of a label of the stock's shape filling `label`; the corner
// radius is the stock's, in millimetres.
void drawOutline(QPainter &painter, const QRectF &label, const LabelStock &stock,
                 qreal pixelsPerPoint);

// Short lines continuing the label's edges beyond its four corners.
void drawCropMarks(QPainter &painter, const QRectF &label, qreal pixelsPerPoint);

// A ruler from `start` along the x axis (or down the y axis) counting
// millimetres: a tick every millimetre, longer ones every 5 and 10, the tens
// numbered with their distance from `origin` along that axis.
void drawMillimetreRuler(QPainter &painter, const QPointF &start, qreal lengthMm,
                         Qt::Orientation orientation, qreal originMm, qreal pixelsPerPoint);

// The calibration page of `stock`: every label's outline and crop marks, a
// millimetre ruler across the middle of the page each way counting from the
// paper's left and top edges, a cross at the first label's centre and
// `caption` (the printer and its calibration) near the top left.
void paintCalibrationPage(QPainter &painter, const LabelStock &stock, const QString &caption,
                          qreal pixelsPerPoint);

// The outline page of `stock`: every place outlined in the stock's shape
// and numbered in the order places are filled (from 1), and `caption` (the
// stock) near the top left, where a sheet's margin usually is. Held
// against the stock in front of a light, it shows where labels will land.
void paintOutlinePage(QPainter &painter, const LabelStock &stock, const QString &caption,
                      qreal pixelsPerPoint);

} // namespace PageMarks
