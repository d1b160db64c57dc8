#pragma once

#include "barcode/dotgrid.h"
#include "barcode/film/filmformat.h"
#include "barcode/film/filmoptions.h"
#include "barcode/vectorplot.h"
#include "barcode/zintrecord.h"

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QObject>
#include <QPainter>
#include <QRect>
#include <QRectF>
#include <QString>
#include <QVector>

struct zint_symbol;

namespace Zint
{

// Encodes one barcode with libzint and either paints the library's vector
// description into a rectangle of a QPainter (with our bar-width reduction and
// our own text font) or writes a film file. A renderer may be kept and set up
// again before every paint: render() encodes only when a setting that reaches
// the library or the content changed since its last encoding, and places the
// human-readable text only when the encoding or the font changed.
// saveToFile() always encodes afresh.
class QZint : public QObject
{
    Q_OBJECT

public:
    explicit QZint(QObject *parent = nullptr);
    ~QZint() override;

    QZint(const QZint &) = delete;
    QZint &operator=(const QZint &) = delete;

    void setSymbol(int symbol);
    void setText(const QString &text);
    // The linear part of a composite symbol (types 130-139), the library's
    // primary message; ignored by other symbologies.
    void setPrimary(const QString &primary);
    void setInputMode(int mode);
    void setOption2(int option);
    void setScale(float scale);
    float scale() const { return m_scale; }
    void setBwr(float bwr);
    void setDotSize(float dotSize);
    void setDotty(bool dotty);
    void setFgColor(const QColor &color);
    void setBgColor(const QColor &color);
    void setFont(const QFont &font);
    void setCMYK(bool cmyk);
    void setBorderType(int index);    // 1 bind, 2 box, anything else none
    void setBorderWidth(int modules); // 0..16, anything else means 0
    void setWhitespace(int modules);
    void setVWhitespace(int modules);
    void setFontSetting(int index); // 1 bold, 2 small, 3 small bold, else plain
    void setShowText(bool show);
    void setQuietZones(bool on);
    void setNoQuietZones(bool on);
    void setCompliantHeight(bool on);
    void setGS1Parens(bool on);
    void setGS1NoCheck(bool on);
    // Films only: the ink of the bars (EPS and PDF), the resolution of the
    // output device the bars snap to (EPS and PDF, 0 for none).
    void setInk(const FilmInk &ink) { m_ink = ink; }
    void setDeviceDpi(int dpi) { m_deviceDpi = dpi; }
    // The light-margin marks of EAN/UPC symbols, on films and when painting.
    void setMarginMarks(bool on) { m_marginMarks = on; }
    // Bar height in modules; 0 leaves it to the library.
    void setBarHeight(float modules);
    // EAN/UPC and ITF-14 content shorter than the symbology takes is
    // refused unless this is on (retailcontent.h).
    void setPadZeros(bool on) { m_padZeros = on; }

    // Encodes unless the last encoding had the same settings and content,
    // then paints the symbol fitted and centred into `target`. On an encoding
    // failure the library's error text is painted instead. With the dots
    // of the output device, the modules are snapped to them (dotgrid.h).
    void render(QPainter &painter, const QRectF &target, const DotGrid::Device *dots = nullptr);
    // Encodes as for painting without painting; the vector description is
    // then in symbolRecord(). False on an encoding failure.
    bool encode() { return encodeForPainting(); }
    // Whether the content can be encoded with these settings, without the
    // vector description painting needs (a tenth of the time for a large
    // matrix symbol); the error as after encode(). Keeps no record, and
    // answers from the painting encoding when it has the same settings.
    bool check();
    // Painting copies the symbol's pixels (with the whole symbol kept, see
    // setKeepPlot) or its human-readable text's pixels from the last paint
    // where that gives the very pixels drawing would (on unless told);
    // off, everything is drawn at every paint.
    void setCopyTexts(bool on) { m_copyTexts = on; }
    // Whether the merged rectangles of a paint are kept for the next one
    // (on unless told): the canvas repaints often, an output run paints
    // each item once and need not hold thousands of symbols' rectangles.
    void setKeepPlot(bool on) { m_keepPlot = on; }
    // Encodes and writes a film file; the writer is chosen by the extension.
    bool saveToFile(const QString &path);
    // Encodes and makes the film in memory, for the formats filmInMemory()
    // takes; errors as saveToFile().
    bool filmBytes(FilmFormat format, QByteArray *bytes);
    // Equal for two settings and contents from which saveToFile() writes
    // the same film.
    QByteArray filmKey() const;

    // Size of the symbol of the last encoding, in vector units (0 after a
    // failure or before any encoding).
    float vectorWidth() const { return m_vectorWidth; }
    float vectorHeight() const { return m_vectorHeight; }

    // The content set.
    QString text() const { return m_text; }

    // Results of the last encoding.
    int lastErrorCode() const { return m_errorCode; }
    QString lastError() const { return m_lastError; }
    // lastError() as users read it: our own sentence, the library's text below.
    QString userError() const;
    bool hasErrors() const { return m_errorCode >= 5; }
    int symbolWidth() const { return m_moduleWidth; } // in modules
    int symbolRows() const { return m_rows; }
    int borderBits() const { return m_borderBits; } // BARCODE_BIND / BARCODE_BOX
    int encodedBorderWidth() const { return m_encodedBorderWidth; }
    float encodedHeight() const { return m_encodedHeight; }
    int encodedWhitespace() const { return m_encodedWhitespace; }
    int encodedVWhitespace() const { return m_encodedVWhitespace; }

    // The library's symbol record of the last encoding (null before any).
    const zint_symbol *symbolRecord() const { return m_symbol; }

signals:
    void encoded();
    void errored();

private:
    void prepareSymbol();
    void applySettings(zint_symbol *symbol) const;
    void applyPaintingSettings(zint_symbol *symbol) const;
    QByteArray paintingKey() const;
    template <typename Apply> QByteArray settingsKey(Apply apply) const;
    RecordSettings recordSettings() const;
    bool encodeForPainting();
    bool paintedResult();
    bool encodePrepared();
    void recordFailure();
    // Our own content check before the library's; false (with the error
    // recorded) when the content is refused.
    bool contentAccepted();
    // contentAccepted() for films: true (with the failure reported) when
    // the content is refused.
    bool filmRefused();
    void readBackResults();
    FilmOptions filmOptions() const;
    bool filmWritten(int code);

    void paintError(QPainter &painter, const QRectF &target) const;
    void paintSymbol(QPainter &painter, const QRectF &target, const DotGrid::Device *dots);
    void paintTexts(QPainter &painter);
    bool copyTexts(QPainter &painter);
    bool copySymbol(QPainter &painter, const QRectF &target);
    // What a symbol picture was drawn for (see zinttextcopy.cpp).
    struct SymbolCopyKey {
        quint64 encoding = 0;
        QRectF target;
        double scaleX = 0;
        double scaleY = 0;
        double fractionX = 0;
        double fractionY = 0;
        int dpiX = 0;
        int dpiY = 0;
        int format = 0;
        int hints = 0;
        QRgb bars = 0;
        QRgb spaces = 0;
        float reduction = 0;
        QFont font;
        QRect box;
        bool operator==(const SymbolCopyKey &other) const;
    };
    SymbolCopyKey symbolCopyKey(const QPainter &painter, const QTransform &toDevice,
                                const QImage &device, const QRectF &target, const QRect &box) const;
    void drawSymbolPicture(const QPainter &painter, const QTransform &toDevice,
                           const QRectF &target, const QRect &box);
    QRectF textArea(const QPainter &painter, const QFont &font);
    // What a text picture was drawn for (see zinttextcopy.cpp).
    struct TextCopyKey {
        quint64 layout = 0;
        int dpiX = 0;
        int dpiY = 0;
        double scaleX = 0;
        double scaleY = 0;
        double fractionX = 0;
        double fractionY = 0;
        int format = 0;
        int hints = 0;
        QRgb bars = 0;
        QRgb spaces = 0;
        float reduction = 0;
        QRect box;
        bool operator==(const TextCopyKey &other) const;
    };
    TextCopyKey textCopyKey(const QPainter &painter, const QTransform &toDevice,
                            const QImage &target, const QRect &box) const;
    bool looseUnderKept(const QImage &target, const QPoint &at) const;
    void drawTextPicture(const QPainter &painter, const QTransform &toDevice, const QImage &target,
                         const QRect &box);
    QFont textFont() const;
    void layOutTexts(const QPainter &painter, const QFont &font);

    // Settings.
    int m_symbology = 20;
    int m_inputMode = 1; // UNICODE_MODE
    QString m_text;
    QString m_primary;
    int m_option2 = 0;
    float m_scale = 1.0f;
    float m_bwr = 0.0f;
    bool m_dotty = false;
    float m_dotSize = 0.8f;
    QColor m_fgColor = Qt::black;
    QColor m_bgColor = Qt::white;
    QFont m_font;
    bool m_cmyk = false;
    int m_borderType = 0;
    int m_borderWidth = 0;
    int m_whitespace = 0;
    int m_vwhitespace = 0;
    int m_fontSetting = 0;
    bool m_showText = true;
    bool m_quietZones = false;
    bool m_noQuietZones = false;
    bool m_compliantHeight = false;
    bool m_gs1Parens = false;
    bool m_gs1NoCheck = false;
    FilmInk m_ink;
    int m_deviceDpi = 0;
    bool m_marginMarks = false;
    float m_barHeight = 0.0f;
    bool m_padZeros = false;

    zint_symbol *m_symbol = nullptr;
    int m_errorCode = 0;
    QString m_lastError;
    int m_moduleWidth = 0;
    int m_rows = 0;
    int m_borderBits = 0;
    int m_encodedBorderWidth = 0;
    float m_encodedHeight = 0.0f;
    int m_encodedWhitespace = 0;
    int m_encodedVWhitespace = 0;
    float m_vectorWidth = 0.0f;
    float m_vectorHeight = 0.0f;

    // The last encoding for painting: its key (empty when none or when the
    // record was since used for a film) and whether it succeeded.
    QByteArray m_paintedKey;
    bool m_paintedOk = false;
    int m_paintedCode = 0;
    QString m_paintedError;
    // The painting encoding's rectangles merged, made at its first paint.
    VectorPlot m_plot;
    bool m_plotMade = false;
    bool m_keepPlot = true;

    // The human-readable text laid out in m_textFont at a device resolution.
    struct PaintedText {
        QString text;
        QPointF baseline;
    };
    QVector<PaintedText> m_texts;
    QFont m_textFont;
    int m_textDpi = 0;
    quint64 m_textLayoutGeneration = 0; // counts layouts, for the text copy's key

    // The device pixels the text covers, as they were under it and with it
    // drawn on them, for the key they were drawn for; where they lie in the
    // text's box; the parts of the picture whose pixels under the text the
    // key does not decide (see zinttextcopy.cpp). The text's extent in vector units is null
    // until measured for the present layout.
    bool m_copyTexts = true;
    QImage m_textUnder;
    QImage m_textDrawn;
    QRect m_textCover;
    QVector<QRect> m_textLoose;
    TextCopyKey m_copiedTextKey;
    QRectF m_textArea;

    // The symbol's device pixels as the last picture drew them, for the key
    // it was drawn for; where in it the symbol painted (empty when its
    // pixels are not all opaque, which a copy cannot give).
    quint64 m_encodingGeneration = 0; // counts encodings, for the key
    QImage m_symbolPicture;
    QRect m_symbolPainted;
    SymbolCopyKey m_symbolCopyKey;
};

} // namespace Zint
