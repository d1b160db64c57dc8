#pragma once

#include <QByteArray>
#include <QPageSize>
#include <QSizeF>
#include <QString>

// Exact page sizes in PDFs. The toolkit's PDF writer keeps a page in whole
// points (QPageSize rounds its size in points), so a 70 × 37 mm label came
// out on a 198 × 105 pt page, 69.85 × 37.04 mm. The painting itself is not
// rounded: the writer only flips its y axis at the rounded height. Each
// page's MediaBox is therefore rewritten after writing to the exact size,
// its top edge kept where the writer's painting starts, in the same number
// of bytes so that no offset of the file changes.
namespace PdfPageBox
{

// The exact size of `pageSize` in points, from the size it was defined with.
QSizeF exactPoints(const QPageSize &pageSize);

// Rewrites in `data` each MediaBox "[0 0 W H]" the writer wrote to a box
// of `exact` points whose top edge stays at H. Returns the number of boxes
// rewritten; -1 when one cannot be rewritten in its own length.
int correct(char *data, qint64 size, const QSizeF &exact);

// The same on the PDF at `path`, in place. False with the reason when the
// file cannot be changed or holds no page box.
bool correctFile(const QString &path, const QSizeF &exact, QString *error);

} // namespace PdfPageBox
