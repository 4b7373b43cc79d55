#include "style_editor_fixture.h"

#include "config/style_editors.h"

#include <QWidget>

using namespace korvane::test;

namespace {

using StyleEditorsTest = StyleEditorTest;

// One editor per kind: asking again gives the open one; a closed one is made anew.
TEST_F(StyleEditorsTest, OneOpenEditorPerKind)
{
    QWidget owner;
    clsStyleEditors editors(chart, store, &owner);
    frmStyles *appointments = editors.Show(Appointments);
    ASSERT_NE(appointments, nullptr);
    EXPECT_TRUE(appointments->isVisible());
    EXPECT_EQ(appointments->parentWidget(), &owner);
    EXPECT_EQ(editors.Show(Appointments), appointments);
    frmStyles *resources = editors.Show(Resources);
    ASSERT_NE(resources, nullptr);
    EXPECT_NE(resources, appointments);
    EXPECT_EQ(resources->windowTitle(), QStringLiteral("Styles - Resources"));

    appointments->close();
    EXPECT_EQ(editors.Open(Appointments), nullptr);
    frmStyles *again = editors.Show(Appointments);
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->isVisible());
    EXPECT_EQ(editors.Open(Appointments), again);

    EXPECT_EQ(editors.Show(3), nullptr);
    EXPECT_EQ(dialogRecorder().messages.size(), 1u);
}

// Closing all editors tells the listeners once per open editor, and later changes of the
// chart's styles are no business of a closed editor.
TEST_F(StyleEditorsTest, CloseAllNotifiesForEachOpenEditor)
{
    QWidget owner;
    clsStyleEditors editors(chart, store, &owner);
    editors.Show(Appointments);
    editors.Show(Resources);
    log.clear();

    editors.CloseAll();
    log.sort();
    EXPECT_EQ(log, QStringList({"L1 ItemStylesChanged", "L1 RowStylesChanged"}));
    EXPECT_EQ(editors.Open(Appointments), nullptr);
    EXPECT_EQ(editors.Open(Resources), nullptr);

    log.clear();
    editors.CloseAll();
    EXPECT_TRUE(log.isEmpty());
}

} // namespace
