#pragma once

#include "file/picturefile.h"

#include <QDateTime>
#include <QImage>
#include <QSize>
#include <QString>

#include <list>

// The decoded pictures of one label's image items. Items that show the same
// file share one decoded picture, keyed by the file's canonical path, size
// and times (a file replaced on disk is decoded afresh), decoded only at the
// resolution the label needs. Held pictures are bounded by a memory budget:
// the least recently shown go first. Each label owns its own; nothing is
// shared between labels or kept beyond the label's life.
class PictureCache
{
public:
    static constexpr qint64 defaultBudget = 512LL * 1024 * 1024;
    // Refusals hold no pixels but are kept too, so a missing file is not
    // looked at again on every paint; their number is bounded as well.
    static constexpr size_t maxEntries = 256;

    explicit PictureCache(qint64 budgetBytes = defaultBudget);
    PictureCache(const PictureCache &) = delete;
    PictureCache &operator=(const PictureCache &) = delete;

    // The picture at `path` covering at least `needed` pixels (its own size
    // when that is smaller), or a null image with the reason.
    PictureFile::Result picture(const QString &path, const QSize &needed);

    // Bytes of decoded pictures held, and the number held.
    qint64 bytesHeld() const { return m_bytes; }
    int picturesHeld() const { return int(m_entries.size()); }
    // Files decoded so far (a test's view of sharing).
    int decodes() const { return m_decodes; }

    // The size a picture of `full` pixels is decoded at to cover `needed`:
    // the needed scale rounded up to a step of √2, so that zooming does
    // not decode the file again at every step.
    static QSize decodeSize(const QSize &full, const QSize &needed);

private:
    struct FileKey {
        QString path;
        qint64 size = -1;
        QDateTime modified;
        QDateTime changed;
        bool operator==(const FileKey &other) const;
    };
    struct Entry {
        FileKey key;
        PictureFile::Result result;
        qint64 bytes = 0;
    };
    static FileKey keyOf(const QString &path);
    static bool covers(const Entry &entry, const QSize &needed);
    void insert(Entry entry);
    void trim();

    qint64 m_budget;
    qint64 m_bytes = 0;
    int m_decodes = 0;
    std::list<Entry> m_entries; // most recently used first
};
