/*
 * Tests the resource dialog frmResource against a chart whose style list holds two row styles and
 * one appointment style. Each test builds the dialog for a new resource (empty key) or an existing
 * row key, works its fields and buttons, and then reads the chart's rows and their add-on data. A
 * logging listener registered on the store counts the row change notices sent on each OK. The
 * store fixture supplies the rows R1 and R2, captioned "Bay 1" and "Bay 2".
 */
#include "common/picture_files.h"
#include "common/picture_preview.h"
#include "editing/frm_resource.h"
#include "planner/store/store_fixture.h"
#include "store/addon_data.h"

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTest>

using namespace korvane::test;

namespace {

// Key of the add-on entry in a row's tag that holds the state of the core-times box: "1" when
// checked, "0" when not.
const QString UtilizMode = QStringLiteral("$UTILIZMODE");

class ResourceDialogTest : public StoreTest
{
protected:
    // Only "Bays" and "Staff" get the row usage, so the dialog's style list holds just those two;
    // "Appointment" is there to test a row whose style is not offered.
    void SetUp() override
    {
        for (const char *key : {"Bays", "Staff"}) {
            chart.Styles()->Add(QString::fromLatin1(key));
            chart.Styles()->Item(QString::fromLatin1(key))->setUsage(STU_Row);
        }
        chart.Styles()->Add(QStringLiteral("Appointment"));
        chart.Styles()->Item(QStringLiteral("Appointment"))->setUsage(STU_GantItem);
        // Without the listener no row change notice is logged, and rowsChanged stays 0.
        store.AddMessenger(listener);
    }
    // Unregisters the listener added in SetUp, so each test leaves the store with the messengers
    // it had before.
    void TearDown() override { store.RemoveMessenger(listener); }

    // Counts the logged lines from this listener that report a row change; one OK adds one such
    // line.
    [[nodiscard]] long rowsChanged() const { return log.count(QStringLiteral("L RowsChanged")); }

    static void typeName(frmResource &dialog, const QString &name)
    {
        // Selecting the whole text first makes the typed name replace the old caption instead of
        // being appended to it.
        dialog.nameField()->selectAll();
        QTest::keyClicks(dialog.nameField(), name);
    }

    LoggingListener listener{QStringLiteral("L"), log};
};

} // namespace

// A new resource: OK adds one row with a fresh key, the shown fields and "$UTILIZMODE"; OK again
// with the same name adds no second row but keeps the row up to date; another name adds the next
// resource. Every OK tells the listeners that the rows changed.
TEST_F(ResourceDialogTest, OkTwiceAddsOneRow)
{
    frmResource dialog(chart, store, {});
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("New Resources"));
    EXPECT_EQ(dialog.styleList()->currentText(), QStringLiteral("Bays"));
    EXPECT_EQ(dialog.styleList()->count(), 2);
    dialog.show();

    // The first OK creates the row from the name alone; the second OK, after a new style and the
    // box, must update that same row, so the count stays 3.
    typeName(dialog, QStringLiteral("Bay 3"));
    QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
    dialog.styleList()->setCurrentText(QStringLiteral("Staff"));
    dialog.coreTimesOnly()->setChecked(true);
    QTest::mouseClick(dialog.okButton(), Qt::LeftButton);

    ASSERT_EQ(chart.Rows()->Count(), 3);
    // Rows are counted from 1, so position 3 is the row added after R1 and R2.
    const auto row = chart.Rows()->mp_oAt(3);
    EXPECT_EQ(row->Key().size(), 38);
    EXPECT_EQ(row->Key(), dialog.rowKey());
    EXPECT_EQ(row->Caption(), QStringLiteral("Bay 3"));
    EXPECT_TRUE(row->MergeRowValues());
    EXPECT_TRUE(row->GanttItemContainer());
    EXPECT_EQ(row->StyleIndex(), QStringLiteral("Staff"));
    EXPECT_EQ(clsAddOnData(row->Tag()).Value(UtilizMode), QStringLiteral("1"));
    // Two OKs give two notices, even though only the first one added a row.
    EXPECT_EQ(rowsChanged(), 2);
    EXPECT_TRUE(dialog.isVisible());

    // With a new name the next OK adds a separate row and leaves "Bay 3" as it was.
    typeName(dialog, QStringLiteral("Bay 4"));
    QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
    ASSERT_EQ(chart.Rows()->Count(), 4);
    EXPECT_EQ(chart.Rows()->mp_oAt(4)->Caption(), QStringLiteral("Bay 4"));
    EXPECT_EQ(chart.Rows()->mp_oAt(3)->Caption(), QStringLiteral("Bay 3"));
}

// An existing row shows its fields and "$UTILIZMODE"; OK writes "1" or "0" and keeps the row's
// other add-on entries; Back closes without a change.
TEST_F(ResourceDialogTest, EditsAnExistingRow)
{
    // Each case gives the stored "$UTILIZMODE" value, the box state the dialog must show, the
    // state set by the test and the value OK must write.
    const struct {
        const char *stored;
        bool checkedAtFirst;
        bool checked;
        const char *written;
    } cases[] = {{"1", true, false, "0"}, {"0", false, true, "1"}, {"", false, false, "0"}};
    const auto row = chart.Rows()->Item(QStringLiteral("R1"));
    for (const auto &c : cases) {
        clsAddOnData tag;
        tag.setValue(QStringLiteral("$NOTE"), QStringLiteral("keep"));
        if (*c.stored)
            tag.setValue(UtilizMode, QString::fromLatin1(c.stored));
        row->setTag(tag.AddOnData());
        // Stored in lower case, yet the list shows "Staff" and OK writes that spelling back.
        row->setStyleIndex(QStringLiteral("staff"));
        row->setPicture(QStringLiteral("/pictures/bay.jpg"));

        frmResource dialog(chart, store, QStringLiteral("R1"));
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Resource"));
        EXPECT_EQ(dialog.nameField()->text(), QStringLiteral("Bay 1"));
        EXPECT_EQ(dialog.pictureField()->text(), QStringLiteral("/pictures/bay.jpg"));
        EXPECT_EQ(dialog.styleList()->currentText(), QStringLiteral("Staff"));
        EXPECT_EQ(dialog.coreTimesOnly()->isChecked(), c.checkedAtFirst) << c.stored;

        dialog.coreTimesOnly()->setChecked(c.checked);
        typeName(dialog, QStringLiteral("Lift"));
        QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
        EXPECT_EQ(chart.Rows()->Count(), 2);
        EXPECT_EQ(row->Caption(), QStringLiteral("Lift"));
        EXPECT_EQ(row->StyleIndex(), QStringLiteral("Staff"));
        const clsAddOnData written(row->Tag());
        EXPECT_EQ(written.Value(UtilizMode), QString::fromLatin1(c.written)) << c.stored;
        EXPECT_EQ(written.Value(QStringLiteral("$NOTE")), QStringLiteral("keep"));
        // Puts the caption back so the next case again opens the dialog on "Bay 1".
        row->setCaption(QStringLiteral("Bay 1"));
    }

    frmResource dialog(chart, store, QStringLiteral("R2"));
    dialog.show();
    typeName(dialog, QStringLiteral("Gone"));
    QTest::mouseClick(dialog.backButton(), Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(chart.Rows()->Item(QStringLiteral("R2"))->Caption(), QStringLiteral("Bay 2"));
}

// A row whose style is none of the resource styles keeps it unless the user picks one.
TEST_F(ResourceDialogTest, KeepsAnUnlistedStyle)
{
    chart.Rows()->Item(QStringLiteral("R2"))->setStyleIndex(QStringLiteral("Appointment"));
    frmResource dialog(chart, store, QStringLiteral("R2"));
    // The row's style is not in the list, so nothing is selected; saving then must not overwrite
    // the style with the list's text.
    EXPECT_EQ(dialog.styleList()->currentIndex(), -1);
    dialog.SaveDisplayed();
    EXPECT_EQ(chart.Rows()->Item(QStringLiteral("R2"))->StyleIndex(), QStringLiteral("Appointment"));
}

// "Select picture" asks "Choose picture" with the picture filter; the chosen file goes into the
// field and the preview shows it; cancelling leaves the field as it was.
TEST_F(ResourceDialogTest, ChoosesAPicture)
{
    const QString file = dir.filePath(QStringLiteral("bay.png"));
    QImage image(8, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(file));

    frmResource dialog(chart, store, {});
    // Only one file answer is queued, so the second click below finds none and behaves as if the
    // user cancelled.
    dialogRecorder().fileAnswers.assign({file});
    QTest::mouseClick(dialog.pictureButton(), Qt::LeftButton);
    ASSERT_EQ(dialogRecorder().fileDialogs.size(), 1u);
    EXPECT_EQ(dialogRecorder().fileDialogs[0].title, QStringLiteral("Choose picture"));
    EXPECT_EQ(dialogRecorder().fileDialogs[0].filter, PictureFileFilter());
    EXPECT_EQ(dialog.pictureField()->text(), file);
    EXPECT_TRUE(dialog.preview()->hasPicture());

    QTest::mouseClick(dialog.pictureButton(), Qt::LeftButton);
    EXPECT_EQ(dialog.pictureField()->text(), file);
    // The preview follows the field's text; a path with no readable file empties it.
    dialog.pictureField()->setText(dir.filePath(QStringLiteral("missing.png")));
    EXPECT_FALSE(dialog.preview()->hasPicture());
}
