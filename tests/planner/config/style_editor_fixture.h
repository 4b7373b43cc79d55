#pragma once

#include "planner/store/store_fixture.h"

#include "common/chart_lookup.h"
#include "config/frm_styles.h"
#include "timescale/date_time.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QTest>

#include <memory>

namespace korvane::test {

// The main chart of the store tests (resources R1 and R2) with the appointment styles "red" and
// "Blue", the resource style "Bay", a registered listener and a style editor on top.
class StyleEditorTest : public StoreTest
{
protected:
    static constexpr int Appointments = frmStyles::ModeAppointments;
    static constexpr int Resources = frmStyles::ModeResources;

    StyleEditorTest()
    {
        chart.InitProperties();
        chart.setErrorReports(RE_RAISEEVENT);
        addStyle("red", STU_GantItem);
        addStyle("Blue", STU_GantItem);
        addStyle("Bay", STU_Row);
        store.AddMessenger(listener);
    }

    std::shared_ptr<clsStyle> addStyle(const QString &key, STE_Usage usage)
    {
        chart.Styles()->Add(key);
        auto style = chart.Styles()->Item(key);
        style->setUsage(usage);
        return style;
    }

    [[nodiscard]] std::shared_ptr<clsStyle> style(const QString &key)
    {
        return FindStyle(*chart.Styles(), key);
    }

    // A new editor of `mode`, shown; showing it reads the styles.
    frmStyles &open(int mode)
    {
        editor = std::make_unique<frmStyles>(chart, store, nullptr, [this] { return today; });
        editor->SetMode(mode);
        editor->show();
        return *editor;
    }

    template <typename T>
    [[nodiscard]] T *control(const char *name) const
    {
        T *found = editor->findChild<T *>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    void click(const char *button) const
    {
        QTest::mouseClick(control<QAbstractButton>(button), Qt::LeftButton);
    }

    // A check box toggled with the space bar, as the user does from the keyboard.
    void toggle(const char *check) const { QTest::keyClick(control<QCheckBox>(check), Qt::Key_Space); }

    [[nodiscard]] QStringList listed() const
    {
        QStringList keys;
        const QComboBox *styles = control<QComboBox>("cmbStyles");
        for (int i = 0; i < styles->count(); ++i)
            keys << styles->itemText(i);
        return keys;
    }

    [[nodiscard]] QString selected() const { return control<QComboBox>("cmbStyles")->currentText(); }

    void select(const QString &key) const
    {
        QComboBox *styles = control<QComboBox>("cmbStyles");
        styles->setCurrentIndex(styles->findText(key));
    }

    const DateTime today = joinDateTime(dayNumberFromCivil(2026, 3, 2), 0, 0, 0);
    LoggingListener listener{QStringLiteral("L1"), log};
    std::unique_ptr<frmStyles> editor;
};

} // namespace korvane::test
