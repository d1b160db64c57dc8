#include "base/temporaryfiles.h"

#include <QFile>

#include <atomic>
#include <csignal>
#include <cstring>
#include <mutex>
#include <unistd.h>

namespace TemporaryFiles
{
namespace
{

// Fixed storage: the signal handler may neither allocate nor lock.
constexpr int slotCount = 16;
constexpr int pathLength = 4096;
char paths[slotCount][pathLength];
std::atomic<bool> used[slotCount];
std::mutex slotsMutex;

void removeAndResignal(int signalNumber)
{
    for (int i = 0; i < slotCount; ++i) {
        if (used[i].load())
            ::unlink(paths[i]);
    }
    std::signal(signalNumber, SIG_DFL);
    std::raise(signalNumber);
}

// Looked at on every registration: a signal handled by someone else since
// is left to them.
void installHandlers()
{
    for (const int signalNumber : {SIGTERM, SIGINT, SIGHUP}) {
        struct sigaction current {
        };
        if (sigaction(signalNumber, nullptr, &current) != 0 || current.sa_handler != SIG_DFL ||
            (current.sa_flags & SA_SIGINFO))
            continue;
        struct sigaction handler {
        };
        handler.sa_handler = removeAndResignal;
        sigemptyset(&handler.sa_mask);
        sigaction(signalNumber, &handler, nullptr);
    }
}

} // namespace

Registration::Registration(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    if (name.size() >= pathLength)
        return;
    std::lock_guard<std::mutex> lock(slotsMutex);
    installHandlers();
    for (int i = 0; i < slotCount; ++i) {
        if (!used[i].load()) {
            std::memcpy(paths[i], name.constData(), size_t(name.size()) + 1);
            used[i].store(true);
            m_slot = i;
            return;
        }
    }
}

Registration::~Registration()
{
    if (m_slot >= 0) {
        std::lock_guard<std::mutex> lock(slotsMutex);
        used[m_slot].store(false);
    }
}

} // namespace TemporaryFiles
