#pragma once

#include "config/settings.h"
#include "planner/store/store_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTest>

namespace korvane::test {

// The named child of a window; a missing one fails the test.
template <typename T>
T *child(const QWidget &window, const QString &name)
{
    T *found = window.findChild<T *>(name);
    if (!found)
        ADD_FAILURE() << "no child " << name.toStdString();
    return found;
}

// Shows the window and makes it active, so focus changes reach its fields.
inline void activate(QWidget &window)
{
    window.show();
    QApplication::setActiveWindow(&window);
}

// Types into a field as the user does: focus (which selects the whole text), then keys.
inline void typeInto(QLineEdit *field, const QString &text)
{
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, text);
}

// A check box takes clicks only on its box and caption, so it is clicked on its box.
inline void click(QAbstractButton *button)
{
    const bool check = button->inherits("QCheckBox");
    QTest::mouseClick(button, Qt::LeftButton, {},
                      check ? QPoint(button->height() / 2, button->height() / 2) : QPoint());
}

// Picks a list entry with the keyboard, as the user does.
inline void pickEntry(QComboBox *list, int index)
{
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Home);
    for (int i = 0; i < index; ++i)
        QTest::keyClick(list, Qt::Key_Down);
}

// The store's chart with the timetable settings in its "Addon" style, in a fixed locale so that
// dates and times show in one form ("31/12/2024", "08:30").
class ChartDialogTest : public StoreTest
{
protected:
    ChartDialogTest()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        chart.Styles()->Add(QStringLiteral("Addon"));
        settings.ReadData();
    }
    ~ChartDialogTest() override { QLocale::setDefault(QLocale::system()); }

    clsSettings settings{chart};
};

constexpr DateTime Hours(double hours)
{
    return hours / 24.0;
}

} // namespace korvane::test
