#include "file/picturefile.h"

#include "file/pngscaled.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace PictureFile
{
namespace
{

QString tr(const char *text)
{
    return QCoreApplication::translate("PictureFile", text);
}

// Opens `path` for reading without blocking (a FIFO would wait for a writer)
// and checks on the opened descriptor, so the file cannot be swapped between
// the check and the read. Returns the descriptor, or -1 with `problem` set.
int openRegularFile(const QString &path, QString *problem)
{
    if (path.isEmpty()) {
        *problem = tr("No picture file given");
        return -1;
    }
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        *problem = tr("The file does not exist or cannot be read");
        return -1;
    }
    struct stat info {
    };
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        *problem = tr("Not a regular file");
    } else if (info.st_size > maxBytes) {
        *problem = tr("The file is too large (over 512 MB)");
    } else {
        return fd;
    }
    ::close(fd);
    return -1;
}

// Why the declared picture size is refused, or empty when it is acceptable.
QString sizeProblem(const QSize &size)
{
    if (!size.isValid() || size.isEmpty())
        return tr("Cannot read the picture's size; not a recognised picture");
    const qint64 pixels = qint64(size.width()) * size.height();
    if (pixels > maxPixels || pixels * bytesPerDecodedPixel > maxBytes)
        return tr("The picture is too large (%1 × %2 pixels, the limit is 100 million pixels)")
            .arg(size.width())
            .arg(size.height());
    return QString();
}

} // namespace

Result load(const QString &path)
{
    return load(path, SizeChoice());
}

Result load(const QString &path, const SizeChoice &choose)
{
    Result result;
    const int fd = openRegularFile(path, &result.errorText);
    if (fd < 0)
        return result;
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        result.errorText = file.errorString();
        return result;
    }

    QImageReader reader(&file, QFileInfo(path).suffix().toLatin1());
    reader.setDecideFormatFromContent(true);
    if (!reader.canRead()) {
        result.errorText = tr("Not a recognised picture format");
        return result;
    }
    result.fileSize = reader.size();
    result.errorText = sizeProblem(result.fileSize);
    if (!result.errorText.isEmpty())
        return result;
    if (choose) {
        const QSize size = choose(result.fileSize).boundedTo(result.fileSize).expandedTo({1, 1});
        if (size != result.fileSize) {
            // The toolkit's PNG reader decodes the whole picture before it
            // makes it small; ours reads a row at a time.
            const qint64 start = file.pos();
            if (reader.format() == "png" && file.seek(0)) {
                result.image = PngScaled::read(&file, size);
                if (!result.image.isNull())
                    return result;
                file.seek(start);
            }
            reader.setScaledSize(size);
        }
    }
    if (!reader.read(&result.image)) {
        result.errorText = reader.errorString();
        result.image = QImage();
    }
    return result;
}

} // namespace PictureFile
