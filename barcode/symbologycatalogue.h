#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

// The ordered lists the barcode dialogs offer in their combo boxes. Texts are
// untranslated source texts; a dialog passes its own class name as the
// translation context.

struct CatalogueEntry {
    const char *text;
    int symbology; // library symbology number
};

class SymbologyCatalogue
{
public:
    template <int N>
    constexpr explicit SymbologyCatalogue(const CatalogueEntry (&entries)[N])
        : m_entries(entries), m_count(N)
    {
    }

    int size() const { return m_count; }
    const CatalogueEntry &entry(int index) const { return m_entries[index]; }

    // Display texts in order, translated in `context`.
    QStringList texts(const char *context) const;
    // The dialog's parallel array of symbology numbers.
    QVector<int> numbers() const;
    // Symbology number of an entry; -1 for an index outside the list.
    int numberAt(int index) const;
    // First entry with the number, or -1 when none has it (the combo box then
    // shows no selection). Some numbers are listed twice; the first wins.
    int indexOf(int symbology) const;

private:
    const CatalogueEntry *m_entries;
    int m_count;
};

// Composite symbols (library numbers 130-139): the content is their 2D part,
// the linear part is given separately.
constexpr bool isCompositeSymbology(int symbology)
{
    return symbology >= 130 && symbology <= 139;
}

extern const SymbologyCatalogue oneDCatalogue;
extern const SymbologyCatalogue twoDCatalogue;
extern const SymbologyCatalogue productCatalogue;

// Magnification entries "60%" … "200%" in steps of 5 %. Entry i stands for
// the factor 0.6 + 0.05 i; the stored scale is half of it, so "100%" is 0.5.
namespace Magnification
{
constexpr int count = 29;
constexpr int defaultIndex = 0; // selected when no entry matches a scale
constexpr int hundredPercentIndex = 8;
QStringList texts();
double factorAt(int index); // 0.6 + 0.05 index, for the debug log
float scaleAt(int index);
// Entry whose scale equals `scale` exactly, or -1 when none does.
int indexOfScale(float scale);
} // namespace Magnification

// Border kinds: index = borderType (0 none, 1 bind, 2 box).
namespace BorderKinds
{
QStringList texts(const char *context);
// The two-dimensional film dialog words the bind entry differently.
QStringList twoDTexts(const char *context);
} // namespace BorderKinds

// Data modes: index = inputMode.
namespace DataModes
{
QStringList texts();
}

// Film file types offered for export; the chosen one is appended to the
// content to propose a file name.
namespace FilmFileTypes
{
QStringList texts();
}

// Leading digit of an ITF-14 product code: "0" … "9".
namespace IndicatorDigits
{
QStringList texts();
}
