// The window tests' runner: the offscreen platform unless one is set, the window font and
// translation, then every test.
#include <gtest/gtest.h>

#include <QApplication>

#include "ui/forms.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    velmora::forms::Install_platform(app);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
