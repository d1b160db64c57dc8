#include "barcode/zintmessages.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <zint.h>

#include <algorithm>
#include <array>

namespace ZintMessages
{
namespace
{

const char *const context = "ZintMessages";

QString tr(const char *text)
{
    return QCoreApplication::translate(context, text);
}

// Messages whose result code says too little: the library gives "too long"
// (ZINT_ERROR_TOO_LONG) for content of the wrong length, short ones too.
constexpr std::array<int, 19> wrongLengthNumbers = {
    278, 286, 287, 288, 289, 290, 291, 292, 313, 315, 325, 336, 401, 449, 452, 453, 479, 780, 790};
constexpr std::array<int, 2> noDataNumbers = {205, 778};
// The GS1 parser's numbers: brackets, application identifiers, their data.
constexpr int firstGs1Number = 252;
constexpr int lastGs1Number = 261;

template <size_t N> bool among(const std::array<int, N> &numbers, int value)
{
    return std::find(numbers.begin(), numbers.end(), value) != numbers.end();
}

QString byNumber(int value)
{
    if (among(noDataNumbers, value))
        return tr("There is no content to encode");
    if (among(wrongLengthNumbers, value))
        return tr("The content's length does not suit this barcode");
    if (value >= firstGs1Number && value <= lastGs1Number)
        return tr(
            "The GS1 content is wrong: an application identifier (AI) or its data is not valid");
    return QString();
}

QString byCode(int code)
{
    switch (code) {
    case ZINT_WARN_INVALID_OPTION:
        return tr("An option does not apply to this barcode and was replaced");
    case ZINT_WARN_USES_ECI:
        return tr("An ECI character-set marker was added to the content");
    case ZINT_WARN_NONCOMPLIANT:
        return tr(
            "The barcode does not fully comply with its standard; some scanners may not read it");
    case ZINT_ERROR_TOO_LONG:
        return tr("The content is too long for this barcode");
    case ZINT_ERROR_INVALID_DATA:
        return tr("The content has characters or data this barcode cannot encode");
    case ZINT_ERROR_INVALID_CHECK:
        return tr("The check digit is wrong");
    case ZINT_ERROR_INVALID_OPTION:
        return tr("An option chosen does not suit this barcode");
    case ZINT_ERROR_ENCODING_PROBLEM:
        return tr("The barcode library failed internally and made no barcode");
    case ZINT_ERROR_FILE_ACCESS:
        return tr("The output file cannot be opened");
    case ZINT_ERROR_MEMORY:
        return tr("Not enough memory to make the barcode");
    case ZINT_ERROR_FILE_WRITE:
        return tr("The output file could not be written completely");
    case ZINT_ERROR_USES_ECI:
        return tr("The content needs an ECI character-set marker, which is not allowed here");
    case ZINT_ERROR_NONCOMPLIANT:
        return tr("The barcode would not comply with its standard");
    default:
        return code >= ZINT_ERROR ? tr("No barcode could be made")
                                  : tr("The barcode library gave a warning");
    }
}

} // namespace

int number(const QString &libraryText)
{
    static const QRegularExpression tagged(QStringLiteral("^(?:Error|Warning) (\\d{3}):"));
    const QRegularExpressionMatch match = tagged.match(libraryText);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

QString sentence(int code, const QString &libraryText)
{
    const int value = number(libraryText);
    if (value < 0)
        return QString();
    const QString specific = byNumber(value);
    return specific.isEmpty() ? byCode(code) : specific;
}

QString forUser(int code, const QString &libraryText)
{
    const QString ours = sentence(code, libraryText);
    if (ours.isEmpty())
        return libraryText;
    return ours + QLatin1Char('\n') + libraryText;
}

} // namespace ZintMessages
