#pragma once

// The folder of the running program, for the programs that start the one
// beside them. Header only: the `marquetta` command links no library.

#include <string>
#include <unistd.h>

inline std::string programFolder()
{
    char path[4096];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0)
        return ".";
    const std::string self(path, size_t(length));
    const size_t slash = self.rfind('/');
    return slash == std::string::npos ? "." : self.substr(0, slash);
}
