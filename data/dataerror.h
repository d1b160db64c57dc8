#pragma once

#include <QString>

// What went wrong while reading a data source, with the place when there is
// one: line and column count from 1, 0 when unknown.
struct DataError {
    QString file;
    qint64 line = 0;
    qint64 column = 0;
    QString message;

    bool isEmpty() const { return message.isEmpty(); }
    // "rows.csv:3:7: unterminated quoted field", or the parts that are known.
    QString toString() const;
};
