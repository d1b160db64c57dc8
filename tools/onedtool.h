#pragma once

#include "tools/recttool.h"

// Places a one-dimensional barcode.
class OnedTool : public RectTool
{
public:
    explicit OnedTool(ShapeKind kind = ShapeKind::oned);

protected:
    RectLikeItem *createItem() const override;
};
