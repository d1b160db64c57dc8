#pragma once

#include "tools/recttool.h"

// Places a two-dimensional symbol; it keeps the font of its constructor.
class TwodTool : public RectTool
{
public:
    explicit TwodTool(ShapeKind kind = ShapeKind::twod);

protected:
    RectLikeItem *createItem() const override;
};
