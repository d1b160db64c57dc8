#pragma once

#include <QString>

// The bitmap film file that the film dialogs and the design preview write and
// read back to show a barcode. It lives in a private directory of this
// process (created on first use, removed at exit): the application directory
// is read-only once the program is installed, and a shared file would let two
// running instances overwrite each other's preview.
namespace PreviewFile
{

// Full path of "desgin.bmp" in the private directory. Returns the same path
// for the whole run; empty only when no writable temporary directory exists.
QString path();

// The private directory itself, for other scratch files of the film writers.
QString directory();

} // namespace PreviewFile
