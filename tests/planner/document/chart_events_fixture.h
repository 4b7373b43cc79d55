#pragma once

#include "document_fixture.h"

#include "store/items.h"

#include <QTest>

namespace korvane::test {

// Notes the store's notifications with their origin.
class OriginListener final : public iMessenger
{
public:
    QStringList added;
    [[nodiscard]] QString ID() const override { return QStringLiteral("listener"); }
    void ItemAdded(const QString &, const QString &origin) override { added << origin; }
};

// A loaded timetable with "Oil change" 10:00-11:00 on "Bay 1", shown from 08:00 at a zoom where
// one pixel is a few minutes; the mouse works on the real chart of the real window.
class ChartEventsTest : public DocumentTest
{
protected:
    void SetUp() override
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        DocumentTest::SetUp();
        // The first activation makes the window a listener of the store.
        window->Activate();
        const QString plan = path(QStringLiteral("plan.rcd"));
        writeTimetable(plan, {{QStringLiteral("Oil change"), Morning, Morning.addSecs(3600),
                               QStringLiteral("Appointment"), QStringLiteral("oil")}});
        load(plan);
        window->resize(1200, 700);
        window->show();
        chart().PositionTimeLine(dt(Morning.addSecs(-2 * 3600)));
        chart().Redraw();
        window->Items().AddMessenger(listener);
    }
    void TearDown() override
    {
        window->Items().RemoveMessenger(listener);
        DocumentTest::TearDown();
        QLocale::setDefault(QLocale::c());
    }

    void startEditing()
    {
        ASSERT_TRUE(multiUser->TransactionBeginn());
        window->RefreshState();
    }

    [[nodiscard]] QPoint at(const QDateTime &time) const
    {
        const auto row = chart().Rows()->mp_oAt(1);
        return {int(chart().mp_lGetXCoordinateFromDate(dt(time))),
                int((row->Top() + row->Bottom()) / 2)};
    }

    void drag(QPoint from, QPoint to, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::mouseMove(&chart(), from + QPoint(0, 1));
        QTest::mouseMove(&chart(), from);
        QTest::mousePress(&chart(), Qt::LeftButton, modifiers, from);
        QTest::mouseMove(&chart(), (from + to) / 2);
        QTest::mouseMove(&chart(), to);
        QTest::mouseRelease(&chart(), Qt::LeftButton, modifiers, to);
    }

    [[nodiscard]] std::shared_ptr<clsGanttItem> item(const QString &key) const
    {
        return window->Items().Item(key);
    }

    OriginListener listener;
};

} // namespace korvane::test
