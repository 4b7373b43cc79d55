#include "model_fixture.h"

#include <QRegularExpression>

TEST_F(ModelTest, ItemsWithoutKeyGetABracedUpperCaseGuid)
{
    addRows({"R1"});
    ctl.GanttItems()->Add("a", "R1", 1, 2);
    ctl.GanttItems()->Add("b", "R1", 1, 2, "   ");
    static const QRegularExpression guid(
        QStringLiteral("^\\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\}$"));
    const QString first = ctl.GanttItems()->mp_oAt(1)->Key();
    const QString second = ctl.GanttItems()->mp_oAt(2)->Key();
    EXPECT_TRUE(guid.match(first).hasMatch()) << first.toStdString();
    EXPECT_TRUE(guid.match(second).hasMatch()) << second.toStdString();
    EXPECT_NE(first, second);
    EXPECT_EQ(ctl.GanttItems()->Item(first.toLower())->Caption(), "a");
}

TEST_F(ModelTest, AddStoresItsArgumentsTrimmedAndUnchecked)
{
    addRows({"R1"});
    // An end before the start is accepted as it stands.
    ctl.GanttItems()->Add("  Oil change ", " r1 ", 45000.75, 45000.25, " K1 ", "0", "7", "L2");
    const auto item = ctl.GanttItems()->Item("K1");
    ASSERT_TRUE(item);
    EXPECT_EQ(item->Caption(), "Oil change");
    EXPECT_EQ(item->RowKey(), "r1");
    EXPECT_EQ(item->StartDate(), 45000.75);
    EXPECT_EQ(item->EndDate(), 45000.25);
    EXPECT_EQ(item->StyleIndex(), "0");
    EXPECT_EQ(item->PictureIndex(), 7);
    EXPECT_TRUE(item->Picture().isEmpty());
    EXPECT_EQ(item->LayerIndex(), "L2");
    EXPECT_EQ(item->AllowedMovement(), MT_UNRESTRICTED);
    EXPECT_TRUE(item->Dirty());
    EXPECT_EQ(item->Predecessors(), nullptr);

    ctl.GanttItems()->Add("photo", "R1", 1, 2, "K2", "0", "car.png");
    EXPECT_EQ(ctl.GanttItems()->Item("K2")->Picture(), "car.png");
    EXPECT_EQ(ctl.GanttItems()->Item("K2")->PictureIndex(), 0);
    EXPECT_TRUE(reports().isEmpty());
}

// A style argument of "0" takes the control's default item style; the style's Fixed flag
// decides whether the item may move.
TEST_F(ModelTest, DefaultItemStyleAndFixedStylesActOnAdd)
{
    addRows({"R1"});
    ctl.Styles()->Add("S1");
    ctl.Styles()->Add("Locked");
    ctl.Styles()->Item("Locked")->setFixed(true);
    struct Case {
        const char *defaultStyle;
        const char *styleArgument;
        const char *stored;
        E_MOVEMENTTYPE movement;
    };
    const Case cases[] = {
        {"S1", "0", "S1", MT_UNRESTRICTED},
        {"", "0", "0", MT_UNRESTRICTED},
        {"S1", "Locked", "Locked", MT_MOVEMENTDISABLED},
        {"Locked", "0", "Locked", MT_MOVEMENTDISABLED},
        {"", "2", "2", MT_MOVEMENTDISABLED},
    };
    for (const Case &c : cases) {
        ctl.setDefaultItemStyle(c.defaultStyle);
        ctl.GanttItems()->Add("x", "R1", 1, 2, {}, c.styleArgument);
        const auto item = ctl.GanttItems()->mp_oAt(ctl.GanttItems()->Count());
        EXPECT_EQ(item->StyleIndex(), c.stored) << c.styleArgument;
        EXPECT_EQ(item->AllowedMovement(), c.movement) << c.styleArgument;
    }
    EXPECT_TRUE(reports().isEmpty());
}

TEST_F(ModelTest, AddWithAMissingStyleReportsAndKeepsTheItem)
{
    addRows({"R1"});
    ctl.GanttItems()->Add("x", "R1", 1, 2, "K1", "Nope");
    EXPECT_EQ(reports(), QStringList{"50194|Nope\r\nStyle object not found, invalid key|"
                                     "KorvaneGanttControl.clsStyles.Get m_oItem"});
    EXPECT_EQ(ctl.GanttItems()->Count(), 1);
}

// A row key that no row has is refused with 50212; the item is appended without one. Another
// letter case of an existing row key is accepted.
TEST_F(ModelTest, ItemRowKeyMustNameARow)
{
    addRows({"R1"});
    ctl.GanttItems()->Add("x", "R7", 1, 2, "K1");
    EXPECT_EQ(reports(), QStringList{"50212|Invalid Row Key|"
                                     "KorvaneGanttControl.clsGanttItem.Let RowKey"});
    const auto item = ctl.GanttItems()->Item("K1");
    ASSERT_TRUE(item);
    EXPECT_TRUE(item->RowKey().isEmpty());

    spy.clear();
    item->setRowKey("r1");
    EXPECT_EQ(item->RowKey(), "r1");
    item->setRowKey("");
    EXPECT_EQ(item->RowKey(), "r1");
    EXPECT_EQ(numbers(), QList<long>{50212});
}

TEST_F(ModelTest, ItemKeyValidation)
{
    addRows({"R1"});
    ctl.GanttItems()->Add("a", "R1", 1, 2, "K1");
    ctl.GanttItems()->Add("b", "R1", 1, 2, "K2");
    const auto item = ctl.GanttItems()->Item("K1");
    item->setKey("k2");
    item->setKey("7");
    EXPECT_EQ(item->Key(), "K1");
    EXPECT_EQ(numbers(), (QList<long>{50211, 50211}));
    EXPECT_EQ(reports().first(), "50211|Numeric or duplicate GanttItem object key|"
                                 "KorvaneGanttControl.clsGanttItem.Let Key");
    spy.clear();
    item->setKey("K1");
    item->setKey("K3");
    EXPECT_TRUE(reports().isEmpty());
    EXPECT_EQ(ctl.GanttItems()->Item("k3"), item);
}

// The key of a new item is not validated: a key another item holds is refused by the key map,
// and the item is kept without a key, so that the key map can always be rebuilt.
TEST_F(ModelTest, AddWithATakenKeyKeepsTheItemWithoutKey)
{
    addRows({"R1"});
    ctl.GanttItems()->Add("a", "R1", 1, 2, "K1");
    ctl.GanttItems()->Add("b", "R1", 1, 2, "k1");
    EXPECT_EQ(numbers(), QList<long>{clsCollectionBase::DuplicateKeyNumber});
    ASSERT_EQ(ctl.GanttItems()->Count(), 2);
    EXPECT_TRUE(ctl.GanttItems()->mp_oAt(2)->Key().isEmpty());

    spy.clear();
    ctl.GanttItems()->Remove("1");
    EXPECT_TRUE(reports().isEmpty());
    EXPECT_EQ(ctl.GanttItems()->mp_oAt(1)->Caption(), "b");
}

TEST_F(ModelTest, AllowedMovementMarksTheItemChangedOnlyWhenItChanges)
{
    addRows({"R1"});
    ctl.GanttItems()->Add("a", "R1", 1, 2, "K1");
    const auto item = ctl.GanttItems()->Item("K1");
    item->setDirty(false);
    item->setAllowedMovement(MT_UNRESTRICTED);
    EXPECT_FALSE(item->Dirty());
    item->setAllowedMovement(MT_RESTRICTEDTOROW);
    EXPECT_TRUE(item->Dirty());
}

// Text, SeriesID, Tag, Picture and PhotoFile are kept apart from the other properties: each
// reads what was set, independently of the others, and every setter marks the item changed,
// also with an empty text on an item that has none.
TEST_F(ModelTest, RarelySetTextsAreIndependentAndMarkTheItemChanged)
{
    addRows({"R1"});
    ctl.GanttItems()->Add("a", "R1", 1, 2, "K1");
    const auto item = ctl.GanttItems()->Item("K1");
    using Getter = QString (clsGanttItem::*)() const;
    using Setter = void (clsGanttItem::*)(const QString &);
    const std::pair<Getter, Setter> texts[] = {
        {&clsGanttItem::Text, &clsGanttItem::setText},
        {&clsGanttItem::SeriesID, &clsGanttItem::setSeriesID},
        {&clsGanttItem::Tag, &clsGanttItem::setTag},
        {&clsGanttItem::Picture, &clsGanttItem::setPicture},
        {&clsGanttItem::PhotoFile, &clsGanttItem::setPhotoFile},
    };
    for (const auto &[get, set] : texts) {
        item->setDirty(false);
        ((*item).*set)(QString());
        EXPECT_TRUE(item->Dirty());
        EXPECT_TRUE(((*item).*get)().isEmpty());
    }
    for (std::size_t n = 0; n < std::size(texts); ++n) {
        item->setDirty(false);
        ((*item).*texts[n].second)(QStringLiteral("value %1").arg(n));
        EXPECT_TRUE(item->Dirty());
    }
    for (std::size_t n = 0; n < std::size(texts); ++n)
        EXPECT_EQ(((*item).*texts[n].first)(), QStringLiteral("value %1").arg(n));
    item->setTag(QString());
    EXPECT_TRUE(item->Tag().isEmpty());
    EXPECT_EQ(item->Text(), "value 0");
    EXPECT_EQ(item->mp_vGetProperty("photofile").toString(), "value 4");
}

TEST_F(ModelTest, RemovingAnItemResetsTheSelectionAndKeepsPercentages)
{
    addRows({"R1"});
    for (const char *key : {"K1", "K2", "K3"})
        ctl.GanttItems()->Add(key, "R1", 1, 2, key);
    ctl.Percentages()->Add("K2", "0", 50);
    ctl.setSelectedGanttItemIndex(0);
    EXPECT_EQ(ctl.SelectedGanttItemIndex(), 3);

    ctl.GanttItems()->Remove("k2");
    EXPECT_EQ(keys(*ctl.GanttItems()), "K1,K3");
    EXPECT_EQ(ctl.SelectedGanttItemIndex(), 0);
    EXPECT_EQ(ctl.Percentages()->Count(), 1);
    ASSERT_EQ(ctl.GanttItems()->RemovedObjects().size(), 1u);
    EXPECT_EQ(ctl.GanttItems()->RemovedObjects()[0]->Key(), "K2");
}

// Clearing items clears all percentages and the Gantt-item links of milestones; links between
// milestones stay.
TEST_F(ModelTest, ClearingItemsClearsPercentagesAndItemLinks)
{
    addRows({"R1"});
    ctl.GanttItems()->Add("a", "R1", 1, 2, "K1");
    ctl.Percentages()->Add("K1", "0", 50);
    ctl.Milestones()->Add("m1", "R1", 1, "M1");
    ctl.Milestones()->Add("m2", "R1", 1, "M2");
    const auto links = ctl.Milestones()->Item("M2")->Predecessors();
    links->Add("K1", OT_GANTTITEM);
    links->Add("M1", OT_MILESTONE);
    links->Add("K1", OT_GANTTITEM);

    ctl.GanttItems()->Clear();
    EXPECT_EQ(ctl.GanttItems()->Count(), 0);
    EXPECT_EQ(ctl.Percentages()->Count(), 0);
    ASSERT_EQ(links->Count(), 1);
    EXPECT_EQ(links->Item("1")->PredecessorKey(), "M1");
    EXPECT_TRUE(ctl.GanttItems()->RemovedObjects().empty());
}

TEST_F(ModelTest, BatchModeRebuildsTheKeyMapOnceAtTheEnd)
{
    addRows({"R1"});
    for (const char *key : {"A", "B", "C"})
        ctl.GanttItems()->Add(key, "R1", 1, 2, key);
    ctl.GanttItems()->BatchModeOn();
    ctl.GanttItems()->Remove("1");
    EXPECT_EQ(ctl.GanttItems()->mp_oEngine().m_lFindIndexByKey("C"), 3);
    ctl.GanttItems()->BatchModeOff();
    EXPECT_EQ(ctl.GanttItems()->mp_oEngine().m_lFindIndexByKey("C"), 2);
    EXPECT_EQ(ctl.GanttItems()->Item("C")->Index(), 2);
}

TEST_F(ModelTest, SortingItemsByDateAndCaption)
{
    addRows({"R1"});
    ctl.GanttItems()->Add("b", "R1", 3, 4, "A");
    ctl.GanttItems()->Add("a", "R1", 1, 2, "B");
    ctl.GanttItems()->Add("c", "R1", 2, 4, "C");
    ctl.GanttItems()->Sort("STARTDATE", false, ES_DATE);
    EXPECT_EQ(keys(*ctl.GanttItems()), "B,C,A");
    ctl.GanttItems()->Sort("Caption", true, ES_STRING);
    EXPECT_EQ(keys(*ctl.GanttItems()), "C,A,B");
    ctl.GanttItems()->Sort("Colour", true, ES_STRING);
    EXPECT_EQ(reports(), QStringList{"438|Object doesn't support this property or method|"
                                     "KorvaneGanttControl.clsGanttItems.mp_oGetProperty"});
}

TEST_F(ModelTest, ItemLookupsReportWithTheCollectionsNumbers)
{
    addRows({"R1"});
    ctl.GanttItems()->Add("a", "R1", 1, 2, "K1");
    EXPECT_EQ(ctl.GanttItems()->Item(""), nullptr);
    EXPECT_EQ(ctl.GanttItems()->Item("2"), nullptr);
    ctl.GanttItems()->Remove("abc");
    EXPECT_EQ(numbers(), (QList<long>{50215, 50218, 50000, 50220}));
    EXPECT_EQ(reports()[0], "50215|Invalid GanttItem object key, key cannot be an empty string|"
                            "KorvaneGanttControl.clsGanttItems.Get m_oItem");
    EXPECT_EQ(ctl.GanttItems()->Count(), 1);
}

// With raised errors, a failure inside a collection member reaches the host as the failure of
// that member.
TEST_F(ModelTest, RaisedErrorsLeaveTheCollectionMember)
{
    ctl.setErrorReports(RE_RAISE);
    try {
        (void)ctl.GanttItems()->Item("1");
        FAIL() << "expected a raised error";
    } catch (const ChartError &e) {
        EXPECT_EQ(e.Number, 50218);
        EXPECT_EQ(e.HelpContext, 218);
    }
}

// Placed geometry is kept in 32 bits: window pixels as they are, and a coordinate beyond them
// held at the nearest bound, so that it stays on its side of the window and an edge that was
// not trimmed still reads as untrimmed.
TEST(PlacedObject, GeometryBeyond32BitsIsHeldAtTheBounds)
{
    constexpr long Far = 5'000'000'000L;
    clsPlacedObject object;
    object.mp_SetGeometry({-Far, 12, Far, 40, -Far, 900, true});
    EXPECT_EQ(object.Left(), std::numeric_limits<qint32>::min());
    EXPECT_EQ(object.Right(), std::numeric_limits<qint32>::max());
    EXPECT_EQ(object.Top(), 12);
    EXPECT_EQ(object.Bottom(), 40);
    EXPECT_TRUE(object.mp_bLeftUntrimmed());
    EXPECT_FALSE(object.mp_bRightUntrimmed());
    EXPECT_TRUE(object.Visible());
    const ObjectGeometry g = object.mp_oGeometry();
    EXPECT_EQ(g.rightTrim, 900);
    object.mp_SetVisible(false);
    EXPECT_FALSE(object.Visible());
}

// Texts handed over as a file holds them (UTF-8) read back as strings, at the first read of any
// of them; an empty text leaves the item's own, and a change of one keeps the others.
TEST_F(ModelTest, TextsKeptAsReadReadBackAndChangeOneByOne)
{
    addRows({"R1"});
    ctl.GanttItems()->Add("own caption", "R1", 1, 2, "K1");
    const auto item = ctl.GanttItems()->Item("K1");
    item->setSeriesID("own series");
    item->setDirty(false);
    const QByteArray text = QStringLiteral("Bremsen vorne, Kunde wartet \u2013 \u00C4rger \U0001F697").toUtf8();
    clsGanttItem::ReadTextViews kept{};
    kept[clsGanttItem::TextAsRead] = text;
    kept[clsGanttItem::TagAsRead] = "tag";
    kept[clsGanttItem::PhotoFileAsRead] = "photo.jpg";
    ASSERT_TRUE(item->mp_KeepReadTexts(kept));
    EXPECT_FALSE(item->Dirty());

    EXPECT_EQ(item->Caption(), "own caption");
    EXPECT_EQ(item->Text(), QString::fromUtf8(text));
    EXPECT_EQ(item->SeriesID(), "own series");
    EXPECT_EQ(item->Tag(), "tag");
    EXPECT_TRUE(item->Picture().isEmpty());
    EXPECT_EQ(item->PhotoFile(), "photo.jpg");
    EXPECT_EQ(item->mp_vGetProperty("Tag").toString(), "tag");
    EXPECT_FALSE(item->Dirty());

    // A change before any read keeps the other kept texts.
    kept = {};
    kept[clsGanttItem::CaptionAsRead] = "read caption";
    kept[clsGanttItem::PictureAsRead] = "car.png";
    ASSERT_TRUE(item->mp_KeepReadTexts(kept));
    item->setPicture("van.png");
    EXPECT_TRUE(item->Dirty());
    EXPECT_EQ(item->Picture(), "van.png");
    EXPECT_EQ(item->Caption(), "read caption");
    EXPECT_EQ(item->Text(), QString::fromUtf8(text));

    // Texts kept and not yet read are not lost to the next ones.
    kept = {};
    kept[clsGanttItem::CaptionAsRead] = "first";
    ASSERT_TRUE(item->mp_KeepReadTexts(kept));
    kept = {};
    kept[clsGanttItem::TagAsRead] = "second";
    ASSERT_TRUE(item->mp_KeepReadTexts(kept));
    EXPECT_EQ(item->Caption(), "first");
    EXPECT_EQ(item->Tag(), "second");
}

// A text longer than one kept piece holds is refused whole: nothing is kept, nothing changes.
TEST_F(ModelTest, TextsTooLongToKeepAreRefusedWhole)
{
    addRows({"R1"});
    ctl.GanttItems()->Add("caption", "R1", 1, 2, "K1");
    const auto item = ctl.GanttItems()->Item("K1");
    const QByteArray huge(70000, 'x');
    clsGanttItem::ReadTextViews kept{};
    kept[clsGanttItem::CaptionAsRead] = "short";
    kept[clsGanttItem::TextAsRead] = huge;
    EXPECT_FALSE(item->mp_KeepReadTexts(kept));
    EXPECT_EQ(item->Caption(), "caption");
    EXPECT_TRUE(item->Text().isEmpty());
}

// A key kept as read answers for the item and in the key map until the texts are converted; a
// new key replaces it.
TEST_F(ModelTest, AKeyKeptAsReadAnswersUntilReplaced)
{
    addRows({"R1"});
    ctl.GanttItems()->Add("a", "R1", 1, 2, "K1");
    ctl.GanttItems()->Add("b", "R1", 1, 2, "K2");
    const auto item = ctl.GanttItems()->Item("K1");
    clsGanttItem::ReadTextViews kept{};
    const QByteArray key = QStringLiteral("{\u00C4-Read}").toUtf8(); // the views point into it
    kept[clsGanttItem::KeyAsRead] = key;
    kept[clsGanttItem::TagAsRead] = "tag";
    ASSERT_TRUE(item->mp_KeepReadTexts(kept));
    EXPECT_EQ(item->Key(), QStringLiteral("{\u00C4-Read}"));
    ctl.GanttItems()->mp_oEngine().m_ReconstKeys();
    EXPECT_EQ(ctl.GanttItems()->Item(QStringLiteral("{\u00E4-read}")), item);
    EXPECT_EQ(item->mp_vGetProperty("Key").toString(), QStringLiteral("{\u00C4-Read}"));

    // Reading another text converts the key with it.
    EXPECT_EQ(item->Tag(), "tag");
    EXPECT_EQ(item->Key(), QStringLiteral("{\u00C4-Read}"));

    ASSERT_TRUE(item->mp_KeepReadTexts(kept));
    item->setKey("K3");
    EXPECT_EQ(item->Key(), "K3");
    EXPECT_EQ(ctl.GanttItems()->Item("k3"), item);
    EXPECT_EQ(item->Tag(), "tag");
    // A key another item holds is still refused against the item's own key.
    ASSERT_TRUE(item->mp_KeepReadTexts(kept));
    item->setKey("K2");
    EXPECT_EQ(numbers(), QList<long>{50211});
    EXPECT_EQ(item->Key(), QStringLiteral("{\u00C4-Read}"));
}
