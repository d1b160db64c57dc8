#pragma once

#include "barcode/dotgrid.h"
#include "items/rendercontext.h"
#include "output/printcalibration.h"
#include "stock/labelstock.h"

#include <QSizeF>

#include <functional>
#include <optional>
#include <vector>

class LabelRenderer;
class PageLayout;
class QPagedPaintDevice;
class QPainter;

// Barcodes snapped to the dots of the device a job ends up on (see
// barcode/dotgrid.h): a printer's resolution, or the one given for a file.
struct DotAlignment {
    // The setting that turns snapping to a printer's dots on (on unless set).
    static constexpr const char *settingsKey = "print/alignBarcodesToDots";

    qreal dotsPerInch = 0; // 0: the dots are not known and nothing is snapped
    // Each barcode snapped is appended here when set, for warnings.
    std::vector<DotGrid::Snap> *snaps = nullptr;

    bool enabled() const { return dotsPerInch > 0; }
    // The grid for a painter whose device has `deviceDotsPerInch`; none
    // when the dots are not known.
    std::optional<DotGrid::Device> gridFor(qreal deviceDotsPerInch) const;
};

// What a page carries besides its labels, and how it is corrected for the
// printer it goes to.
struct PageOptions {
    bool outlines = false;  // each label's outline, for a test print on plain paper
    bool cropMarks = false; // marks at each label's corners, for cutting by hand
    bool mirrored = false;  // each label mirrored left to right in its place
    // The outline's shape: the stock's, a plain rectangle without stock.
    LabelStock::Shape shape = LabelStock::Rect;
    double cornerRadius = 0; // mm
    PrinterCalibration calibration;
    DotAlignment dots;
};

// A run of labels painted onto the pages of a paged device (a PDF writer or
// a printer): `labelCount` labels, placed by `layout`, each painted by
// `renderer`. Before label i (0-based) is painted, `prepareLabel(i)` is
// called when set. The labels are painted in `context` (record, aids), the
// renderer's output context when unset; the page's dot grid is added to it.
struct LabelJob {
    const LabelRenderer *renderer = nullptr;
    const PageLayout *layout = nullptr;
    int labelCount = 1;
    std::function<void(int label)> prepareLabel;
    PageOptions page;
    std::optional<RenderContext> context;
};

// Paints `job` with `painter`, already begun on `device`, whose coordinates
// start at the top-left corner of the page and count pixels at
// `dotsPerInch`; `pageSize` is the page in points. Starts a new page on the
// device whenever the layout's page is full. Returns false when the device
// cannot start a new page or the job lacks its renderer or layout.
bool paintLabelJob(QPainter &painter, QPagedPaintDevice &device, const QSizeF &pageSize,
                   qreal dotsPerInch, const LabelJob &job);
