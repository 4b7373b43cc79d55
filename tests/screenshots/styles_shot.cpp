/*
 * Registers two screenshots of the styles editor, one in appointment mode and one in resource
 * mode. editor() creates a fresh MainChart with new, builds the editor on its chart and store,
 * parents the chart holder to the editor so it is deleted with it, and then sets the mode.
 * MainChart adds three appointment styles and one row style, each with a back colour and a single
 * border, and makes Repair the default appointment style.
 */
#include "screenshots/screenshot_registry.h"

#include "config/frm_styles.h"
#include "config/general_options.h"
#include "config/ini_file.h"
#include "control/tavora_chart_ctl.h"
#include "model/styles.h"
#include "store/items.h"

namespace {

using namespace korvane::screenshots;

// A main chart with three appointment styles and one resource style, and the store beside it;
// it belongs to the editor drawn on it, so that it goes before the application does.
struct MainChart : QObject {
    // chart is declared first, so it exists before store is built on it.
    MainChart()
        : ini(scratchFolder() + QStringLiteral("/styles.ini")), options(ini), store(chart, options)
    {
        chart.InitProperties();
        chart.setErrorReports(RE_HIDE);
        const struct {
            const char *key;
            STE_Usage usage;
            OLE_COLOR back;
        } styles[] = {{"Service", STU_GantItem, 0x00C0FFC0},
                      {"Repair", STU_GantItem, 0x00A0A0FF},
                      {"Waiting", STU_GantItem, 0x0080FFFF},
                      {"Bay", STU_Row, 0x00FFE0C0}};
        for (const auto &s : styles) {
            chart.Styles()->Add(QString::fromLatin1(s.key));
            const auto style = chart.Styles()->Item(QString::fromLatin1(s.key));
            style->setUsage(s.usage);
            style->setBackColor(s.back);
            style->setBorderStyle(SBR_SINGLE);
        }
        // Set after the loop, once the style it names has been added.
        chart.setDefaultItemStyle(QStringLiteral("Repair"));
    }

    TavoraChartCtl chart;
    clsIniFile ini;
    clsGeneralOptions options;
    clsItems store;
};

std::unique_ptr<QWidget> editor(int mode)
{
    auto *main = new MainChart;
    auto window = std::make_unique<frmStyles>(main->chart, main->store);
    main->setParent(window.get());
    window->SetMode(mode);
    return window;
}

const Registration appointments{QStringLiteral("styles-appointments"), {420, 300},
                                [] { return editor(frmStyles::ModeAppointments); }};
const Registration resources{QStringLiteral("styles-resources"), {420, 250},
                             [] { return editor(frmStyles::ModeResources); }};

} // namespace
