#pragma once

#include "data/dataerror.h"

#include <QStringList>

// A table of records: field names and values by 0-based record index. Both
// file and database sources answer the same questions, so that the
// navigator, the check and the print runs do not care where records come
// from.
class DataSource
{
public:
    virtual ~DataSource();

    virtual QStringList fieldNames() const = 0;
    virtual int recordCount() const = 0;
    // The values of one record, one per field name (missing trailing values
    // of a short row are empty). False with `error` filled when the record
    // cannot be read.
    virtual bool record(int index, QStringList *values, DataError *error) = 0;
    // Where the records come from, for messages.
    virtual QString description() const = 0;
    // The columns the source's header names; fields beyond them are named
    // after their column, and a record with values there has more columns
    // than its header.
    virtual int headerColumns() const { return fieldNames().size(); }
};
