#pragma once

#include <QMetaType>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

// The stock a label is printed on: a roll of single labels or a sheet of
// several. Every length is in millimetres; `unit` is only how the user likes
// to see them.
struct LabelStock {
    enum Kind { Roll, Sheet };
    enum Shape { Rect, RoundRect, Ellipse };
    enum Unit { Millimetre, Inch };

    QString name;
    // What a built-in stock is for ("address", "thermal"), from which its
    // name is composed in the interface's language; empty for the user's
    // own stocks, which keep the name they were given.
    QString use;
    Kind kind = Roll;
    double labelWidth = 0;
    double labelHeight = 0;
    double cornerRadius = 0;
    Shape shape = Rect;
    Unit unit = Millimetre;
    // Sheets only: the paper, the grid of labels and where the first one
    // starts. A roll's page is the label itself: gap-sensing printers find
    // the label's start on their own and feed the gap, so the gap is a
    // setting of the media (see Cups::mediaOptions), not part of the page.
    double pageWidth = 0;
    double pageHeight = 0;
    int columns = 1;
    int rows = 1;
    double left = 0;
    double top = 0;
    double hpitch = 0;
    double vpitch = 0;
    // Rolls only: the backing between two labels, fed after each label.
    double gap = 0;

    static constexpr double pointsPerMillimetre = 72.0 / 25.4;
    // Sheets larger than this many labels are refused as nonsense.
    static constexpr int maxLabelsPerPage = 1000;
    static constexpr double maxLength = 2000; // mm, about a two-metre banner

    static LabelStock roll(const QString &name, double width, double height, double gap = 0);

    int labelsPerPage() const { return kind == Sheet ? columns * rows : 1; }
    QSizeF pageSize() const;  // mm; a roll's is its label's
    QSizeF labelSize() const; // mm
    // A roll's label plus the gap after it: the length fed per label (mm).
    double rollPitch() const { return labelHeight + gap; }
    QSizeF labelSizeInPoints() const { return labelSize() * pointsPerMillimetre; }
    // The label at `position` (0-based, left to right, then top to bottom)
    // in mm from the page's top-left corner.
    QRectF labelRect(int position) const;
    // Whether the numbers make a stock at all; otherwise why not.
    bool isValid(QString *why = nullptr) const;
    // Whether every label lies on the page (a hundredth of a millimetre of
    // slack for published sizes that are rounded).
    bool labelsFitPage() const;

    // The attributes of the design file's "stock" element, in their order.
    std::vector<std::pair<QString, QString>> attributes() const;
    // Reads what attributes() writes; `value(name)` gives an attribute's
    // text, a null string when it is missing. Nothing when the kind is
    // unknown or the stock not valid.
    static std::optional<LabelStock>
    fromAttributes(const std::function<QString(const QString &)> &value, QString *why = nullptr);

    // "70x37mm", "4x6in", "60 x 40" (mm): a roll of that label; nothing when
    // the text is not such a size.
    static std::optional<LabelStock> fromSizeText(const QString &text);

    // A short description for lists: "A4 · 3 × 8 · 70 × 37 mm".
    QString description() const;

    bool operator==(const LabelStock &other) const;
    bool operator!=(const LabelStock &other) const { return !(*this == other); }
};

Q_DECLARE_METATYPE(LabelStock)
