#pragma once

#include "items/mergecheck.h"

class QString;
class QWidget;

// The progress of a long run over records, as a window-modal dialog over
// `parent` that shows after 400 ms and whose "取消" stops the run. The
// dialog lives as long as the returned function.
MergeProgress windowProgress(QWidget *parent, const QString &what);
