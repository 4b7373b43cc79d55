/*
 * Sets up what the store tests share: a chart with resources R1 and R2, settings in a temporary
 * file, and a clsItems store over both. Helpers add items, list the keys of chart and table in
 * order, and queue or read the dialogs captured by the shared dialog recorder. LoggingListener
 * writes each notification into one log, so a test can compare the order of calls across several
 * listeners.
 */
#pragma once

#include "config/general_options.h"
#include "config/ini_file.h"
#include "control/tavora_chart_ctl.h"
#include "model/gantt_items.h"
#include "model/rows.h"
#include "model/styles.h"
#include "store/items.h"
#include "support/dialog_recorder.h"

#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

// gtest calls this when printing a QString in a failed expectation, so values show as quoted text.
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace korvane::test {

// A listener that writes every notification into a log shared with the other listeners, as
// "ID Member item origin", and may veto deletions or run a hook while it is told.
class LoggingListener : public iMessenger
{
public:
    LoggingListener(QString id, QStringList &log) : m_id(std::move(id)), m_log(log) {}

    [[nodiscard]] QString ID() const override { return m_id; }
    void ItemAdded(const QString &item, const QString &origin) override { note("ItemAdded", item, origin); }
    void ItemChanged(const QString &item, const QString &origin) override { note("ItemChanged", item, origin); }
    // cancel is set for any key listed in vetoes, and only after logging, so a vetoed deletion
    // still shows its ItemDeleteBefore line.
    void ItemDeleteBefore(const QString &item, bool &cancel, const QString &origin) override
    {
        note("ItemDeleteBefore", item, origin);
        cancel = vetoes.contains(item);
    }
    void ItemDeleteAfter(const QString &item, const QString &origin) override { note("ItemDeleteAfter", item, origin); }
    void ItemsChanged() override { note("ItemsChanged"); }
    void ItemSelected(const QString &item, const QString &origin) override { note("ItemSelected", item, origin); }
    void RowsChanged() override { note("RowsChanged"); }
    void RowStylesChanged() override { note("RowStylesChanged"); }
    void ItemStylesChanged() override { note("ItemStylesChanged"); }

    QStringList vetoes;
    // hook runs after each logged notification with the member's name. This lets a test call back
    // into the store while the listener is being told.
    std::function<void(const QString &member)> hook;

private:
    void note(const char *member, const QString &item = {}, const QString &origin = {})
    {
        // An empty item and origin leave trailing spaces that trimmed removes, so a call with
        // neither logs just the ID and member.
        m_log << QStringList{m_id, member, item, origin}.join(' ').trimmed();
        if (hook)
            hook(member);
    }

    QString m_id;
    // The log is held by reference; it belongs to the test and must outlive the listener.
    QStringList &m_log;
};

// A real chart with two resources, the store beside it and the program options in a temporary
// settings file; chart failures go to TavoraError as in the planner.
class StoreTest : public ::testing::Test
{
protected:
    // Members are built in declaration order. So dir exists before ini takes a path inside it, and
    // chart and options exist before store receives them.
    StoreTest()
        : ini(dir.filePath(QStringLiteral("VIREVI.INI"))), options(ini), store(chart, options)
    {
        chart.setErrorReports(RE_RAISEEVENT);
        chart.Rows()->Add("R1", "Bay 1");
        chart.Rows()->Add("R2", "Bay 2");
    }

    std::shared_ptr<clsGanttItem> addItem(const QString &key, const QString &row, DateTime start,
                                          DateTime end, const QString &series = {})
    {
        // The caption is built from the key, so every item's caption reads "Caption " followed by
        // its key.
        chart.GanttItems()->Add("Caption " + key, row, start, end, key);
        auto item = chart.GanttItems()->Item(key);
        item->setSeriesID(series);
        return item;
    }

    // Adds the chart item and tells the store, as a window does.
    std::shared_ptr<clsGanttItem> addAppointment(const QString &key, DateTime start = 45000.25,
                                                 const QString &series = {})
    {
        // Each appointment lies on R1 and lasts 0.125 of a day.
        auto item = addItem(key, "R1", start, start + 0.125, series);
        store.Add(item, QString());
        return item;
    }

    [[nodiscard]] QString chartKeys() const
    {
        QStringList keys;
        // Chart positions count from 1, while table rows count from 0.
        for (long p = 1; p <= chart.GanttItems()->Count(); ++p)
            keys << chart.GanttItems()->mp_oAt(p)->Key();
        return keys.join(',');
    }

    [[nodiscard]] QString tableKeys()
    {
        QStringList keys;
        for (long row = 0; row < store.Count(); ++row)
            keys << store.XArray().Value(row, clsItemTable::ColKey).toString();
        return keys.join(',');
    }

    [[nodiscard]] static QStringList messageTexts()
    {
        QStringList texts;
        for (const auto &message : dialogRecorder().messages)
            texts << message.text;
        return texts;
    }

    static void answer(std::initializer_list<QMessageBox::StandardButton> buttons)
    {
        // Replaces any answers still queued with these, for the dialogs shown by the calls that
        // follow.
        dialogRecorder().answers.assign(buttons);
    }

    QTemporaryDir dir;
    clsIniFile ini;
    clsGeneralOptions options;
    TavoraChartCtl chart;
    clsItems store;
    QStringList log;
};

} // namespace korvane::test
