#include "barcode/retailcontent.h"

#include <QCoreApplication>
#include <QVector>
#include <zint.h>

namespace RetailContent
{

namespace
{

QString tr(const char *text)
{
    return QCoreApplication::translate("RetailContent", text);
}

struct Rule {
    QString name;
    QVector<int> dataLengths; // digits without the check digit
    bool checkOnly;           // the check digit must be given
    bool addOn;               // "+2" or "+5" digits may follow
    bool checkAllowed = true; // the library takes a check digit given
};

bool ruleFor(int symbology, Rule *rule)
{
    switch (symbology) {
    case BARCODE_EANX:
    case BARCODE_EANX_CC:
        *rule = {QStringLiteral("EAN"), {7, 12}, false, true};
        return true;
    case BARCODE_EANX_CHK:
        *rule = {QStringLiteral("EAN"), {7, 12}, true, true};
        return true;
    case BARCODE_UPCA:
    case BARCODE_UPCA_CC:
        *rule = {QStringLiteral("UPC-A"), {11}, false, true};
        return true;
    case BARCODE_UPCA_CHK:
        *rule = {QStringLiteral("UPC-A"), {11}, true, true};
        return true;
    case BARCODE_ITF14:
        // The library computes the check digit itself and takes none.
        *rule = {QStringLiteral("ITF-14"), {13}, false, false, false};
        return true;
    default:
        return false;
    }
}

bool allDigits(const QString &text)
{
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return !text.isEmpty();
}

QString lengthsText(const Rule &rule)
{
    QStringList lengths;
    for (const int n : rule.dataLengths) {
        if (!rule.checkOnly)
            lengths << QString::number(n);
        if (rule.checkAllowed)
            lengths << QString::number(n + 1);
    }
    return lengths.join(QLatin1Char('/'));
}

// UPC-E's six digits stand for a UPC-A number with zeros suppressed; the
// check digit is that number's.
QString upcaOfUpce(QChar numberSystem, const QString &six)
{
    const QString d = six;
    const QString ns(numberSystem);
    switch (d.at(5).digitValue()) {
    case 0:
    case 1:
    case 2:
        return ns + d.left(2) + d.at(5) + QStringLiteral("0000") + d.mid(2, 3);
    case 3:
        return ns + d.left(3) + QStringLiteral("00000") + d.mid(3, 2);
    case 4:
        return ns + d.left(4) + QStringLiteral("00000") + d.at(4);
    default:
        return ns + d.left(5) + QStringLiteral("0000") + d.at(5);
    }
}

// UPC-E takes its six digits (number system 0), the number system and the
// six, or those and the check digit; with the check digit type the check
// digit is always given. Only number systems 0 and 1 exist: the library
// silently takes any other first digit for 0, a different number.
QString upceProblem(int symbology, const QString &main, bool padZeros)
{
    const QString name = QStringLiteral("UPC-E");
    const bool checkGiven = symbology == BARCODE_UPCE_CHK;
    const int length = main.size();
    const int shortest = checkGiven ? 7 : 6;
    if (length > 8 || (length < shortest && !padZeros))
        return tr("%1 needs %2 digits (has %3)")
            .arg(name, checkGiven ? QStringLiteral("7/8") : QStringLiteral("6/7/8"))
            .arg(length);
    if (length < shortest)
        return QString();
    const bool hasNumberSystem = length == 8 || (length == 7 && !checkGiven);
    const QChar numberSystem = hasNumberSystem ? main.at(0) : QLatin1Char('0');
    if (numberSystem != QLatin1Char('0') && numberSystem != QLatin1Char('1'))
        return tr("%1 number system must be 0 or 1 (is %2)").arg(name, numberSystem);
    const QString six = main.mid(hasNumberSystem ? 1 : 0, 6);
    if (length == 8 || checkGiven) {
        const int expected = checkDigit(upcaOfUpce(numberSystem, six));
        if (main.at(length - 1).digitValue() != expected)
            return tr("%1 check digit should be %2").arg(name).arg(expected);
    }
    return QString();
}

bool isUpce(int symbology)
{
    return symbology == BARCODE_UPCE || symbology == BARCODE_UPCE_CHK ||
           symbology == BARCODE_UPCE_CC;
}

} // namespace

int checkDigit(const QString &digits)
{
    int sum = 0;
    // Weights 3 and 1 from the right.
    for (int i = 0; i < digits.size(); ++i) {
        const int digit = digits.at(digits.size() - 1 - i).digitValue();
        sum += i % 2 == 0 ? 3 * digit : digit;
    }
    return (10 - sum % 10) % 10;
}

QString problem(int symbology, const QString &content, bool padZeros)
{
    Rule rule;
    if (isUpce(symbology))
        rule = {QStringLiteral("UPC-E"), {}, false, true};
    else if (!ruleFor(symbology, &rule))
        return QString();
    QString main = content;
    if (rule.addOn) {
        const int plus = content.indexOf(QLatin1Char('+'));
        if (plus >= 0) {
            main = content.left(plus);
            const QString addOn = content.mid(plus + 1);
            // The library pads other lengths with zeros, as it pads the
            // main digits.
            const bool exact = addOn.size() == 2 || addOn.size() == 5;
            if (!allDigits(addOn) || addOn.size() > 5 || (!exact && !padZeros))
                return tr("%1 add-on must be 2 or 5 digits").arg(rule.name);
        }
    }
    if (!allDigits(main))
        return tr("%1 takes digits only").arg(rule.name);
    if (isUpce(symbology))
        return upceProblem(symbology, main, padZeros);
    const int length = main.size();
    for (const int data : rule.dataLengths) {
        if (length == data + 1 && rule.checkAllowed) {
            const int expected = checkDigit(main.left(data));
            if (main.at(data).digitValue() != expected)
                return tr("%1 check digit should be %2").arg(rule.name).arg(expected);
            return QString();
        }
        if (length == data && !rule.checkOnly)
            return QString();
    }
    // Shorter input is what the library would pad with zeros.
    const int longest = rule.dataLengths.last() + 1;
    if (padZeros && length < longest)
        return QString();
    return tr("%1 needs %2 digits (has %3)").arg(rule.name, lengthsText(rule)).arg(length);
}

} // namespace RetailContent
