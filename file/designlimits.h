#pragma once

// What a design file may hold. Anything beyond these either stops the reader
// with an error naming the element (sizes that cost memory or time to keep)
// or is clamped once where it is read (values that would make painting
// misbehave), so that no painting has to check them again.
namespace DesignLimits
{

// Refused: more item elements in one design, more vertices in one path
// element, longer attribute values (contents, paths, fonts).
constexpr int maxItems = 10000;
constexpr int maxVertices = 100000;
constexpr int maxAttributeLength = 1024 * 1024;

// Clamped: every real number of a design (positions, sizes, z, rotations,
// radii, vertices) to +-maxMagnitude; canvas sides to 0..maxCanvasSide;
// arc angles to +-maxArcAngle degrees; font point sizes to maxFontPoints.
constexpr double maxMagnitude = 1e6;
constexpr int maxCanvasSide = 100000;
constexpr int maxArcAngle = 720;
constexpr int maxFontPoints = 5000;

} // namespace DesignLimits
