#pragma once

#include <QGraphicsItem>
#include <QImage>
#include <QRandomGenerator>
#include <QString>
#include <QVariantMap>

class QGraphicsScene;

// Random stored state for shapes and a snapshot of everything a shape
// stores, for the design round-trip and clipboard tests. Both walk the
// item's Qt properties and the optional attribute table of the design file,
// so a property or attribute added later is covered without a change here.
namespace ShapeState
{

// Gives every stored property of item a random value different from the
// one it has: Qt properties by type, the optional attributes of its
// element, corner radii, arc angles, rotation and z. A group's own
// properties only: its shapes are randomised before they are grouped, as a
// user edits them. Path vertices and image files are left to the fixture
// that built the item.
void randomise(QGraphicsItem *item, QRandomGenerator &random);

// Everything the item stores, for comparison; a group lists its shapes'
// snapshots in stacking order under "children". Positions and z are left
// out when withPlacement is false (pasted copies sit elsewhere).
QVariantMap snapshot(const QGraphicsItem *item, bool withPlacement = true);

// Empty when the two snapshots agree; otherwise the first difference, with
// its path. Reals agree within the six significant digits the design
// file keeps (1e-3 below 1000).
QString difference(const QVariant &expected, const QVariant &actual,
                   const QString &path = QString());

// The scene's rectangle rendered on white, selection cleared, handles hidden.
QImage render(QGraphicsScene &scene);

} // namespace ShapeState
