#pragma once

#include "barcode/barcodesettingspush.h"
#include "barcode/film/filmformat.h"
#include "barcode/symbolsize.h"
#include "items/rectlikeitem.h"

#include <memory>
#include <optional>

struct MergeRecord;
namespace Zint
{
class QZint;
}

// What the three barcode item kinds share: a rectangle-like item whose
// picture is its barcode settings encoded by a renderer, printed at its
// magnification and centred in the rectangle, which follows the symbol's
// size (barcodeitemsize.cpp); with fitToBox the symbol is fitted into the
// rectangle instead. The item keeps its renderer: a paint re-encodes only
// when a setting or the content changed since the last one. The kinds differ in their
// defaults, their design-file element and the settings they push (see
// pushBarcodeSettings). No meta-object of its own: each kind declares its
// properties itself, so the property panel shows them under the kind.
class BarcodeItem : public RectLikeItem
{
public:
    BarcodeItem(const QRect &rect, bool rounded, QGraphicsItem *parent = nullptr);
    ~BarcodeItem() override;

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
               QWidget *widget = nullptr) override;
    QGraphicsItem *cloneItem() const override;
    bool readXml(QXmlStreamReader *xml) override;
    bool writeXml(QXmlStreamWriter *xml) override;

    // Writes the barcode as a film file; the writer follows the extension of
    // path. Returns the renderer's result; on failure `error` (when given)
    // gets the library's message.
    bool writeFilmFile(const QString &path, QString *error = nullptr);
    // ... with the content merged with `record` (as typed when null) instead
    // of the record the canvas shows, for runs over records.
    bool writeFilmFile(const MergeRecord *record, const QString &path, QString *error = nullptr);
    // The bitmap film of a preview: as writeFilmFile(), but at a smaller
    // magnification when the film would have more than `maxPixels`, so that
    // showing a symbol of any size takes a moment, not seconds.
    bool writePreviewFilm(const QString &path, qint64 maxPixels, QString *error = nullptr);
    // The film of `format` for `record` in memory (Zint::filmInMemory
    // formats), for runs that write many films themselves.
    bool filmBytes(const MergeRecord *record, Zint::FilmFormat format, QByteArray *bytes,
                   QString *error) const;
    // Equal for two moments at which writeFilmFile() writes the same film.
    QByteArray filmKey() const;

    virtual BarcodeItemKind barcodeKind() const = 0;

    // The resolution of the output device the bars of EPS and PDF films snap
    // to, 0 for none. A choice of the film export, not of the design.
    int filmDeviceDpi() const { return m_filmDeviceDpi; }
    void setFilmDeviceDpi(int dpi) { m_filmDeviceDpi = dpi; }
    // Sizing by magnification (barcodeitemsize.cpp). Dragging the width
    // sets the magnification in whole percent, dragging the height the bar
    // height (the magnification for symbols of fixed aspect); the box then
    // takes the symbol's size.
    void scaleBy(int handle, double sx, double sy, const QPointF &anchor) override;
    void commitGeometry() override;
    // The symbol's size in scene units for the content the canvas shows;
    // empty when it cannot be encoded.
    QSizeF symbolSize() const;
    // The symbol as it prints with its content merged with `record` (as
    // typed when null): none when it cannot be encoded.
    struct PrintedSymbol {
        double moduleUnits = 0; // one module in scene units, as painted
        QRectF bars;            // its bars and modules in item coordinates
        QRectF painted;         // all it paints: the library's quiet zones, text
        double barModules = 0;  // the library's bar height, in modules
        bool boxed = false;     // inside a box border, which holds its quiet zones
    };
    std::optional<PrintedSymbol> printedSymbol(const MergeRecord *record) const;
    // Gives the box the symbol's size about its centre (not in fit-to-box
    // mode). Call after a setting or the content changed; painting the
    // canvas does it too, a moment later.
    void followSymbol();

    // Accessors behind the kinds' Qt properties; writes show at the next
    // repaint.
    QFont getFont() const { return font; }
    void setFont(const QFont &f) { font = f; }
    QString getValue() const { return value; }
    void setValue(const QString &v) { value = v; }
    // The content as encoded: `value` merged with the record the label's
    // canvas shows, or as typed when it shows none.
    QString effectiveValue() const;
    QString effectiveValue(const MergeRecord *record) const;
    // The settings as encoded: content and composite linear part merged
    // with the scene's record. What verification reads back.
    BarcodeSettings mergedSettings() const;
    // ... merged with `record` (as typed when null), for runs over records.
    BarcodeSettings mergedSettings(const MergeRecord *record) const;
    // The library's message when the effective value cannot be encoded in
    // this item's symbology and settings; empty when it can.
    QString encodeError() const;
    QString encodeError(const MergeRecord *record) const;
    int getBarcodeType() const { return barcode_type; }
    void setBarcodeType(int type) { barcode_type = type; }
    QColor tbrushColor() const { return Tbrush.color(); }
    void setTbrushColor(const QColor &c) { Tbrush.setColor(c); }
    QColor kbrushColor() const { return Kbrush.color(); }
    void setKbrushColor(const QColor &c) { Kbrush.setColor(c); }

protected:
    // Pushes this item's settings and its content merged with `record` into
    // a renderer.
    void pushSettings(Zint::QZint &renderer, BarcodeOutput output, const MergeRecord *record) const;
    // A new, empty item of the same kind, for cloning.
    virtual BarcodeItem *createSameKind(const QRect &rect, bool rounded) const = 0;
    // Design-file element name and the shapeKind an item read from it gets.
    virtual QString elementName() const = 0;
    virtual int contentKind() const = 0;

private:
    Zint::QZint &paintRenderer() const;
    // Where the symbol is painted inside the box, once encoded.
    QRectF symbolTarget(const Zint::QZint &renderer) const;
    void paintUnencodable(QPainter *painter, const Zint::QZint &renderer) const;
    void followSymbolLater();

    mutable std::unique_ptr<Zint::QZint> m_paintRenderer;
    // The symbol as a drag of the size handles started (valid after the
    // first scaleBy following a commit).
    bool m_dragMeasured = false;
    double m_dragStartWidth = 0;
    SymbolSize::Heights m_dragStartHeights;
    bool m_followQueued = false;
    int m_filmDeviceDpi = 0;
};
