#pragma once

#include "base/diagnostics.h"
#include "base/language.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

// Settings written by a test (recent files, window layout, language) go to
// a folder of its own that is removed at the end, never to the user's.
#define MARQUETTA_TEST_SETTINGS                                                                    \
    QTemporaryDir settingsDir;                                                                     \
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());         \
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir.path());

// The application every test runs under: the offscreen platform, so no
// test needs a display server, and the interface in Chinese (the code
// speaks English; the tests read the window as most users see it).
#define MARQUETTA_TEST_APPLICATION                                                                 \
    qputenv("QT_QPA_PLATFORM", "offscreen");                                                       \
    MARQUETTA_TEST_SETTINGS                                                                        \
    QApplication app(argc, argv);                                                                  \
    app.setAttribute(Qt::AA_Use96Dpi, true);                                                       \
    Language::install(Language::Chinese);

#define MARQUETTA_TEST_MAIN(TestClass)                                                             \
    int main(int argc, char **argv)                                                                \
    {                                                                                              \
        MARQUETTA_TEST_APPLICATION                                                                 \
        TestClass tc;                                                                              \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&tc, argc, argv);                                                      \
    }

// For tests that check the diagnostic trace, which is off by default.
#define MARQUETTA_TEST_MAIN_WITH_DIAGNOSTICS(TestClass)                                            \
    int main(int argc, char **argv)                                                                \
    {                                                                                              \
        MARQUETTA_TEST_APPLICATION                                                                 \
        Diagnostics::setEnabled(true);                                                             \
        TestClass tc;                                                                              \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&tc, argc, argv);                                                      \
    }
