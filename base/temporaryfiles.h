#pragma once

#include <QString>

// Temporary files that must not outlive the process: each registered path
// is removed when the process is stopped by SIGTERM, SIGINT or SIGHUP (a
// timed-out or interrupted export), before the signal ends it as it would
// have. Handlers are installed only for signals nobody else handles. A kill
// with SIGKILL cannot be caught; its leftovers start with ".marquetta.".
namespace TemporaryFiles
{

class Registration
{
public:
    explicit Registration(const QString &path);
    ~Registration();
    Registration(const Registration &) = delete;
    Registration &operator=(const Registration &) = delete;

private:
    int m_slot = -1;
};

} // namespace TemporaryFiles
