#pragma once

#include <QString>
#include <QVector>

// A named serial number, e.g. `${lot}`. Its value is worked out from the
// place of a label in the run (record number and copy), never from how
// often something was painted, so a preview, a check and a reprint of a
// range all show the numbers the full run prints.
struct MergeCounter {
    enum class Advance {
        PerRecord, // one number per record, shared by its copies
        PerLabel,  // runs on across copies: every label its own number
        PerCopy,   // numbers the copies of each record, restarting per record
    };

    QString name;
    qint64 start = 1;
    qint64 step = 1;
    int digits = 0; // zero-padded to at least this many digits
    QString prefix;
    QString suffix;
    Advance advance = Advance::PerRecord;

    bool operator==(const MergeCounter &o) const
    {
        return name == o.name && start == o.start && step == o.step && digits == o.digits &&
               prefix == o.prefix && suffix == o.suffix && advance == o.advance;
    }

    // `recordIndex` and `copyIndex` from 0; `copies` per record.
    QString valueAt(int recordIndex, int copyIndex, int copies) const;

    static QString advanceName(Advance advance);
    static Advance advanceFromName(const QString &name);
};

using MergeCounters = QVector<MergeCounter>;
