#pragma once

#include <QByteArray>
#include <QImage>

// Reads the 24-bit, three-plane, run-length encoded PCX files our film
// writers produce (Qt has no PCX reader). Returns a null image for anything
// else or for a damaged file.
QImage readFilmPcx(const QByteArray &file);
