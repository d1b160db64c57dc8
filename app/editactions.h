#pragma once

#include "canvas/drawscene.h"

#include <functional>

class LabelDocument;

// The edit and arrange menus' work on the selection of the active label:
// clipboard, deletion, grouping, stacking and alignment. Each is one step
// of that label's history, or none when it changes nothing.
class EditActions
{
public:
    using ActiveLabel = std::function<LabelDocument *()>;
    explicit EditActions(ActiveLabel activeLabel);

    void copy();
    void cut();
    void paste();
    void deleteSelection();
    void group();
    void ungroup();
    // Puts the first selected item just above (or below) every shape it
    // overlaps; false when that changes nothing.
    bool restack(bool toFront);
    void align(AlignType type);

private:
    ActiveLabel m_activeLabel;
};
