#include "verify/normalform.h"

namespace Verification
{
namespace
{

const QString kCode39Set = QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%");

QString withoutAsterisks(QString text)
{
    if (text.startsWith(QLatin1Char('*')) && text.endsWith(QLatin1Char('*')) && text.size() >= 2)
        text = text.mid(1, text.size() - 2);
    return text;
}

// The reader writes an add-on after a blank; the library after a plus sign.
QString addOnWithBlank(QString text)
{
    return text.replace(QLatin1Char('+'), QLatin1Char(' '));
}

// The library prints no text for the stacked variants: the GTIN is then the
// content, zero-padded to 13 digits, with its check digit.
QString dataBarGtin(const QString &humanReadable, const QString &content)
{
    if (humanReadable.startsWith(QLatin1String("(01)")))
        return humanReadable.mid(4);
    if (content.size() > 13)
        return content;
    const QString digits = content.rightJustified(13, QLatin1Char('0'));
    const QChar check = gs1CheckDigit(digits);
    return check.isNull() ? content : digits + check;
}

QString pzn(const QString &humanReadable)
{
    QString digits = humanReadable;
    digits.remove(QStringLiteral("PZN"));
    digits.remove(QLatin1Char(' '));
    return digits;
}

QString hibc(const QString &content)
{
    const QString data = content.toUpper();
    const QChar check = hibcCheckCharacter(data);
    return check.isNull() ? QStringLiteral("+") + data : QStringLiteral("+") + data + check;
}

} // namespace

QChar gs1CheckDigit(const QString &digits)
{
    int sum = 0;
    for (int i = 0; i < digits.size(); ++i) {
        const QChar c = digits.at(digits.size() - 1 - i);
        if (!c.isDigit() || c.unicode() > '9')
            return QChar();
        sum += (c.unicode() - '0') * (i % 2 == 0 ? 3 : 1);
    }
    return QChar('0' + (10 - sum % 10) % 10);
}

QChar hibcCheckCharacter(const QString &data)
{
    int sum = kCode39Set.indexOf(QLatin1Char('+'));
    for (const QChar c : data) {
        const int value = kCode39Set.indexOf(c);
        if (value < 0)
            return QChar();
        sum += value;
    }
    return kCode39Set.at(sum % 43);
}

QString code32Characters(const QString &nineDigits)
{
    static const QString digits32 = QStringLiteral("0123456789BCDFGHJKLMNPQRSTUVWXYZ");
    bool ok = false;
    qulonglong number = nineDigits.toULongLong(&ok);
    if (!ok)
        return QString();
    QString text(6, QLatin1Char('0'));
    for (int i = 5; i >= 0; --i) {
        text[i] = digits32.at(int(number % 32));
        number /= 32;
    }
    return text;
}

QString expectedReading(NormalForm form, const EncodedText &text)
{
    switch (form) {
    case NormalForm::Content:
        return text.content;
    case NormalForm::HumanReadable:
        return addOnWithBlank(text.humanReadable);
    case NormalForm::DataBarGtin:
        return dataBarGtin(text.humanReadable, text.content);
    case NormalForm::Gs1:
        return text.humanReadable.isEmpty() ? text.content : text.humanReadable;
    case NormalForm::Printed:
        return withoutAsterisks(text.humanReadable);
    case NormalForm::Pzn:
        return pzn(text.humanReadable);
    case NormalForm::Code32:
        // The library prints "A" and the nine digits.
        return code32Characters(text.humanReadable.mid(1));
    case NormalForm::Hibc:
        return hibc(text.content);
    }
    return text.content;
}

QString comparable(const QString &text, bool gs1)
{
    if (!gs1)
        return text;
    QString plain;
    plain.reserve(text.size());
    for (const QChar c : text) {
        if (c != QLatin1Char('(') && c != QLatin1Char(')') && c != QLatin1Char('[') &&
            c != QLatin1Char(']') && c != QChar(0x1d))
            plain += c;
    }
    return plain;
}

} // namespace Verification
