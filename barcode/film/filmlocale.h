#pragma once

#include <string>

#include <locale.h>

namespace Zint
{

// Restores the process locale on leaving the scope: the library's own vector
// writers switch it to "C" and leave it there.
class ProcessLocaleKeeper
{
public:
    ProcessLocaleKeeper();
    ~ProcessLocaleKeeper();
    ProcessLocaleKeeper(const ProcessLocaleKeeper &) = delete;
    ProcessLocaleKeeper &operator=(const ProcessLocaleKeeper &) = delete;

private:
    std::string m_saved;
};

// Makes printf-style formatting on this thread use the C locale ('.' as the
// decimal point) for the scope, without touching the process locale that the
// rest of the application (and other threads) see.
class CNumericScope
{
public:
    CNumericScope();
    ~CNumericScope();
    CNumericScope(const CNumericScope &) = delete;
    CNumericScope &operator=(const CNumericScope &) = delete;

private:
    locale_t m_cLocale;
    locale_t m_previous;
};

} // namespace Zint
