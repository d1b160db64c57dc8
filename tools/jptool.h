#pragma once

#include "tools/recttool.h"

// Places a retail product barcode for film output.
class JpTool : public RectTool
{
public:
    explicit JpTool(ShapeKind kind = ShapeKind::jp);

protected:
    RectLikeItem *createItem() const override;
    bool completeItem() override;
};
