#pragma once

#include "document/default_content.h"
#include "editing/frm_date_item.h"
#include "model/tasks.h"
#include "planner/store/store_fixture.h"
#include "timescale/date_time.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace korvane::test {

// The dialog's task list entry with that text.
inline QListWidgetItem *taskEntry(frmDateItem &dialog, const QString &text)
{
    return dialog.taskList()->findItems(text, Qt::MatchExactly).value(0);
}

// A real chart with two resources, the planner's default styles and two tasks ("Oil", 90
// minutes, and "Wash" without a duration), its store, and the appointment dialog over them,
// shown and active, in a British locale.
class DateItemTest : public StoreTest
{
protected:
    static constexpr DateTime Hour = 1.0 / 24;
    static constexpr long OilTask = 1;
    static constexpr long WashTask = 2;

    DateItemTest()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        chart.InitProperties();
        FillDefaultContent(chart);
        chart.setGridInterval(QStringLiteral("15n"));
        addTask(QStringLiteral("Oil"), 90);
        addTask(QStringLiteral("Wash"), 0);
        store.ReadItems();
    }
    ~DateItemTest() override
    {
        dialog.reset();
        QLocale::setDefault(QLocale::c());
    }

    void addTask(const QString &text, long minutes)
    {
        const auto task = chart.Tasks()->AddNew();
        task->setText(text);
        task->setDuration(minutes);
    }

    frmDateItem &open(long currentRow = -1)
    {
        dialog = std::make_unique<frmDateItem>(
            DateItemHost{chart, store, options, ini, [this] { return editMode; },
                         [currentRow] { return currentRow; }, [this] { ++taskEditorOpened; }});
        dialog->show();
        QApplication::setActiveWindow(dialog.get());
        return *dialog;
    }

    // An appointment the store knows, on "R1" unless told otherwise.
    std::shared_ptr<clsGanttItem> appointment(const QString &key, DateTime start, DateTime end,
                                              const QString &row = QStringLiteral("R1"))
    {
        auto item = addItem(key, row, start, end);
        item->setStyleIndex(QStringLiteral("Appointment"));
        store.Add(item, QString());
        return item;
    }

    // Shows an appointment as a selection from another window does.
    void select(const QString &key) { store.ItemSelected(store.Item(key), QStringLiteral("{OTHER}")); }

    [[nodiscard]] QLineEdit *line(int index) const { return dialog->lineField(index); }

    void setFields(const QString &startDate, const QString &startTime, const QString &endDate,
                   const QString &endTime)
    {
        line(0)->setText(startDate);
        line(1)->setText(startTime);
        line(2)->setText(endDate);
        line(3)->setText(endTime);
    }

    // Types into a field as the user does: focus, the keys, then Tab to leave it.
    static void type(QWidget *field, const QString &text)
    {
        field->setFocus();
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Tab);
    }

    void click(const char *button) { QTest::mouseClick(dialog->button(QLatin1String(button)), Qt::LeftButton); }

    static DateTime day(int year, int month, int d)
    {
        return static_cast<DateTime>(dayNumberFromCivil(year, month, d));
    }

    bool editMode = true;
    int taskEditorOpened = 0;
    std::unique_ptr<frmDateItem> dialog;
};

} // namespace korvane::test
