/*
 * Checks how the style collection keeps the style references held by other chart objects
 * consistent. Removing or clearing styles rewrites those references, a reference is stored trimmed
 * with "0" for nothing, and "0" reaches the default style only through mp_oResolveStyle. New
 * styles carry fixed defaults, and keys and image lists are validated. StyleReferenceTest builds
 * one object of each referring kind; refer writes a single reference into all of them, and
 * references and pictures read every one back, so each case covers all kinds at once. Failures are
 * checked through the fixture's reports and numbers.
 */
#include "model_fixture.h"
#include "model/image_list.h"
#include "model/predecessors.h"
#include "render/colors.h"

namespace {

// One object of every kind that refers to a style, all with the same reference and picture.
class StyleReferenceTest : public ModelTest
{
protected:
    // The three styles give the positions 1 to 3 that the removal cases rely on. M1 gets I1 as a
    // predecessor so that link() has an object to return, and the single heading gives the row the
    // cell that RowValue(1) returns.
    StyleReferenceTest()
    {
        ctl.Styles()->Add("A");
        ctl.Styles()->Add("B");
        ctl.Styles()->Add("C");
        ctl.RowHeadings()->Add("H");
        addRows({"R1"});
        ctl.GanttItems()->Add("i", "R1", 1, 2, "I1");
        ctl.Milestones()->Add("m", "R1", 1, "M1");
        ctl.Milestones()->Item("M1")->Predecessors()->Add("I1");
        ctl.PercentageGroups()->Add("G1");
        ctl.TimeBlocks()->Add(1, 2, "T1");
    }

    void refer(const QString &styleIndex)
    {
        // The requires-expression is evaluated per object type, so setPictureIndex is called only
        // on the kinds that accept a long. The others take only the style reference.
        const auto apply = [&](auto &object) {
            object.setStyleIndex(styleIndex);
            if constexpr (requires { object.setPictureIndex(4L); })
                object.setPictureIndex(4);
        };
        apply(*ctl.RowHeadings()->Item(1));
        apply(*row());
        apply(*row()->RowValue(1));
        apply(*ctl.GanttItems()->Item("I1"));
        apply(*ctl.Milestones()->Item("M1"));
        apply(*link());
        apply(*ctl.PercentageGroups()->Item("G1"));
        apply(*ctl.TimeBlocks()->Item("T1"));
    }

    // The references of all eight kinds, and the picture numbers of the five that have one.
    [[nodiscard]] QStringList references()
    {
        return {ctl.RowHeadings()->Item(1)->StyleIndex(), row()->StyleIndex(),
                row()->RowValue(1)->StyleIndex(), ctl.GanttItems()->Item("I1")->StyleIndex(),
                ctl.Milestones()->Item("M1")->StyleIndex(), link()->StyleIndex(),
                ctl.PercentageGroups()->Item("G1")->StyleIndex(),
                ctl.TimeBlocks()->Item("T1")->StyleIndex()};
    }
    // The order matches the first five entries of references(), so each list compares against one
    // repeated value.
    [[nodiscard]] QList<long> pictures()
    {
        return {ctl.RowHeadings()->Item(1)->PictureIndex(), row()->PictureIndex(),
                row()->RowValue(1)->PictureIndex(), ctl.GanttItems()->Item("I1")->PictureIndex(),
                ctl.Milestones()->Item("M1")->PictureIndex()};
    }

    // Both helpers look the object up again on every call instead of caching it, so they follow
    // the collections as they stand after each step.
    std::shared_ptr<clsRow> row() { return ctl.Rows()->Item("R1"); }
    std::shared_ptr<clsPredecessor> link()
    {
        return ctl.Milestones()->Item("M1")->Predecessors()->Item("1");
    }
};

} // namespace

// Removing style B (position 2 of A, B, C), by position or by key in any letter case: the
// references 2 and B fall back to "0" and lose their picture, 3 becomes 2, the rest stay.
TEST_F(StyleReferenceTest, RemovingAStyleAdjustsEveryReference)
{
    // before is the reference written by refer, after is the value every kind must hold after the
    // removal, and losesPicture says whether the picture index must end at 0 instead of 4.
    struct Case {
        const char *before;
        const char *after;
        bool losesPicture;
    };
    // With A, B, C at positions 1 to 3, removing B works as follows: "2" and "B" named it and fall
    // back to "0"; "3" shifts down to "2"; "1", "A" and "C" stay. A reference that was already "0"
    // stays "0", but it ends with picture 0 as well.
    const Case cases[] = {
        {"2", "0", true},  {"B", "0", true},  {"3", "2", false}, {"1", "1", false},
        {"A", "A", false}, {"C", "C", false}, {"0", "0", true},
    };
    // Address "b" shows that removal by key ignores letter case.
    for (const char *address : {"2", "B", "b"}) {
        for (const Case &c : cases) {
            // The styles are rebuilt for every case because the previous Remove left only A and C.
            ctl.Styles()->Clear();
            for (const char *key : {"A", "B", "C"})
                ctl.Styles()->Add(key);
            refer(c.before);
            ctl.Styles()->Remove(address);
            EXPECT_EQ(references(), QStringList(8, c.after)) << address << ' ' << c.before;
            EXPECT_EQ(pictures(), QList<long>(5, c.losesPicture ? 0 : 4))
                << address << ' ' << c.before;
        }
    }
    EXPECT_TRUE(reports().isEmpty());
}

// In mp_sChangeStyleIndex, only the plain text "4" is rewritten, to "3". "03" has the value 3 yet
// is kept as written, and "2.0" is left unchanged.
TEST_F(StyleReferenceTest, NumericReferencesCompareAsTextAndByValue)
{
    const std::pair<const char *, const char *> cases[] = {{"03", "03"}, {"4", "3"}, {"2.0", "2.0"}};
    for (const auto &[before, after] : cases)
        EXPECT_EQ(clsStyles::mp_sChangeStyleIndex(before, "3", "C"), after) << before;
    // The key comparison here is exact, so the lower-case "c" is not matched against "C".
    EXPECT_EQ(clsStyles::mp_sChangeStyleIndex("c", "3", "C"), "c");
}

TEST_F(StyleReferenceTest, ClearingStylesSendsEveryReferenceToTheDefault)
{
    refer("B");
    ctl.Styles()->Clear();
    EXPECT_EQ(references(), QStringList(8, "0"));
    EXPECT_EQ(pictures(), QList<long>(5, 0));
    // Clearing records no removed objects, unlike Remove.
    EXPECT_TRUE(ctl.Styles()->RemovedObjects().empty());

    // Add does not rewrite existing references, so a "1" written after the clear is still "1" once
    // A exists.
    refer("1");
    ctl.Styles()->Add("A");
    EXPECT_EQ(references(), QStringList(8, "1"));
}

// Surrounding blanks are trimmed, and a reference that is empty or blank is stored as "0".
TEST_F(ModelTest, StyleIndexIsStoredTrimmedWithZeroForNothing)
{
    addRows({"R1"});
    const auto row = ctl.Rows()->Item("R1");
    const std::pair<const char *, const char *> cases[] = {
        {"  S1 ", "S1"}, {"   ", "0"}, {"", "0"}, {"2", "2"}};
    for (const auto &[given, stored] : cases) {
        row->setStyleIndex(given);
        EXPECT_EQ(row->StyleIndex(), stored) << given;
    }
}

// "0" names the default style inside the library; the public Item knows no such position.
TEST_F(ModelTest, DefaultStyleIsReachedOnlyThroughResolution)
{
    ctl.Styles()->Add("S1");
    // The lookup ignores case: "s1" finds the style added as "S1".
    EXPECT_EQ(ctl.Styles()->mp_oResolveStyle("0"), ctl.Styles()->mp_oDefaultStyle());
    EXPECT_EQ(ctl.Styles()->mp_oResolveStyle("s1"), ctl.Styles()->Item("1"));
    EXPECT_TRUE(reports().isEmpty());

    EXPECT_EQ(ctl.Styles()->Item("0"), nullptr);
    EXPECT_EQ(reports(), QStringList{"50188|Style object not found, v_lIndex out of bounds|"
                                     "KorvaneGanttControl.clsStyles.Get m_oItem"});
    // The record is emptied so the next check sees only the two failed resolutions. A leading
    // blank in " 1" is enough to make that lookup fail.
    spy.clear();
    EXPECT_EQ(ctl.Styles()->mp_oResolveStyle("2"), nullptr);
    EXPECT_EQ(ctl.Styles()->mp_oResolveStyle(" 1"), nullptr);
    EXPECT_EQ(numbers(), (QList<long>{50188, 50195}));
}

TEST_F(ModelTest, NewStyleHasTheDocumentedDefaults)
{
    // The key is trimmed on Add, which is why "S1" finds the style added as " S1 ".
    ctl.Styles()->Add(" S1 ");
    const auto style = ctl.Styles()->Item("S1");
    ASSERT_TRUE(style);
    EXPECT_EQ(style->BackColor(), 0x8000000Fu);
    EXPECT_EQ(style->mp_oResolvedColor(clsStyle::BackColourSlot), ConvertColor(0x8000000F));
    EXPECT_EQ(style->ForeColor(), 0u);
    EXPECT_EQ(style->HatchFactor(), 5);
    EXPECT_EQ(style->OffsetTop(), 10);
    EXPECT_EQ(style->PictureXMargin(), 3);
    EXPECT_EQ(style->MiddlePictureIndex(), -1);
    EXPECT_EQ(style->SelectionRectangleOffsetBottom(), 3);
    EXPECT_EQ(style->CaptionAlignmentHorizontal(), HAL_CENTER);
    EXPECT_EQ(style->ArrowSize(), 2);
    EXPECT_TRUE(style->UseMask());
    EXPECT_FALSE(style->Fixed());
    EXPECT_TRUE(style->Dirty());

    // Dirty is cleared first, so the next check shows that a setter marks the style dirty again.
    style->setDirty(false);
    style->setBorderColor(0x0000FF);
    EXPECT_TRUE(style->Dirty());
    // The low byte of 0x0000FF ends up as the red channel.
    EXPECT_EQ(style->mp_oResolvedColor(clsStyle::BorderColourSlot), QColor(255, 0, 0));
}

TEST_F(ModelTest, StyleKeyValidation)
{
    ctl.Styles()->Add("A");
    ctl.Styles()->Add("12");
    ctl.Styles()->Add("a");
    // The rejected keys "12" and "a" (equal to "A" apart from case) produce the three reports, yet
    // Count() afterwards is still 3.
    EXPECT_EQ(numbers(), (QList<long>{50182, 50182, clsCollectionBase::DuplicateKeyNumber}));
    EXPECT_EQ(reports().first(), "50182|Numeric or duplicate Style object key|"
                                 "KorvaneGanttControl.clsStyle.Let Key");
    EXPECT_EQ(ctl.Styles()->Count(), 3);
}

// Only an image list is taken, unless WebEnabled turns the check off; no object clears.
TEST_F(ModelTest, ImageListMustBeAnImageList)
{
    ctl.Styles()->Add("S1");
    const auto style = ctl.Styles()->Item("S1");
    clsImageList images;
    QObject other;
    // The second call is refused because a plain QObject is not a clsImageList, so the first list
    // stays set.
    style->setImageList(&images);
    style->setImageList(&other);
    EXPECT_EQ(style->ImageList(), &images);
    EXPECT_EQ(reports(), QStringList{"50181|Object specified is not an ImageList|"
                                     "KorvaneGanttControl.clsStyle.Set ImageList"});

    // With WebEnabled on, the type check is skipped and the plain QObject is accepted.
    ctl.setWebEnabled(true);
    style->setImageList(&other);
    EXPECT_EQ(style->ImageList(), &other);
    // Dirty is reset here so the final check shows that assigning nullptr clears the list without
    // marking the style dirty.
    style->setDirty(false);
    style->setImageList(nullptr);
    EXPECT_EQ(style->ImageList(), nullptr);
    EXPECT_FALSE(style->Dirty());
}
