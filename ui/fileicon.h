#pragma once

#include <QIcon>
#include <QString>

// An icon read from its file when it is first drawn or measured. QIcon reads
// and decodes an image file as soon as it is made, and the window makes an
// icon for every action at start, most of which only show in menus that may
// never open.
QIcon fileIcon(const QString &path);
