#pragma once

#include "barcode/dotgrid.h"
#include "data/mergerecord.h"
#include "data/mergesettings.h"
#include "file/picturecache.h"

#include <optional>
#include <vector>

class QGraphicsItem;
class QGraphicsScene;
class QPainter;

// How one paint of a label goes. The canvas paints with its own context
// (editing aids on, the record the record tool bar shows); every output —
// printing, PDF, pictures, merge runs — hands the label renderer one of its
// own, so that painting for a file never changes what the canvas shows.
struct RenderContext {
    // The record contents are merged with; none paints them as typed.
    const MergeRecord *record = nullptr;
    // Grid, stretch-origin crosses, selection frames, handles and marker.
    bool editingAids = true;
    // The output device's dots, for barcodes to snap their modules to; none
    // when they are not known (the canvas, a PDF without a resolution).
    std::optional<DotGrid::Device> dots;

    const DotGrid::Device *dotGrid() const { return dots ? &*dots : nullptr; }
};

// What a label scene knows of how it is painted, as its items see it: the
// merge settings its design stores, the record the canvas shows and the
// context of the output painting it at the moment.
//
// Items are painted by QGraphicsScene::render(), which passes nothing of
// ours to QGraphicsItem::paint(); an output therefore lends its context to
// the scene for exactly as long as it renders (OutputScope), tied to the
// painter it renders with, and an item asks with its painter. A repaint of
// the canvas in between, with another painter, still gets the canvas's.
class LabelContext
{
public:
    LabelContext();
    LabelContext(const LabelContext &) = delete;
    LabelContext &operator=(const LabelContext &) = delete;

    // The context `painter` paints this label in.
    const RenderContext &renderContext(const QPainter *painter) const;
    // True when `painter` paints the canvas, not an output.
    bool paintsCanvas(const QPainter *painter) const
    {
        return &renderContext(painter) == &m_canvas;
    }

    // The decoded pictures of the label's image items, shared by the canvas
    // and every output of the label.
    PictureCache &pictures() const { return m_pictures; }

    MergeSettings mergeSettings() const { return m_settings; }
    void setMergeSettings(const MergeSettings &settings) { m_settings = settings; }

    // The record the canvas shows, or null for contents as typed.
    const MergeRecord *recordShown() const;
    void showRecord(const MergeRecord &record);
    void showTypedContents();

    // Lends `context` to the scene while `painter` renders it.
    class OutputScope
    {
    public:
        OutputScope(LabelContext *label, const QPainter *painter, const RenderContext &context);
        ~OutputScope();
        OutputScope(const OutputScope &) = delete;
        OutputScope &operator=(const OutputScope &) = delete;

    private:
        LabelContext *m_label;
    };

protected:
    ~LabelContext();
    // The canvas must repaint: the record shown changed.
    virtual void canvasContextChanged() {}

private:
    struct Output {
        const QPainter *painter;
        const RenderContext *context;
    };
    MergeSettings m_settings;
    std::optional<MergeRecord> m_shown;
    RenderContext m_canvas;
    std::vector<Output> m_outputs;
    mutable PictureCache m_pictures;
};

// The label context of `scene`; null for a scene that is not a label's.
LabelContext *labelContextOf(QGraphicsScene *scene);
const LabelContext *labelContextOf(const QGraphicsScene *scene);

// The context `item` is painted in with `painter`: its label's, or the
// canvas's defaults (aids on, contents as typed) outside a label scene.
const RenderContext &renderContextFor(const QGraphicsItem *item, const QPainter *painter);

// True when `item` is painted with `painter` on the canvas (or outside any
// label), false while an output renders it.
bool paintsCanvas(const QGraphicsItem *item, const QPainter *painter);

// The record the canvas of `item`'s label shows, or null.
const MergeRecord *recordShownFor(const QGraphicsItem *item);

// `typed` merged with `record`; `typed` itself without a record.
QString mergedWith(const MergeRecord *record, const QString &typed);
