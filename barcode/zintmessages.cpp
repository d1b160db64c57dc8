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
        return tr("没有要编码的内容");
    if (among(wrongLengthNumbers, value))
        return tr("内容的长度不符合此条码的要求");
    if (value >= firstGs1Number && value <= lastGs1Number)
        return tr("GS1 内容有误：应用标识符（AI）或其数据不正确");
    return QString();
}

QString byCode(int code)
{
    switch (code) {
    case ZINT_WARN_INVALID_OPTION:
        return tr("有一个选项不适用于此条码，已改用其他设置");
    case ZINT_WARN_USES_ECI:
        return tr("内容已自动加上 ECI 字符集标记");
    case ZINT_WARN_NONCOMPLIANT:
        return tr("条码不完全符合其标准，有的扫描器可能读不出");
    case ZINT_ERROR_TOO_LONG:
        return tr("内容太长，此条码容纳不下");
    case ZINT_ERROR_INVALID_DATA:
        return tr("内容中有此条码无法编码的字符或数据");
    case ZINT_ERROR_INVALID_CHECK:
        return tr("校验位不正确");
    case ZINT_ERROR_INVALID_OPTION:
        return tr("所选的选项不适用于此条码");
    case ZINT_ERROR_ENCODING_PROBLEM:
        return tr("条码库内部出错，未能生成条码");
    case ZINT_ERROR_FILE_ACCESS:
        return tr("无法打开输出文件");
    case ZINT_ERROR_MEMORY:
        return tr("内存不足，未能生成条码");
    case ZINT_ERROR_FILE_WRITE:
        return tr("输出文件未能写完");
    case ZINT_ERROR_USES_ECI:
        return tr("内容需要 ECI 字符集标记，但不允许使用");
    case ZINT_ERROR_NONCOMPLIANT:
        return tr("条码将不符合其标准");
    default:
        return code >= ZINT_ERROR ? tr("未能生成条码") : tr("条码库给出了警告");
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
