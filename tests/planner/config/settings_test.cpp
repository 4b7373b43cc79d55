/*
 * Checks how the settings travel in the tag of the chart's "Addon" style. Entries share one
 * string, each opened by Y with P between key and value. Entries the settings do not know survive
 * a write, and absent or unreadable colours give each level's default. Writing adds the style only
 * when there is something to save.
 */
#include "config/settings.h"

#include "control/tavora_chart_ctl.h"
#include "model/styles.h"

#include <gtest/gtest.h>

namespace {

const QString Y(QChar(0x00FF));
const QString P(QChar(0x00FE));

class SettingsTest : public ::testing::Test
{
protected:
    SettingsTest()
    {
        chart.setErrorReports(RE_RAISEEVENT);
        chart.Styles()->Add("Addon");
    }

    void setAddonTag(const QString &tag) { chart.Styles()->Item("Addon")->setTag(tag); }
    [[nodiscard]] QString addonTag() { return chart.Styles()->Item("Addon")->Tag(); }

    TavoraChartCtl chart;
    clsSettings settings{chart};
};

TEST_F(SettingsTest, AbsentValuesGiveTheDefaults)
{
    settings.ReadData();
    EXPECT_EQ(settings.DeleteAfterDays(), 0);
    const OLE_COLOR defaults[] = {0xFFFFFF, 0x80FFFF, 0x4080FF, 0x004080, 0x800000, 0x0000FF};
    // The loop indexes the table by level, so the table needs one entry per level.
    for (int level = 0; level < clsSettings::UtilizationLevels; ++level)
        EXPECT_EQ(settings.UtilizationColor(level), defaults[level]) << level;
}

// How a stored colour reads: a number other than white is used, anything else gives the
// level's default.
TEST_F(SettingsTest, StoredColoursRead)
{
    const struct {
        int index;
        QString stored;
        OLE_COLOR expected;
    } cases[] = {
        {1, "255", 255},
        {2, "16777215", 0x4080FF},
        {3, "red", 0x004080},
        {4, "12abc", 0x800000},
        {5, "-1", 0},
        {0, "-2147483633", 0x8000000F},
        {7, "4660", 4660},
        {8, "", 0},
    };
    QString tag;
    for (const auto &c : cases)
        tag += Y + "$UtilizationColor" + QString::number(c.index) + P + c.stored;
    setAddonTag(tag);
    settings.ReadData();
    for (const auto &c : cases)
        EXPECT_EQ(settings.UtilizationColor(c.index), c.expected) << c.index;
}

TEST_F(SettingsTest, WrittenValuesTravelInTheAddonStyleAndKeepOtherEntries)
{
    setAddonTag(Y + "$Other" + P + "kept" + Y + "$DeleteAfterDays" + P + "30");
    settings.ReadData();
    EXPECT_EQ(settings.DeleteAfterDays(), 30);

    settings.setDeleteAfterDays(45);
    settings.setUtilizationColor(1, 0);
    settings.setUtilizationColor(2, 0x8000000F);
    settings.WriteData();
    // DeleteAfterDays keeps its place and $Other is left untouched, while the colour entries that
    // were not stored before are appended after them.
    EXPECT_EQ(addonTag(), Y + "$Other" + P + "kept" + Y + "$DeleteAfterDays" + P + "45" + Y
                              + "$UtilizationColor1" + P + "-1" + Y + "$UtilizationColor2" + P
                              + "-2147483633");

    clsSettings reread(chart);
    reread.ReadData();
    EXPECT_EQ(reread.DeleteAfterDays(), 45);
    EXPECT_EQ(reread.UtilizationColor(1), 0u);
    EXPECT_EQ(reread.UtilizationColor(2), 0x8000000Fu);
}

TEST_F(SettingsTest, WithoutTheAddonStyleValuesStayAsTheyWere)
{
    settings.setDeleteAfterDays(12);
    // With the style gone, ReadData finds nothing to read, so the value set beforehand stays, and
    // WriteData puts nothing into the other style's tag.
    chart.Styles()->Remove("Addon");
    chart.Styles()->Add("Other");
    settings.ReadData();
    settings.WriteData();
    EXPECT_EQ(settings.DeleteAfterDays(), 12);
    EXPECT_TRUE(chart.Styles()->Item("Other")->Tag().isEmpty());
}

// Writing into a timetable without the style adds it after the others, so the values are saved.
TEST_F(SettingsTest, WritingAddsTheMissingAddonStyleOnlyWithValues)
{
    chart.Styles()->Remove("Addon");
    chart.Styles()->Add("Other");
    settings.WriteData();
    // Nothing has been set, so writing adds no style.
    EXPECT_EQ(chart.Styles()->Count(), 1);

    settings.setDeleteAfterDays(12);
    settings.WriteData();
    ASSERT_EQ(chart.Styles()->Count(), 2);
    // Item("2") looks up the style by position, which shows that the added style comes second.
    EXPECT_EQ(chart.Styles()->Item("2")->Key(), "Addon");
    EXPECT_EQ(addonTag(), Y + "$DeleteAfterDays" + P + "12");
}

} // namespace
