#pragma once

#include "tools/recttool.h"

// Places a line of text.
class TextTool : public RectTool
{
public:
    explicit TextTool(ShapeKind kind = ShapeKind::text);

protected:
    RectLikeItem *createItem() const override;
    const char *removalNote() const override;
};
