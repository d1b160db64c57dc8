#include "data/mergetemplate.h"

#include <QHash>
#include <QRegularExpression>

namespace
{

const int maxFormatWidth = 256;

bool isEscapable(QChar c)
{
    return c == QLatin1Char('$') || c == QLatin1Char(':') || c == QLatin1Char('}');
}

// Applies a printf-style format to a value. Only one conversion with flags,
// width and precision is accepted, so a content can never hand the C
// library a format that reads arguments that are not there.
bool applyFormat(const QString &format, const QString &value, QString *result, QString *problem)
{
    static const QRegularExpression pattern(
        QStringLiteral("^%([-0+ #]*)(\\d*)(?:\\.(\\d+))?([dioxXfFeEgGs])$"));
    const QRegularExpressionMatch m = pattern.match(format);
    if (!m.hasMatch() || m.captured(2).toInt() > maxFormatWidth ||
        m.captured(3).toInt() > maxFormatWidth) {
        *problem = QStringLiteral("'%1' is not a format this program understands").arg(format);
        return false;
    }
    const QString flags = m.captured(1);
    const QChar conversion = m.captured(4).at(0);
    const QString head = QStringLiteral("%") + flags + m.captured(2) +
                         (m.captured(3).isEmpty() ? QString() : QLatin1Char('.') + m.captured(3));
    bool ok = false;
    if (conversion == QLatin1Char('s')) {
        const int width = m.captured(2).toInt();
        QString text = m.captured(3).isEmpty() ? value : value.left(m.captured(3).toInt());
        *result = flags.contains(QLatin1Char('-')) ? text.leftJustified(width)
                                                   : text.rightJustified(width);
        return true;
    }
    if (QStringLiteral("dioxX").contains(conversion)) {
        const qlonglong number = value.trimmed().toLongLong(&ok);
        if (ok)
            *result =
                QString::asprintf(qPrintable(head + QLatin1String("ll") + conversion), number);
        else
            *problem = QStringLiteral("'%1' is not a whole number").arg(value);
        return ok;
    }
    const double number = value.trimmed().toDouble(&ok);
    if (ok)
        *result = QString::asprintf(qPrintable(head + conversion), number);
    else
        *problem = QStringLiteral("'%1' is not a number").arg(value);
    return ok;
}

} // namespace

int gs1CheckDigit(const QString &digits)
{
    if (digits.isEmpty())
        return -1;
    int sum = 0;
    int weight = 3; // the digit next to the check digit weighs 3
    for (int i = digits.size() - 1; i >= 0; --i) {
        const QChar c = digits.at(i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return -1;
        sum += (c.unicode() - '0') * weight;
        weight = 4 - weight;
    }
    return (10 - sum % 10) % 10;
}

bool MergeTemplate::mayNeedMerging(const QString &text)
{
    return text.contains(QLatin1Char('$')) || text.contains(QLatin1Char('\\'));
}

MergeTemplate MergeTemplate::parse(const QString &text)
{
    MergeTemplate parsed;
    QString literal;
    const auto flushLiteral = [&] {
        if (!literal.isEmpty())
            parsed.m_pieces.append(Piece{literal, -1});
        literal.clear();
    };
    int i = 0;
    while (i < text.size()) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\\') && i + 1 < text.size() && isEscapable(text.at(i + 1))) {
            literal += text.at(i + 1);
            i += 2;
            continue;
        }
        if (c != QLatin1Char('$') || i + 1 >= text.size() || text.at(i + 1) != QLatin1Char('{')) {
            literal += c;
            ++i;
            continue;
        }
        // A field: its parts separated by unescaped colons, up to the brace.
        QStringList parts{QString()};
        int j = i + 2;
        bool closed = false;
        while (j < text.size()) {
            const QChar d = text.at(j);
            if (d == QLatin1Char('\\') && j + 1 < text.size() && isEscapable(text.at(j + 1))) {
                parts.last() += text.at(j + 1);
                j += 2;
                continue;
            }
            ++j;
            if (d == QLatin1Char('}')) {
                closed = true;
                break;
            }
            if (d == QLatin1Char(':'))
                parts.append(QString());
            else
                parts.last() += d;
        }
        if (!closed) {
            literal += text.mid(i);
            break;
        }
        Field field;
        field.name = parts.takeFirst().trimmed();
        field.typed = text.mid(i, j - i);
        for (const QString &part : qAsConst(parts)) {
            Modifier modifier{Modifier::Other, part};
            if (part.startsWith(QLatin1Char('%')))
                modifier.kind = Modifier::Format;
            else if (part.startsWith(QLatin1Char('='))) {
                modifier = Modifier{Modifier::Default, part.mid(1)};
            } else if (part == QLatin1String("upper"))
                modifier.kind = Modifier::Upper;
            else if (part == QLatin1String("lower"))
                modifier.kind = Modifier::Lower;
            else if (part == QLatin1String("trim"))
                modifier.kind = Modifier::Trim;
            else if (part == QLatin1String("n"))
                modifier.kind = Modifier::NewlineBefore;
            else if (part == QLatin1String("mod10"))
                modifier.kind = Modifier::Mod10;
            field.modifiers.append(modifier);
        }
        flushLiteral();
        parsed.m_pieces.append(Piece{QString(), int(parsed.m_fields.size())});
        parsed.m_fields.append(field);
        i = j;
    }
    flushLiteral();
    return parsed;
}

const MergeTemplate &MergeTemplate::cached(const QString &text)
{
    static QHash<QString, MergeTemplate> cache;
    // Contents are few in a design; a bound keeps typing in a long session
    // from growing the cache without end.
    if (cache.size() > 4096)
        cache.clear();
    auto it = cache.find(text);
    if (it == cache.end())
        it = cache.insert(text, parse(text));
    return it.value();
}

bool MergeTemplate::Field::hasDefault() const
{
    for (const Modifier &m : modifiers) {
        if (m.kind == Modifier::Default)
            return true;
    }
    return false;
}

QString MergeTemplate::Field::otherArgument() const
{
    for (const Modifier &m : modifiers) {
        if (m.kind == Modifier::Other)
            return m.argument;
    }
    return QString();
}

QString MergeTemplate::resolveField(const Field &field, const MergeRecord &record,
                                    QStringList *problems) const
{
    const bool dateOrTime =
        field.name == QLatin1String("DATE") || field.name == QLatin1String("TIME");
    QString value;
    const bool known =
        record.lookUp(field.name, dateOrTime ? field.otherArgument() : QString(), &value);
    if (!known && !field.hasDefault()) {
        if (problems)
            problems->append(QStringLiteral("unknown field name '%1'").arg(field.name));
        return field.typed;
    }
    for (const Modifier &m : field.modifiers) {
        QString problem;
        switch (m.kind) {
        case Modifier::Default:
            if (value.isEmpty())
                value = m.argument;
            break;
        case Modifier::Upper:
            value = value.toUpper();
            break;
        case Modifier::Lower:
            value = value.toLower();
            break;
        case Modifier::Trim:
            value = value.trimmed();
            break;
        case Modifier::NewlineBefore:
            if (!value.isEmpty())
                value.prepend(QLatin1Char('\n'));
            break;
        case Modifier::Mod10: {
            const int check = gs1CheckDigit(value);
            if (check < 0)
                problem = QStringLiteral("'%1' is not a string of digits for mod10").arg(value);
            else
                value += QChar(QLatin1Char('0').unicode() + check);
            break;
        }
        case Modifier::Format: {
            QString formatted;
            if (applyFormat(m.argument, value, &formatted, &problem))
                value = formatted;
            break;
        }
        case Modifier::Other:
            if (!dateOrTime)
                problem = QStringLiteral("unknown modifier '%1'").arg(m.argument);
            break;
        }
        if (!problem.isEmpty() && problems)
            problems->append(QStringLiteral("${%1}: %2").arg(field.name, problem));
    }
    return value;
}

QString MergeTemplate::resolve(const MergeRecord &record, QStringList *problems) const
{
    QString merged;
    for (const Piece &piece : m_pieces)
        merged +=
            piece.field < 0 ? piece.text : resolveField(m_fields.at(piece.field), record, problems);
    return merged;
}

QStringList MergeTemplate::names() const
{
    QStringList result;
    for (const Field &field : m_fields) {
        if (!result.contains(field.name))
            result << field.name;
    }
    return result;
}

QStringList MergeTemplate::unknownNames(const MergeFields &fields,
                                        const MergeCounters &counters) const
{
    QStringList unknown;
    for (const Field &field : m_fields) {
        const bool counter =
            std::any_of(counters.begin(), counters.end(),
                        [&](const MergeCounter &c) { return c.name == field.name; });
        if (!counter && fields.indexOf(field.name) < 0 && !isBuiltInFieldName(field.name) &&
            !field.hasDefault() && !unknown.contains(field.name))
            unknown << field.name;
    }
    return unknown;
}
