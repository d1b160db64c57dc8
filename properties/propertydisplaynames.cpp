#include "properties/propertydisplaynames.h"

#include <QCoreApplication>

#include <cstring>

namespace PropertyDisplayNames
{
namespace
{
struct Entry {
    const char *name;
    const char *display;
};

const Entry properties[] = {
    {"objectName", QT_TRANSLATE_NOOP("PropertyDisplayNames", "对象名称")},
    {"pen", QT_TRANSLATE_NOOP("PropertyDisplayNames", "线条颜色")},
    {"brush", QT_TRANSLATE_NOOP("PropertyDisplayNames", "填充颜色")},
    {"width", QT_TRANSLATE_NOOP("PropertyDisplayNames", "宽度")},
    {"height", QT_TRANSLATE_NOOP("PropertyDisplayNames", "高度")},
    {"position", QT_TRANSLATE_NOOP("PropertyDisplayNames", "位置")},
    {"font", QT_TRANSLATE_NOOP("PropertyDisplayNames", "字体")},
    {"value", QT_TRANSLATE_NOOP("PropertyDisplayNames", "内容")},
    {"barcode_type", QT_TRANSLATE_NOOP("PropertyDisplayNames", "条码类型")},
    {"Tbrush", QT_TRANSLATE_NOOP("PropertyDisplayNames", "条色")},
    {"Kbrush", QT_TRANSLATE_NOOP("PropertyDisplayNames", "空色")},
    {"filepath", QT_TRANSLATE_NOOP("PropertyDisplayNames", "图片文件")},
    {"shrinkToFit", QT_TRANSLATE_NOOP("PropertyDisplayNames", "缩小文字以适应")},
};

const Entry classes[] = {
    {"QObject", QT_TRANSLATE_NOOP("PropertyDisplayNames", "对象")},
    {"GraphicsItem", QT_TRANSLATE_NOOP("PropertyDisplayNames", "图形")},
    {"GraphicsItemGroup", QT_TRANSLATE_NOOP("PropertyDisplayNames", "组合")},
    {"GraphicsTextItem", QT_TRANSLATE_NOOP("PropertyDisplayNames", "文本")},
    {"GraphicsImgItem", QT_TRANSLATE_NOOP("PropertyDisplayNames", "图片")},
    {"GraphicsOnedItem", QT_TRANSLATE_NOOP("PropertyDisplayNames", "一维码")},
    {"GraphicsTwodItem", QT_TRANSLATE_NOOP("PropertyDisplayNames", "二维条码")},
    {"GraphicsJpItem", QT_TRANSLATE_NOOP("PropertyDisplayNames", "数字胶片")},
};

template <size_t N> QString lookUp(const Entry (&table)[N], const char *name)
{
    for (const Entry &entry : table) {
        if (!std::strcmp(entry.name, name))
            return QCoreApplication::translate("PropertyDisplayNames", entry.display);
    }
    return QString::fromLatin1(name);
}
} // namespace

QString forProperty(const char *propertyName)
{
    return lookUp(properties, propertyName);
}

QString forClass(const char *className)
{
    return lookUp(classes, className);
}

} // namespace PropertyDisplayNames
