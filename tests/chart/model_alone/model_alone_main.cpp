#include <QGuiApplication>
#include <gtest/gtest.h>

// Styles hold fonts, which need the GUI application; no window is ever shown.
int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
