#include <QApplication>
#include <gtest/gtest.h>

#include "support/dialog_recorder.h"

// Widgets need a QApplication; tests run on the offscreen platform and never block on a dialog.
int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new korvane::test::DialogRecorderEnvironment);
    return RUN_ALL_TESTS();
}
