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

// Runs a QtTest class under a QApplication with the offscreen platform, so
// no test needs a display server, speaking Chinese as the window does by
// default.
#define MARQUETTA_TEST_MAIN(TestClass)                                                             \
    int main(int argc, char **argv)                                                                \
    {                                                                                              \
        qputenv("QT_QPA_PLATFORM", "offscreen");                                                   \
        MARQUETTA_TEST_SETTINGS                                                                    \
        QApplication app(argc, argv);                                                              \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                   \
        Language::install(Language::Chinese);                                                      \
        TestClass tc;                                                                              \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&tc, argc, argv);                                                      \
    }

// For tests that check the diagnostic trace, which is off by default.
#define MARQUETTA_TEST_MAIN_WITH_DIAGNOSTICS(TestClass)                                            \
    int main(int argc, char **argv)                                                                \
    {                                                                                              \
        qputenv("QT_QPA_PLATFORM", "offscreen");                                                   \
        MARQUETTA_TEST_SETTINGS                                                                    \
        QApplication app(argc, argv);                                                              \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                   \
        Diagnostics::setEnabled(true);                                                             \
        TestClass tc;                                                                              \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&tc, argc, argv);                                                      \
    }
