/*
 * Edits one timetable's settings: the days after which old data is deleted, the core-time
 * intervals of each weekday, the utilization colours and the chart's time-grid options. The
 * constructor builds the four sections into one vertical layout. It then runs Form_Load, which
 * fills the grid list and copies the chart's core times into m_week; the dialog edits m_week
 * instead of the chart. The first show runs Form_Activate, which reads the remaining values and
 * shows Monday. Weekday buttons write the shown fields back into m_week before showing another
 * day, and m_refreshing keeps the dialog's own field updates from counting as edits. Edits set the
 * ctrOSC strip dirty; its SaveChanges runs SaveData, which writes everything back, and its
 * CloseWindow accepts the dialog.
 */
#include "config/dialogs/frm_settings.h"

#include "common/date_text.h"
#include "common/input_field.h"
#include "common/leading_number.h"
#include "common/report_step.h"
#include "config/dialogs/color_label.h"
#include "config/dialogs/ctr_osc.h"
#include "config/dialogs/frm_clear_up.h"
#include "config/dialogs/grid_interval_entries.h"
#include "config/dialogs/help_key_watch.h"
#include "config/settings.h"
#include "control/tavora_chart_ctl.h"
#include "timescale/date_format.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QVBoxLayout>

#include <tuple>

namespace {

// The format ShowCoreTimes passes to FormatDate for every core-time field.
const QString ShortTime = QStringLiteral("Short Time");

// Button w of the weekday group gets caption w, so id 0 is Monday; the array length comes from
// CoreTimeWeek::Weekdays.
constexpr std::array<const char *, CoreTimeWeek::Weekdays> WeekdayCaptions{
    "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
// Caption of each utilization level, in the order of the level index that UtilizationColor and
// setUtilizationColor take.
constexpr std::array<const char *, clsSettings::UtilizationLevels> LevelCaptions{
    "No entries", "<=25%", "<=50%", "<=85%", "<=100%", ">100%"};

// Names the routine for RunStep, e.g. source("SaveData") gives "Sub:frmSettings:SaveData".
[[nodiscard]] QString source(const char *routine)
{
    return QStringLiteral("Sub:frmSettings:") + QLatin1String(routine);
}

// Builds object names, e.g. numbered("optWeekday", 3) gives "optWeekday3".
[[nodiscard]] QString numbered(const char *name, int n)
{
    return QLatin1String(name) + QString::number(n);
}

// A field that does not read as a time stores midnight.
[[nodiscard]] DateTime fieldTime(const QLineEdit &field)
{
    return ReadTimeText(field.text()).value_or(0.0);
}

} // namespace

frmSettings::frmSettings(TavoraChartCtl &chart, clsSettings &settings, clsItems &store,
                         QWidget *parent)
    : QDialog(parent), m_chart(chart), m_settings(settings), m_store(store)
{
    setWindowTitle(QStringLiteral("Settings Current Timetable"));
    WatchHelpKeys(this);
    m_osc = new ctrOSC(this);
    m_osc->setObjectName(QStringLiteral("ctrOSC"));

    // The build functions append to this layout through layout(), so it must exist before them.
    // buildTimeGrid uses m_markCoretimes, so buildCoreTimes must run first. The strip is added
    // last and sits at the bottom.
    auto *layout = new QVBoxLayout(this);
    buildDays();
    buildCoreTimes();
    buildUtilization();
    buildTimeGrid();
    layout->addWidget(m_osc);

    // The strip passes a cancel flag by reference; a failed SaveData sets it.
    connect(m_osc, &ctrOSC::SaveChanges, this, [this](bool &cancel) { cancel = !SaveData(); });
    connect(m_osc, &ctrOSC::CloseWindow, this, &QDialog::accept);
    // Runs last, once every widget it fills exists.
    Form_Load();
}

void frmSettings::buildDays()
{
    auto *row = new QHBoxLayout;
    m_days = new QLineEdit(this);
    m_days->setObjectName(QStringLiteral("txDeleteAfterDays"));
    // Wide enough for about eight digits.
    m_days->setMaximumWidth(m_days->fontMetrics().horizontalAdvance(QStringLiteral("00000000")));
    SetInputMode(m_days, InputMode::Count);
    auto *label = new QLabel(QStringLiteral("Delete old data after days"), this);
    label->setBuddy(m_days);
    auto *cleanUp = new QPushButton(QStringLiteral("&Clean up now"), this);
    cleanUp->setObjectName(QStringLiteral("cmdCleanUp"));
    // Keeps the button from becoming the default that Enter in a field would press.
    cleanUp->setAutoDefault(false);
    row->addWidget(label);
    row->addWidget(m_days);
    row->addStretch();
    row->addWidget(cleanUp);
    // layout() is the QVBoxLayout the constructor made, and each build function relies on this
    // cast.
    static_cast<QVBoxLayout *>(layout())->addLayout(row);

    connect(m_days, &QLineEdit::textChanged, this, &frmSettings::markDirty);
    connect(cleanUp, &QPushButton::clicked, this, &frmSettings::openCleanUp);
}

void frmSettings::buildCoreTimes()
{
    auto *group = new QGroupBox(QStringLiteral("[Core Times]"), this);
    auto *grid = new QGridLayout(group);
    grid->addWidget(new QLabel(QStringLiteral("Start"), group), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("To"), group), 0, 2);

    // Exclusive, so one weekday is checked at a time; each button's id is its weekday index, which
    // idClicked passes on and button(weekday) looks up.
    m_weekdays = new QButtonGroup(this);
    m_weekdays->setExclusive(true);
    for (int w = 0; w < CoreTimeWeek::Weekdays; ++w) {
        auto *button = new QPushButton(QLatin1String(WeekdayCaptions[std::size_t(w)]), group);
        button->setObjectName(numbered("optWeekday", w));
        button->setCheckable(true);
        button->setAutoDefault(false);
        m_weekdays->addButton(button, w);
        grid->addWidget(button, w + 1, 0);
    }
    // Row i+1 holds interval i: a start field in column 1 and an end field in column 2, stored at
    // index i of m_starts or m_ends. Row 0 holds the headings, and the weekday buttons share the
    // same rows in column 0.
    for (int i = 0; i < CoreTimeWeek::Intervals; ++i) {
        for (auto [fields, name, column] : {std::tuple{&m_starts, "txCoreTimeStart", 1},
                                            std::tuple{&m_ends, "txCoreTimeEnd", 2}}) {
            auto *field = new QLineEdit(group);
            field->setObjectName(numbered(name, i));
            field->setAccessibleName(QStringLiteral("Core time %1 %2")
                                         .arg(i + 1)
                                         .arg(column == 1 ? QStringLiteral("start")
                                                          : QStringLiteral("end")));
            SetInputMode(field, InputMode::Time);
            // Only typing marks the dialog dirty, because ShowCoreTimes fills these fields with
            // m_refreshing set.
            connect(field, &QLineEdit::textChanged, this, [this] {
                if (!m_refreshing)
                    markDirty();
            });
            (*fields)[std::size_t(i)] = field;
            grid->addWidget(field, i + 1, column);
        }
    }
    m_markCoretimes = new QCheckBox(QStringLiteral("Indicate core times"), group);
    m_markCoretimes->setObjectName(QStringLiteral("chkMarkCoretimes"));
    // Spans the three columns in the row after the last interval.
    grid->addWidget(m_markCoretimes, CoreTimeWeek::Intervals + 1, 0, 1, 3);
    static_cast<QVBoxLayout *>(layout())->addWidget(group);

    connect(m_weekdays, &QButtonGroup::idClicked, this, &frmSettings::optWeekday_Click);
    connect(m_markCoretimes, &QCheckBox::toggled, this, &frmSettings::markDirty);
}

void frmSettings::buildUtilization()
{
    auto *group = new QGroupBox(QStringLiteral("[Utilization]"), this);
    auto *grid = new QGridLayout(group);
    for (int level = 0; level < clsSettings::UtilizationLevels; ++level) {
        auto *label = new ColorLabel(QLatin1String(LevelCaptions[std::size_t(level)]), group);
        label->setObjectName(numbered("lblLevel", level));
        auto *choose = new QPushButton(QStringLiteral("..."), group);
        choose->setObjectName(numbered("cmdLevelColor", level));
        choose->setToolTip(QStringLiteral("Change Colour"));
        choose->setAutoDefault(false);
        choose->setMaximumWidth(choose->fontMetrics().horizontalAdvance(QStringLiteral("....")) * 2);
        m_levels[std::size_t(level)] = label;
        // Levels fill two rows of three label and button pairs: level 4 goes to row 1, with its
        // label in column 2 and its button in column 3.
        grid->addWidget(label, level / 3, (level % 3) * 2);
        grid->addWidget(choose, level / 3, (level % 3) * 2 + 1);
        // level is captured by value, so each button edits its own label.
        connect(choose, &QPushButton::clicked, this, [this, level] { chooseLevelColor(level); });
    }
    static_cast<QVBoxLayout *>(layout())->addWidget(group);
}

void frmSettings::buildTimeGrid()
{
    auto *group = new QGroupBox(QStringLiteral("[Time-Grid]"), this);
    auto *box = new QVBoxLayout(group);
    m_grid = new QComboBox(group);
    m_grid->setObjectName(QStringLiteral("cboGridInterval"));
    m_grid->setAccessibleName(QStringLiteral("Grid interval"));
    m_showGrid = new QCheckBox(QStringLiteral("Show &Grid"), group);
    m_showGrid->setObjectName(QStringLiteral("chkShowGrid"));
    m_snapToGrid = new QCheckBox(QStringLiteral("Align automatically"), group);
    m_snapToGrid->setObjectName(QStringLiteral("chkSnapToGrid"));
    m_moveWholeDay = new QCheckBox(QStringLiteral("Move whole days only"), group);
    m_moveWholeDay->setObjectName(QStringLiteral("chkMoveWholeDay"));
    box->addWidget(m_grid);
    // Each of the three grid check boxes highlights on focus and marks the dialog dirty when
    // toggled.
    for (QCheckBox *check : {m_showGrid, m_snapToGrid, m_moveWholeDay}) {
        box->addWidget(check);
        HighlightOnFocus(check);
        connect(check, &QCheckBox::toggled, this, &frmSettings::markDirty);
    }
    // m_markCoretimes was built and connected to markDirty in buildCoreTimes; only the highlight
    // is added here.
    HighlightOnFocus(m_markCoretimes);
    static_cast<QVBoxLayout *>(layout())->addWidget(group);
    connect(m_grid, &QComboBox::currentIndexChanged, this, &frmSettings::markDirty);
}

void frmSettings::markDirty()
{
    // Every edit path ends here; nothing reaches the settings or the chart until SaveData.
    m_osc->setDirty(true);
}

void frmSettings::Form_Load()
{
    (void)RunStep(source("Form_Load"), [this] {
        m_osc->setParentUpdate(true);
        // Cleared first so the list holds each entry once. Each item's data is its entry's code,
        // which SaveData hands to the chart.
        m_grid->clear();
        for (const GridIntervalEntry &entry : GridIntervalEntries)
            m_grid->addItem(QLatin1String(entry.caption), QLatin1String(entry.code));
        // Index 7 is "15 Minutes" until Form_Activate selects the chart's own grid.
        m_grid->setCurrentIndex(DefaultGridIntervalEntry);
        // m_week is the dialog's working copy of the chart's core times; only SaveData writes it
        // back through writeTo.
        m_week = CoreTimeWeek::fromChart(*m_chart.Coretimes());
        for (ColorLabel *label : m_levels)
            label->setToolTip(label->text());
        m_osc->setParentUpdate(false);
    });
}

// Form_Activate runs on the first show only, so hiding and showing the dialog again keeps unsaved
// edits instead of rereading the chart.
void frmSettings::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (m_activated)
        return;
    m_activated = true;
    Form_Activate();
}

void frmSettings::Form_Activate()
{
    (void)RunStep(source("Form_Activate"), [this] {
        m_osc->setParentUpdate(true);
        // Days and colours come from the timetable settings; the check boxes and the grid come
        // from the chart.
        m_days->setText(QString::number(m_settings.DeleteAfterDays()));
        for (int level = 0; level < clsSettings::UtilizationLevels; ++level)
            m_levels[std::size_t(level)]->setBackColor(m_settings.UtilizationColor(level));
        m_showGrid->setChecked(m_chart.VerticalGridLinesVisible());
        m_snapToGrid->setChecked(m_chart.SnapToGrid());
        m_moveWholeDay->setChecked(m_chart.MoveWholeDay());
        m_markCoretimes->setChecked(m_chart.MarkCoretimes());
        // A grid no entry names shows no entry and stays as it is when saved.
        m_grid->setCurrentIndex(GridIntervalEntryOf(m_chart.GridInterval()));
        // Always starts on Monday, which also checks Monday's button.
        ShowCoreTimes(0);
        m_osc->setParentUpdate(false);
    });
}

void frmSettings::ShowCoreTimes(int weekday)
{
    (void)RunStep(source("ShowCoreTimes"), [&] {
        // Set before the fields change, so their textChanged signals do not mark the dialog dirty
        // and optWeekday_Click ignores anything in between.
        m_refreshing = true;
        // Recorded first, because storeShownFields later writes the fields back into this day.
        // weekday must be a button id from 0 to Weekdays - 1, since button() and day() are looked
        // up with it.
        m_shownWeekday = weekday;
        m_weekdays->button(weekday)->setChecked(true);
        const CoreTimeWeek::Day &day = m_week.day(weekday);
        for (int i = 0; i < CoreTimeWeek::Intervals; ++i) {
            m_starts[std::size_t(i)]->setText(FormatDate(day[std::size_t(i)].start, ShortTime));
            m_ends[std::size_t(i)]->setText(FormatDate(day[std::size_t(i)].stop, ShortTime));
        }
        m_refreshing = false;
    });
    // Cleared again after the step, so a step that ends early does not leave later typing ignored.
    m_refreshing = false;
}

// Returns false and leaves m_week untouched when any field cannot be read; otherwise every
// interval of the shown weekday is replaced.
bool frmSettings::storeShownFields()
{
    QList<QLineEdit *> fields;
    for (int i = 0; i < CoreTimeWeek::Intervals; ++i) {
        fields << m_starts[std::size_t(i)] << m_ends[std::size_t(i)];
        // Every field is normalised before any is checked, so the refusal judges the normalised
        // text.
        NormaliseField(m_starts[std::size_t(i)]);
        NormaliseField(m_ends[std::size_t(i)]);
    }
    if (RefuseUnreadableField(fields))
        return false;
    // Writes to m_shownWeekday, the day the fields show, not the button just clicked.
    CoreTimeWeek::Day &day = m_week.day(m_shownWeekday);
    for (int i = 0; i < CoreTimeWeek::Intervals; ++i)
        day[std::size_t(i)] = {fieldTime(*m_starts[std::size_t(i)]),
                               fieldTime(*m_ends[std::size_t(i)])};
    return true;
}

void frmSettings::optWeekday_Click(int weekday)
{
    // Ignores button checks the dialog makes itself while refreshing.
    if (m_refreshing)
        return;
    (void)RunStep(source("optWeekday_Click"), [&] {
        if (storeShownFields()) {
            ShowCoreTimes(weekday);
            return;
        }
        // The day shown keeps its fields until they can be read.
        const QScopedValueRollback refreshing(m_refreshing, true);
        // The exclusive group has already checked the clicked button, so the shown day's button is
        // checked back. The rollback holds m_refreshing true meanwhile and restores it at the end
        // of the scope.
        m_weekdays->button(m_shownWeekday)->setChecked(true);
    });
}

void frmSettings::chooseLevelColor(int level)
{
    ColorLabel &label = *m_levels[std::size_t(level)];
    // An empty result changes neither the colour nor the dirty flag.
    if (const auto picked = PickColor(this, label.BackColor())) {
        label.setBackColor(*picked);
        markDirty();
    }
}

void frmSettings::openCleanUp()
{
    // Modal and on the stack, so exec returns only when the clean-up dialog closes.
    frmClearUp cleanUp(m_chart, m_store, this);
    cleanUp.exec();
}

bool frmSettings::SaveData()
{
    // Reads the shown fields first, so an unreadable time returns false before anything is
    // written.
    if (!storeShownFields())
        return false;
    return RunStep(source("SaveData"), [this] {
        m_settings.setDeleteAfterDays(LeadingInteger(m_days->text()));
        for (int level = 0; level < clsSettings::UtilizationLevels; ++level)
            m_settings.setUtilizationColor(level, m_levels[std::size_t(level)]->BackColor());
        // Switching the weekday stores the fields shown; the dialog then shows the other day.
        optWeekday_Click(m_shownWeekday == 1 ? 0 : 1);
        // m_week now holds every day's edits, and they reach the chart in one call.
        m_week.writeTo(*m_chart.Coretimes());
        m_chart.setVerticalGridLinesVisible(m_showGrid->isChecked());
        m_chart.setSnapToGrid(m_snapToGrid->isChecked());
        m_chart.setMoveWholeDay(m_moveWholeDay->isChecked());
        m_chart.setMarkCoretimes(m_markCoretimes->isChecked());
        // With no entry selected (index -1), the chart's grid interval is left unchanged.
        if (const int entry = m_grid->currentIndex(); entry >= 0)
            m_chart.setGridInterval(m_grid->itemData(entry).toString());
    });
}
