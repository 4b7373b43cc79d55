#pragma once

#include "config/general_options.h"
#include "config/ini_file.h"
#include "config/settings.h"
#include "control/tavora_chart_ctl.h"
#include "document/print_chart.h"
#include "model/gantt_items.h"
#include "model/rows.h"
#include "store/items.h"
#include "summaries/summary_host.h"
#include "support/dialog_recorder.h"
#include "timescale/date_time.h"

#include <QKeyEvent>
#include <QPrinter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace korvane::test {

inline DateTime at(int year, int month, int day, int hour = 0, int minute = 0)
{
    return joinDateTime(dayNumberFromCivil(year, month, day), hour, minute, 0);
}

// Listens to the store beside a summary window, to see the selections it asks for.
class SelectionListener : public iMessenger
{
public:
    [[nodiscard]] QString ID() const override { return QStringLiteral("{LISTENER}"); }
    void ItemSelected(const QString &item, const QString &origin) override
    {
        selected << item + ' ' + origin;
    }
    QStringList selected;
};

// The main window as the summaries see it: a real chart with two resources, the store, the
// timetable settings and a settings file in a temporary folder. It records what the summaries
// ask of it; printing writes the pages into a PDF file in the folder.
class FakeSummaryHost : public iSummaryHost
{
public:
    FakeSummaryHost()
        : ini(dir.filePath(QStringLiteral("VIREVI.INI"))), options(ini), store(chart, options),
          settings(chart)
    {
        chart.setErrorReports(RE_RAISEEVENT);
        chart.Rows()->Add("R1", "Bay 1");
        chart.Rows()->Add("R2", "Bay 2");
    }

    TavoraChartCtl &AcGt() override { return chart; }
    clsItems &Items() override { return store; }
    clsSettings &Settings() override { return settings; }
    clsIniFile &IniFile() override { return ini; }
    QWidget *HostWindow() override { return nullptr; }
    void MoveToDate(DateTime date) override { movedTo.push_back(date); }
    DateTime ActDate() const override { return actDate; }
    void setActDate(DateTime date) override
    {
        actDate = date;
        actDates.push_back(date);
    }
    void ShowDateItem() override { ++dialogsShown; }
    void DoPrint(TavoraChartCtl &printed, bool fitToWidth, const QString &title) override
    {
        printTitles.push_back(title);
        printFitted.push_back(fitToWidth);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdfPath());
        printedPages += PrintChartPages(printed, printer, fitToWidth,
                                        PrintHeaderText(title, currentDateTime()));
    }
    bool HelpKey(const QKeyEvent &event) override
    {
        if (event.key() != Qt::Key_F1)
            return false;
        ++helpKeys;
        return true;
    }

    // Adds an appointment to the chart and tells the store, as the main window does.
    std::shared_ptr<clsGanttItem> addAppointment(const QString &key, const QString &row,
                                                 DateTime start, DateTime end)
    {
        chart.GanttItems()->Add("Job " + key, row, start, end, key);
        auto item = chart.GanttItems()->Item(key);
        store.Add(item, QString());
        return item;
    }

    [[nodiscard]] QString pdfPath() const { return dir.filePath(QStringLiteral("print.pdf")); }

    QTemporaryDir dir;
    clsIniFile ini;
    clsGeneralOptions options;
    TavoraChartCtl chart;
    clsItems store;
    clsSettings settings;
    DateTime actDate = 0;
    std::vector<DateTime> movedTo;
    std::vector<DateTime> actDates;
    std::vector<QString> printTitles;
    std::vector<bool> printFitted;
    int printedPages = 0;
    int helpKeys = 0;
    int dialogsShown = 0;
};

} // namespace korvane::test
