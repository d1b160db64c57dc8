#pragma once

#include "items/rectlikeitem.h"

#include <QImage>

#include <memory>

class PictureCache;

// A raster image file stretched over the item's rectangle. The decoded
// picture comes from its label's picture cache (file/picturecache.h), shared
// with every item showing the same file and decoded at the resolution the
// paint needs, so a new `filepath` or a file replaced on disk shows at the
// next repaint without decoding the file on every paint. Only regular files
// of bounded size are read (see PictureFile); a path that cannot be read or
// is refused shows a crossed placeholder box with the file name.
class GraphicsImgItem : public RectLikeItem
{
    Q_OBJECT
    Q_PROPERTY(QString filepath READ getFilepath WRITE setFilepath)

public:
    // With rounded, control handles 9, 10 and 11 are created.
    GraphicsImgItem(const QRect &rect, bool rounded, QGraphicsItem *parent = nullptr);
    ~GraphicsImgItem() override;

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
    QString pictureError();

private:
    // The picture of `filepath` covering `needed` pixels.
    QImage currentImage(const QSize &needed);
    PictureCache &pictures();
    void paintPlaceholder(QPainter *painter) const;

    // Outside a label (a copy on the clipboard, a test's bare item) the
    // item keeps its own.
    std::unique_ptr<PictureCache> m_ownPictures;
    // The refusal last logged, so it is logged once per change of the file.
    QString m_loggedError;
};
