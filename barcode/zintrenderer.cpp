#include "barcode/zintrenderer.h"

#include "barcode/film/filmwriter.h"
#include "barcode/film/marginmarks.h"
#include "barcode/retailcontent.h"
#include "barcode/vectorplot.h"
#include "barcode/vectorscale.h"
#include "barcode/zintmessages.h"
#include "barcode/zintrecord.h"

#include <QPainter>
#include <zint.h>

#include <cstddef>
#include <cstring>
#include <utility>

namespace Zint
{

namespace
{

// Codes 1..4 are warnings; the symbol is still usable.
constexpr int kFirstErrorCode = ZINT_ERROR;

// The library's colour text: rrggbb, or rrggbbaa when not opaque.
QByteArray colourText(const QColor &colour)
{
    QString text = colour.name(QColor::HexRgb).mid(1);
    if (colour.alpha() != 255)
        text += QStringLiteral("%1").arg(colour.alpha(), 2, 16, QLatin1Char('0'));
    return text.toLatin1();
}

void copyText(char *destination, size_t capacity, const QByteArray &text)
{
    const size_t length = std::min(capacity - 1, size_t(text.size()));
    std::memcpy(destination, text.constData(), length);
    destination[length] = '\0';
}

} // namespace

QZint::QZint(QObject *parent) : QObject(parent)
{
}

QZint::~QZint()
{
    if (m_symbol)
        ZBarcode_Delete(m_symbol);
}

void QZint::setSymbol(int symbol)
{
    m_symbology = symbol;
}

void QZint::setText(const QString &text)
{
    m_text = text;
}

void QZint::setPrimary(const QString &primary)
{
    m_primary = primary;
}

void QZint::setInputMode(int mode)
{
    m_inputMode = mode;
}

void QZint::setOption2(int option)
{
    m_option2 = option;
}

void QZint::setScale(float scale)
{
    m_scale = scale;
}

void QZint::setBwr(float bwr)
{
    m_bwr = bwr;
}

void QZint::setDotSize(float dotSize)
{
    m_dotSize = dotSize;
}

void QZint::setDotty(bool dotty)
{
    m_dotty = dotty;
}

void QZint::setFgColor(const QColor &color)
{
    m_fgColor = color;
}

void QZint::setBgColor(const QColor &color)
{
    m_bgColor = color;
}

void QZint::setFont(const QFont &font)
{
    m_font = font;
}

void QZint::setCMYK(bool cmyk)
{
    m_cmyk = cmyk;
}

void QZint::setBorderType(int index)
{
    m_borderType = (index == 1 || index == 2) ? index : 0;
}

void QZint::setBorderWidth(int modules)
{
    m_borderWidth = (modules >= 0 && modules <= 16) ? modules : 0;
}

void QZint::setWhitespace(int modules)
{
    m_whitespace = modules;
}

void QZint::setVWhitespace(int modules)
{
    m_vwhitespace = modules;
}

void QZint::setFontSetting(int index)
{
    m_fontSetting = (index >= 1 && index <= 3) ? index : 0;
}

void QZint::setShowText(bool show)
{
    m_showText = show;
}

void QZint::setQuietZones(bool on)
{
    m_quietZones = on;
}

void QZint::setNoQuietZones(bool on)
{
    m_noQuietZones = on;
}

void QZint::setCompliantHeight(bool on)
{
    m_compliantHeight = on;
}

void QZint::setGS1Parens(bool on)
{
    m_gs1Parens = on;
}

void QZint::setGS1NoCheck(bool on)
{
    m_gs1NoCheck = on;
}

void QZint::setBarHeight(float modules)
{
    m_barHeight = modules >= 0.0f ? modules : 0.0f;
}

// A fresh record for every encoding: the library keeps state from the last
// encoding in the record, and a reused renderer must not see it.
void QZint::prepareSymbol()
{
    if (m_symbol)
        ZBarcode_Delete(m_symbol);
    m_paintedKey.clear();
    ++m_encodingGeneration;
    m_plot = VectorPlot();
    m_plotMade = false;
    m_texts.clear();
    m_lastError.clear();
    m_symbol = ZBarcode_Create();
    applySettings(m_symbol);
}

// Everything the library reads from the record besides the content.
RecordSettings QZint::recordSettings() const
{
    RecordSettings settings;
    settings.symbology = m_symbology;
    settings.inputMode = m_inputMode;
    settings.primary = m_primary;
    settings.option2 = m_option2;
    settings.scale = m_scale;
    settings.dotty = m_dotty;
    settings.dotSize = m_dotSize;
    settings.fgColour = colourText(m_fgColor);
    settings.bgColour = colourText(m_bgColor);
    settings.cmyk = m_cmyk;
    settings.borderType = m_borderType;
    settings.borderWidth = m_borderWidth;
    settings.whitespace = m_whitespace;
    settings.vwhitespace = m_vwhitespace;
    settings.fontSetting = m_fontSetting;
    settings.showText = m_showText;
    settings.quietZones = m_quietZones;
    settings.noQuietZones = m_noQuietZones;
    settings.compliantHeight = m_compliantHeight;
    settings.gs1Parens = m_gs1Parens;
    settings.gs1NoCheck = m_gs1NoCheck;
    settings.marginMarks = m_marginMarks;
    settings.barHeight = m_barHeight;
    return settings;
}

void QZint::applySettings(zint_symbol *symbol) const
{
    applyRecordSettings(symbol, recordSettings());
}

// Vector units are points: one module is 0.33 mm at scale 0.5.
void QZint::applyPaintingSettings(zint_symbol *symbol) const
{
    applySettings(symbol);
    symbol->scale = vectorScale(m_scale);
}

template <typename Apply> QByteArray QZint::settingsKey(Apply apply) const
{
    constexpr size_t inputSize = offsetof(zint_symbol, text);
    thread_local zint_symbol probe;
    std::memset(&probe, 0, inputSize);
    apply(&probe);
    QByteArray key(reinterpret_cast<const char *>(&probe), int(inputSize));
    key += m_text.toUtf8();
    key += '\0';
    key += m_padZeros ? '1' : '0';
    return key;
}

// The library's input fields of the record as painting would set them, and
// the content: two paints with equal keys encode the same symbol. Taken from
// a record rather than from our members, so that whatever setting reaches
// the library is part of it.
QByteArray QZint::paintingKey() const
{
    QByteArray key = settingsKey([this](zint_symbol *probe) { applyPaintingSettings(probe); });
    key += m_marginMarks ? 'm' : '-';
    return key;
}

// The film writers read the record, the content and the bar-width reduction.
QByteArray QZint::filmKey() const
{
    QByteArray key = settingsKey([this](zint_symbol *probe) { applySettings(probe); });
    key += QByteArray::number(m_bwr);
    key += '\0' + m_ink.name + '\0';
    for (const float channel : {m_ink.alternate.cyan, m_ink.alternate.magenta,
                                m_ink.alternate.yellow, m_ink.alternate.black})
        key += QByteArray::number(channel) + ',';
    key += QByteArray::number(m_deviceDpi) + (m_marginMarks ? "m" : "-");
    return key;
}

bool QZint::encodeForPainting()
{
    QByteArray key = paintingKey();
    if (!m_paintedKey.isEmpty() && key == m_paintedKey)
        return paintedResult();
    prepareSymbol();
    applyPaintingSettings(m_symbol);
    m_paintedOk = encodePrepared();
    m_paintedKey = std::move(key);
    m_paintedCode = m_errorCode;
    m_paintedError = m_lastError;
    return m_paintedOk;
}

// The kept painting encoding's result, its error as it was (a check of
// other content may have reported another since).
bool QZint::paintedResult()
{
    m_errorCode = m_paintedCode;
    m_lastError = m_paintedError;
    return m_paintedOk;
}

bool QZint::check()
{
    // The painting encoding at hand answers for the same settings.
    if (!m_paintedKey.isEmpty() && paintingKey() == m_paintedKey)
        return paintedResult();
    if (!contentAccepted())
        return false;
    zint_symbol *probe = ZBarcode_Create();
    applyPaintingSettings(probe);
    const QByteArray content = m_text.toUtf8();
    m_errorCode = ZBarcode_Encode(
        probe, reinterpret_cast<const unsigned char *>(content.constData()), content.size());
    m_lastError = QString::fromUtf8(probe->errtxt);
    ZBarcode_Delete(probe);
    return m_errorCode < kFirstErrorCode;
}

QString QZint::userError() const
{
    return ZintMessages::forUser(m_errorCode, m_lastError);
}

bool QZint::contentAccepted()
{
    // A composite's EAN/UPC digits are its linear part; the content is
    // the 2D part, which the library checks itself.
    const bool composite = m_symbology >= BARCODE_EANX_CC && m_symbology <= BARCODE_DBAR_EXPSTK_CC;
    const QString problem =
        RetailContent::problem(m_symbology, composite ? m_primary : m_text, m_padZeros);
    if (problem.isEmpty())
        return true;
    m_errorCode = ZINT_ERROR_INVALID_DATA;
    m_lastError = problem;
    return false;
}

bool QZint::encodePrepared()
{
    if (!contentAccepted()) {
        recordFailure();
        return false;
    }
    const QByteArray content = m_text.toUtf8();
    m_errorCode = encodeAndBufferVector(m_symbol, content);
    m_lastError = QString::fromUtf8(m_symbol->errtxt);
    if (m_errorCode >= kFirstErrorCode || !m_symbol->vector) {
        recordFailure();
        return false;
    }
    if (m_marginMarks)
        addMarginMarks(m_symbol);
    readBackResults();
    emit encoded();
    return true;
}

void QZint::recordFailure()
{
    m_moduleWidth = 0;
    m_rows = 0;
    m_vectorWidth = 0.0f;
    m_vectorHeight = 0.0f;
    emit errored();
}

void QZint::readBackResults()
{
    m_borderBits = m_symbol->output_options & (BARCODE_BIND | BARCODE_BOX);
    m_encodedHeight = m_symbol->height;
    m_encodedBorderWidth = m_symbol->border_width;
    m_encodedWhitespace = m_symbol->whitespace_width;
    m_encodedVWhitespace = m_symbol->whitespace_height;
    m_moduleWidth = m_symbol->width;
    m_rows = m_symbol->rows;
    m_vectorWidth = m_symbol->vector->width;
    m_vectorHeight = m_symbol->vector->height;
}

FilmOptions QZint::filmOptions() const
{
    FilmOptions options;
    options.bwr = m_bwr;
    options.ink = m_ink;
    options.deviceDpi = m_deviceDpi;
    options.marginMarks = m_marginMarks;
    return options;
}

bool QZint::filmWritten(int code)
{
    if (code < kFirstErrorCode)
        return true;
    m_errorCode = code;
    m_lastError = QString::fromUtf8(m_symbol->errtxt);
    m_moduleWidth = 0;
    m_rows = 0;
    emit errored();
    return false;
}

// Content our own check refuses never reaches a film writer.
bool QZint::filmRefused()
{
    if (contentAccepted())
        return false;
    copyText(m_symbol->errtxt, sizeof m_symbol->errtxt, m_lastError.toUtf8());
    m_moduleWidth = 0;
    m_rows = 0;
    emit errored();
    return true;
}

bool QZint::saveToFile(const QString &path)
{
    prepareSymbol();
    if (filmRefused())
        return false;
    copyText(m_symbol->outfile, sizeof m_symbol->outfile, path.toLatin1());
    // The film writer encodes the content itself and writes at exactly
    // `path`, whatever characters it holds; the Latin-1 name above is what
    // the library's own writers would see.
    return filmWritten(writeFilmFile(m_symbol, m_text.toUtf8(), filmOptions(), path));
}

bool QZint::filmBytes(FilmFormat format, QByteArray *bytes)
{
    prepareSymbol();
    if (filmRefused())
        return false;
    return filmWritten(writeFilmBytes(m_symbol, m_text.toUtf8(), filmOptions(), format, bytes));
}

} // namespace Zint
