// libFuzzer harness for painting what a design file holds: every input is
// read into a fresh label scene, which is then rendered to a small picture
// and to a PDF in memory, selected and unselected, so every item kind's
// paint runs on whatever values the reader let through.
#include "canvas/designloader.h"
#include "canvas/drawscene.h"

#include <QApplication>
#include <QBuffer>
#include <QByteArray>
#include <QGraphicsItem>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>

#include <cstddef>
#include <cstdint>

namespace
{

QApplication *application = nullptr;

void silenceMessages(QtMsgType, const QMessageLogContext &, const QString &)
{
}

void renderToImage(DrawScene &scene)
{
    QImage image(64, 48, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    scene.render(&painter, QRectF(image.rect()), scene.sceneRect());
}

void renderToPdf(DrawScene &scene)
{
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    QPdfWriter writer(&pdf);
    writer.setResolution(72);
    QPainter painter(&writer);
    scene.render(&painter, QRectF(0, 0, 200, 150), scene.sceneRect());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(silenceMessages);
    application = new QApplication(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QBuffer buffer;
    buffer.setData(reinterpret_cast<const char *>(data), int(size));
    buffer.open(QIODevice::ReadOnly | QIODevice::Text);
    DrawScene scene;
    scene.setSceneRect(0, 0, 800, 600);
    DesignLoader loader(&scene);
    loader.read(&buffer);

    renderToImage(scene);
    for (QGraphicsItem *item : scene.items())
        item->setSelected(true);
    renderToPdf(scene);
    return 0;
}
