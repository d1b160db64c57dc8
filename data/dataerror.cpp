#include "data/dataerror.h"

#include "data/datasource.h"

QString DataError::toString() const
{
    QString place = file;
    if (line > 0)
        place += QStringLiteral(":%1").arg(line);
    if (line > 0 && column > 0)
        place += QStringLiteral(":%1").arg(column);
    return place.isEmpty() ? message : place + QStringLiteral(": ") + message;
}

DataSource::~DataSource() = default;
