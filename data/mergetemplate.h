#pragma once

#include "data/mergerecord.h"

#include <QString>
#include <QStringList>
#include <QVector>

// A content with `${name:modifier:…}` fields, parsed once and then filled
// in for many records. Modifiers apply left to right:
//   %05d %.2f %-8s … printf-style number or text format
//   =text           the text when the value is empty or the name unknown
//   upper lower trim
//   n               a line break before the value, only when it is not empty
//   mod10           appends the GS1 mod-10 check digit to a digit string
//   anything else   the pattern of ${DATE:…} and ${TIME:…}
// `\$`, `\:` and `\}` stand for the character itself, also inside a field.
// A `${` without its closing brace is text.
class MergeTemplate
{
public:
    static MergeTemplate parse(const QString &text);
    // The parse of `text` from a cache, for painting: the same content is
    // parsed once however often it is drawn. GUI thread only.
    static const MergeTemplate &cached(const QString &text);
    // False when `text` can contain neither a field nor an escape, so it
    // reads as typed without parsing.
    static bool mayNeedMerging(const QString &text);

    bool hasFields() const { return !m_fields.isEmpty(); }
    // The merged text. Unknown names stay as typed; they and values a
    // modifier cannot take (mod10 on letters, %d on a word) are described
    // in `problems` when given.
    QString resolve(const MergeRecord &record, QStringList *problems = nullptr) const;
    // The names used, in order of first use.
    QStringList names() const;
    // The names that are neither fields, counters nor built-ins and have no
    // default to fall back on.
    QStringList unknownNames(const MergeFields &fields, const MergeCounters &counters) const;

private:
    struct Modifier {
        enum Kind { Format, Default, Upper, Lower, Trim, NewlineBefore, Mod10, Other } kind;
        QString argument;
    };
    struct Field {
        QString name;
        QVector<Modifier> modifiers;
        QString typed; // as written, shown while the name is unknown
        bool hasDefault() const;
        QString otherArgument() const;
    };
    struct Piece {
        QString text; // literal text, when field < 0
        int field = -1;
    };

    QString resolveField(const Field &field, const MergeRecord &record,
                         QStringList *problems) const;

    QVector<Piece> m_pieces;
    QVector<Field> m_fields;
};

// The GS1 mod-10 check digit of a string of digits; -1 for anything else.
int gs1CheckDigit(const QString &digits);
