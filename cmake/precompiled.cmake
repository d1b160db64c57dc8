# Precompiled Qt and standard headers, one set per layer: parsing these
# headers is most of what compiling a small file of ours costs. Each layer
# gets only what it may include, so a layer that uses a higher layer's Qt
# module still fails to build. The tests share one header (REUSE_FROM): a
# precompiled header is as large as a test object and as slow to make.
#
# ccache caches the files compiled with them when its sloppiness includes
# pch_defines and time_macros (CMake passes the header with -include).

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
set(MARQUETTA_PCH_TESTS ${MARQUETTA_PCH_UI}
  <QtTest> <QTemporaryDir>)

# Only C++ files take them (the libraries hold no C file today, but a C
# file would not parse <QString>).
function(marquetta_precompile target)
  set(headers)
  foreach(header ${ARGN})
    list(APPEND headers "$<$<COMPILE_LANGUAGE:CXX>:${header}>")
  endforeach()
  target_precompile_headers(${target} PRIVATE ${headers})
endfunction()
