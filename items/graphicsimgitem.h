#pragma once

#include "items/rectlikeitem.h"

// A raster image file stretched over the item's rectangle. The file is read
// at every repaint, so a new `filepath` or a file replaced on disk shows at
// the next repaint; a path that cannot be read shows nothing.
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

    QString filepath; // the image file shown
};
