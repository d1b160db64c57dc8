#include "file/picturecache.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>

PictureCache::PictureCache(qint64 budgetBytes) : m_budget(budgetBytes)
{
}

bool PictureCache::FileKey::operator==(const FileKey &other) const
{
    return path == other.path && size == other.size && modified == other.modified &&
           changed == other.changed;
}

PictureCache::FileKey PictureCache::keyOf(const QString &path)
{
    // A stat per paint is cheap next to decoding; a replaced file changes
    // its size or its times.
    const QFileInfo info(path);
    FileKey key;
    const QString canonical = info.canonicalFilePath();
    key.path = canonical.isEmpty() ? path : canonical;
    key.size = info.exists() ? info.size() : -1;
    key.modified = info.lastModified();
    key.changed = info.metadataChangeTime();
    return key;
}

QSize PictureCache::decodeSize(const QSize &full, const QSize &needed)
{
    if (full.isEmpty() || !needed.isValid())
        return full;
    const double scale =
        std::max(double(needed.width()) / full.width(), double(needed.height()) / full.height());
    if (scale >= 1)
        return full;
    const double stepped =
        std::pow(std::sqrt(2.0), std::ceil(2 * std::log2(std::max(scale, 1e-6))));
    if (stepped >= 1)
        return full;
    return QSize(std::max(1, int(std::ceil(full.width() * stepped))),
                 std::max(1, int(std::ceil(full.height() * stepped))));
}

bool PictureCache::covers(const Entry &entry, const QSize &needed)
{
    const QImage &image = entry.result.image;
    if (image.isNull() || image.size() == entry.result.fileSize)
        return true; // a refusal, or the whole picture: nothing better to decode
    const QSize wanted = decodeSize(entry.result.fileSize, needed);
    return image.width() >= wanted.width() && image.height() >= wanted.height();
}

PictureFile::Result PictureCache::picture(const QString &path, const QSize &needed)
{
    const FileKey key = keyOf(path);
    const auto held = std::find_if(m_entries.begin(), m_entries.end(), [&key](const Entry &entry) {
        return entry.key.path == key.path;
    });
    if (held != m_entries.end()) {
        if (held->key == key && covers(*held, needed)) {
            m_entries.splice(m_entries.begin(), m_entries, held);
            return m_entries.front().result;
        }
        // The file changed, or a larger picture is needed now: the old one
        // makes way rather than being held beside it.
        m_bytes -= held->bytes;
        m_entries.erase(held);
    }
    Entry entry;
    entry.key = key;
    entry.result =
        PictureFile::load(path, [needed](const QSize &full) { return decodeSize(full, needed); });
    entry.bytes = entry.result.image.sizeInBytes();
    ++m_decodes;
    const PictureFile::Result result = entry.result;
    insert(std::move(entry));
    return result;
}

void PictureCache::insert(Entry entry)
{
    m_bytes += entry.bytes;
    m_entries.push_front(std::move(entry));
    trim();
}

void PictureCache::trim()
{
    // The newest stays even over budget: it is being shown. Callers hold
    // their own reference only while painting.
    while ((m_bytes > m_budget || m_entries.size() > maxEntries) && m_entries.size() > 1) {
        m_bytes -= m_entries.back().bytes;
        m_entries.pop_back();
    }
}
