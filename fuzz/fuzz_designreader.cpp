// libFuzzer harness for the design-file reader: every input is read into a
// fresh label scene, the scene is written back and read once more.
#include "canvas/designloader.h"
#include "canvas/drawscene.h"

#include <QApplication>
#include <QBuffer>
#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace
{

QApplication *application = nullptr;

void silenceMessages(QtMsgType, const QMessageLogContext &, const QString &)
{
}

void readDesign(const QByteArray &design, DrawScene &scene)
{
    QBuffer buffer;
    buffer.setData(design);
    buffer.open(QIODevice::ReadOnly | QIODevice::Text);
    DesignLoader loader(&scene);
    loader.read(&buffer);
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
    const QByteArray design(reinterpret_cast<const char *>(data), int(size));
    DrawScene scene;
    scene.setSceneRect(0, 0, 800, 600);
    readDesign(design, scene);

    QBuffer written;
    written.open(QIODevice::WriteOnly | QIODevice::Text);
    DesignWriter::write(&scene, &written);

    DrawScene again;
    readDesign(written.data(), again);
    return 0;
}
