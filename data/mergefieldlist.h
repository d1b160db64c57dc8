#pragma once

#include "data/mergesettings.h"

#include <QStringList>

// The names a content can use in a design: its source's columns, its
// counters and the built-in names, as an "insert field" menu offers them.
struct MergeFieldList {
    QStringList columns;
    QStringList counters;
    QStringList builtIns;
    // Why the columns are missing although the design names a file.
    QString problem;
    // A database whose columns are not known until it is connected to.
    bool awaitsConnection = false;

    // The names of a design with `settings`. `openColumns` are the columns
    // of its source as already opened (the record the canvas shows); without
    // them a file's first row is read. A database is not connected to here:
    // that may ask for a password, which a menu must not do.
    static MergeFieldList of(const MergeSettings &settings,
                             const QStringList &openColumns = QStringList());

    // The field `${name}` as typed into a content, with the characters a
    // field cannot hold as they are (`$`, `:`, `}`) escaped.
    static QString fieldText(const QString &name);
};

// The names every content can use, whatever its source: RECORD, COPY, PAGE,
// DATE and TIME.
const QStringList &builtInFieldNames();
