#pragma once

#include "tools/recttool.h"

// Places an image; after the drag the user picks its file.
class ImgTool : public RectTool
{
public:
    explicit ImgTool(ShapeKind kind = ShapeKind::img);

protected:
    RectLikeItem *createItem() const override;
    const char *removalNote() const override;
    // Asks for the image file; a cancelled dialog or a file that is no
    // usable picture (with a message) places nothing.
    bool completeItem() override;
};
