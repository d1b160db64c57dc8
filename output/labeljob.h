#pragma once

#include <QSizeF>

#include <functional>

class LabelRenderer;
class PageLayout;
class QPagedPaintDevice;
class QPainter;

// A run of labels painted onto the pages of a paged device (a PDF writer or
// a printer): `labelCount` labels, placed by `layout`, each painted by
// `renderer`. Before label i (0-based) is painted, `prepareLabel(i)` is
// called when set; a run over data records sets the record and copy there.
struct LabelJob {
    const LabelRenderer *renderer = nullptr;
    const PageLayout *layout = nullptr;
    int labelCount = 1;
    std::function<void(int label)> prepareLabel;
};

// Paints `job` with `painter`, already begun on `device`, whose coordinates
// start at the top-left corner of the page and count pixels at
// `dotsPerInch`; `pageSize` is the page in points. Starts a new page on the
// device whenever the layout's page is full. Returns false when the device
// cannot start a new page or the job lacks its renderer or layout.
bool paintLabelJob(QPainter &painter, QPagedPaintDevice &device, const QSizeF &pageSize,
                   qreal dotsPerInch, const LabelJob &job);
