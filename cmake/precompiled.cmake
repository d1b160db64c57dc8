# Precompiled Qt and standard headers, one set per layer: parsing these
# headers is most of what compiling a small file of ours costs, and with
# them a library file compiles in 55-75 % of the time. Each layer gets only
# what it may include, so a layer that uses a higher layer's Qt module still
# fails to build.
#
# They pay only when files are compiled. Each header is 120-150 MB, and
# ccache reads the whole of it to look a file up: a hit then costs 0.7 s
# instead of 0.04 s, which makes a build from a warm cache slower. So they
# are on by default only where no ccache is found (MARQUETTA_PCH). ccache
# caches files compiled with them when its sloppiness includes pch_defines
# and time_macros (CMake passes the header with -include).
#
# The tests take none: the one header a test would need (<QtTest> and the
# widgets) takes longer to load than a test file takes to parse what it
# includes, and every test's small moc file would load it too.

set(MARQUETTA_PCH_ENGINE
  <algorithm> <cmath> <cstring> <functional> <memory> <optional> <vector>
  <QByteArray> <QColor> <QCoreApplication> <QDir> <QFile> <QFileInfo> <QFont>
  <QImage> <QPainter> <QRectF> <QString> <QStringList> <QVector>)
set(MARQUETTA_PCH_LABEL ${MARQUETTA_PCH_ENGINE}
  <QGraphicsItem> <QGraphicsScene> <QPainterPath> <QPointer> <QStyleOptionGraphicsItem>
  <QTransform> <QUndoCommand>)
set(MARQUETTA_PCH_UI ${MARQUETTA_PCH_LABEL}
  <QAction> <QApplication> <QCheckBox> <QComboBox> <QDialog> <QDialogButtonBox>
  <QFormLayout> <QLabel> <QLineEdit> <QMenu> <QPushButton> <QSettings> <QSpinBox>
  <QTextStream> <QUndoStack> <QVBoxLayout> <QWidget>)

# Only C++ files take them (the libraries hold no C file today, but a C
# file would not parse <QString>).
function(marquetta_precompile target)
  if(NOT MARQUETTA_PCH)
    return()
  endif()
  set(headers)
  foreach(header ${ARGN})
    list(APPEND headers "$<$<COMPILE_LANGUAGE:CXX>:${header}>")
  endforeach()
  target_precompile_headers(${target} PRIVATE ${headers})
endfunction()
