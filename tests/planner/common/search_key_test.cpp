#include "common/search_key.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// Ctrl+K presses the search button, and is not typed; other keys and a disabled button do
// nothing.
TEST(SearchKey, CtrlKPressesTheSearchButton)
{
    QLineEdit field;
    QToolButton button;
    AttachSearchKey(&field, &button);
    QSignalSpy clicked(&button, &QToolButton::clicked);

    QTest::keyClick(&field, Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(clicked.count(), 1);
    QTest::keyClick(&field, Qt::Key_K);
    QTest::keyClick(&field, Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_EQ(field.text(), QStringLiteral("k"));

    button.setEnabled(false);
    QTest::keyClick(&field, Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(clicked.count(), 1);
}

} // namespace
