#pragma once

#include "items/rectlikeitem.h"

#include <QDateTime>
#include <QImage>

// A raster image file stretched over the item's rectangle. The decoded
// picture is kept while the path and the file's size and times stay the same,
// so a new `filepath` or a file replaced on disk shows at the next repaint
// without decoding the file on every paint. Only regular files of bounded
// size are read (see PictureFile); a path that cannot be read or is refused
// shows a crossed placeholder box with the file name.
class GraphicsImgItem : public RectLikeItem
{
    Q_OBJECT
    Q_PROPERTY(QString filepath READ getFilepath WRITE setFilepath)

public:
    // With rounded, control handles 9, 10 and 11 are created.
    GraphicsImgItem(const QRect &rect, bool rounded, QGraphicsItem *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
               QWidget *widget = nullptr) override;
    QString kindName() const override;
    QGraphicsItem *cloneItem() const override;
    bool readXml(QXmlStreamReader *xml) override;
    bool writeXml(QXmlStreamWriter *xml) override;

    QString getFilepath() const { return filepath; }
    void setFilepath(const QString &path) { filepath = path; }

    QString
        filepath; // the image file shown, absolute (stored relative to the design when below it)

    // Why the picture is not shown, empty while it is.
    QString pictureError()
    {
        currentImage();
        return m_cache.errorText;
    }

private:
    // The picture of `filepath`, decoded again only when the file changed.
    const QImage &currentImage();
    void paintPlaceholder(QPainter *painter) const;

    struct ImageCache {
        QString path;
        qint64 size = -1;
        QDateTime modified;
        QDateTime metadataChanged;
        QImage image;
        QString errorText;
    } m_cache;
};
