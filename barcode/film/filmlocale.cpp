/*
 * Two scope guards: one restores the process-wide locale when it ends; the other switches only the
 * calling thread to C numeric formatting and back.
 */
#include "barcode/film/filmlocale.h"

namespace Zint
{

ProcessLocaleKeeper::ProcessLocaleKeeper()
{
    if (const char *current = setlocale(LC_ALL, nullptr)) {
        // Copied, because the string setlocale returns may be overwritten by a later call.
        m_saved = current;
    }
}

ProcessLocaleKeeper::~ProcessLocaleKeeper()
{
    if (!m_saved.empty()) {
        setlocale(LC_ALL, m_saved.c_str());
    }
}

CNumericScope::CNumericScope()
    : m_cLocale(newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(nullptr))),
      m_previous(m_cLocale ? uselocale(m_cLocale) : static_cast<locale_t>(nullptr))
{
}

CNumericScope::~CNumericScope()
{
    // If newlocale failed, the thread's locale was never changed. The previous locale must be
    // reinstated before freeing, since the C locale is still active until then.
    if (m_cLocale) {
        uselocale(m_previous);
        freelocale(m_cLocale);
    }
}

} // namespace Zint
