#include "ui/fileicon.h"

#include <QIconEngine>
#include <QPainter>

namespace
{

class FileIconEngine : public QIconEngine
{
public:
    explicit FileIconEngine(const QString &path) : m_path(path) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }
    QString key() const override { return QStringLiteral("FileIconEngine"); }
    QIconEngine *clone() const override { return new FileIconEngine(m_path); }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) const override
    {
        return icon().availableSizes(mode, state);
    }
    // Menus and tool bars ask whether an icon is null while laying out; the
    // icons are resources that are there, so asking reads nothing.
    void virtual_hook(int id, void *data) override
    {
        if (id == QIconEngine::IsNullHook)
            *static_cast<bool *>(data) = m_loaded && m_icon.isNull();
        else
            QIconEngine::virtual_hook(id, data);
    }

private:
    const QIcon &icon() const
    {
        if (!m_loaded) {
            m_icon = QIcon(m_path);
            m_loaded = true;
        }
        return m_icon;
    }

    QString m_path;
    mutable QIcon m_icon;
    mutable bool m_loaded = false;
};

} // namespace

QIcon fileIcon(const QString &path)
{
    return QIcon(new FileIconEngine(path));
}
