/*
 * Turns what the dialog holds into a stored appointment, and runs the dialog's buttons and its
 * closing. Store asks whether to save, then storeChecked tidies and checks the four date and time
 * fields and refuses conflicts. Within one step it then watches an existing appointment with its
 * series, or adds a new one. It writes every field, tells the store and redraws the chart. New,
 * the task editor, the series dialog and closing all call Store first, so unsaved edits are saved,
 * discarded or the action stops.
 */
#include "editing/frm_date_item.h"

#include "common/chart_lookup.h"
#include "common/conflict_message.h"
#include "common/customer_lookup.h"
#include "common/date_text.h"
#include "common/flag_scope.h"
#include "common/input_field.h"
#include "common/message.h"
#include "common/placeholders.h"
#include "config/general_options.h"
#include "config/settings_keys.h"
#include "config/window_places.h"
#include "control/tavora_chart_ctl.h"
#include "document/old_item_record.h"
#include "editing/date_item_entry.h"
#include "editing/frm_series.h"
#include "editing/series_change.h"
#include "model/gantt_items.h"
#include "model/rows.h"
#include "model/styles.h"
#include "store/items.h"
#include "store/step_scope.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

const QString PlaceKey = QLatin1String(WindowKeys::DateItem);
// New appointments start with this style; the chosen one replaces it before the store hears.
const QString NewItemStyle = QStringLiteral("Appointment");

} // namespace

bool frmDateItem::Store(bool ask)
{
    // With nothing to save, or with the timetable locked, the result is success, so callers go on.
    if (!editMode() || !m_changed)
        return true;
    if (ask) {
        switch (ShowMessage(QStringLiteral("Save changes?"),
                            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                            QMessageBox::Question, windowTitle())) {
        case QMessageBox::Yes: break;
        case QMessageBox::No:
            m_changed = false; // the edits are discarded
            return true;
        // Cancel, or any other answer, stops the caller and keeps the edits and m_changed.
        default: return false;
        }
    }
    try {
        return storeChecked();
    } catch (...) {
        ReportException(QStringLiteral("Sub:frmDateItem:Store"));
        return false;
    }
}

bool frmDateItem::storeChecked()
{
    // The focus may still be in a field that has not been tidied.
    for (QLineEdit *field : m_dateTime)
        NormaliseField(field);
    // A field that RefuseUnreadableField rejects stops storing before any other check.
    if (RefuseUnreadableField(QList<QLineEdit *>(m_dateTime.begin(), m_dateTime.end())))
        return false;
    const DateItemEntry entry{m_resources->currentIndex(), m_dateTime[0]->text(),
                              m_dateTime[1]->text(),      m_dateTime[2]->text(),
                              m_dateTime[3]->text(),      m_styles->currentData().toString()};
    const auto checked = CheckDateItemEntry(entry);
    // CheckDateItemEntry returns either a refusal, with its message and the control to focus, or
    // the span to store.
    if (const auto *refusal = std::get_if<DateItemRefusal>(&checked)) {
        ShowMessage(refusal->message, QMessageBox::Ok, QMessageBox::Critical);
        focusControl(refusal->focus);
        return false;
    }
    DateItemSpan span = std::get<DateItemSpan>(checked);

    // Cleared however storing ends, so that a refused or failed store never leaves the dialog
    // deaf to later selections.
    const FlagScope storing(m_storing);
    TavoraChartCtl &chart = m_host.chart;
    // Rows() counts from 1 (addAppointment takes the last item at Count()), so resource list index
    // 0 is row 1 and index 2 is row 3.
    const QString rowKey = chart.Rows()->mp_oAt(entry.resource + 1)->Key();
    auto item = m_itemKey.isEmpty() ? nullptr : m_host.items.Item(m_itemKey);
    if (item) {
        span.start = KeepShownValue(span.start, item->StartDate());
        span.end = KeepShownValue(span.end, item->EndDate());
    }
    // A new appointment passes index 0 to the conflict check; an existing one passes its own
    // Index().
    if (RefuseConflict(chart, span.start, span.end, rowKey, item ? item->Index() : 0))
        return false;
    // Storing the dialog, with what the series rules carry over, is one step.
    clsStepScope step(m_host.items,
                      clsStepScope::Name(item ? QStringLiteral("change") : QStringLiteral("creation"),
                                         item ? item->Caption() : m_caption->text()));
    // An existing appointment is watched with its series before anything changes, so the step
    // covers both; a new one is added inside the step.
    if (item)
        step.WatchWithSeries(*item);
    else
        item = addAppointment(span, rowKey);

    // The record is taken before the row and the fields change, so ItemMoved gets both the old and
    // the new state.
    const OldItemRecord before = OldItemRecordOf(*item);
    item->setRowKey(rowKey);
    writeAppointment(item, span);
    m_host.items.UpdateItem(item, m_id);
    ItemMoved(chart, m_host.items, before, item, this);
    redrawWhenVisible(*item);
    // A non-empty clockNote refills the fields with the stored times; the note is shown only after
    // m_changed is cleared, so the dialog already counts as saved.
    if (!span.clockNote.isEmpty())
        showSpan(span.start, span.end); // the times as stored
    m_changed = false;
    if (!span.clockNote.isEmpty())
        ShowMessage(span.clockNote, QMessageBox::Ok, QMessageBox::Information);
    return true;
}

std::shared_ptr<clsGanttItem> frmDateItem::addAppointment(const DateItemSpan &span,
                                                          const QString &rowKey)
{
    // The key is kept in m_itemKey, so later Stores change this appointment instead of adding
    // another.
    const QString key = NewGuidKey();
    const auto items = m_host.chart.GanttItems();
    items->Add(m_caption->text(), rowKey, span.start, span.end, key, NewItemStyle, {},
               QStringLiteral("0"));
    // With counting from 1, index Count() is taken as the appointment just added.
    auto item = items->mp_oAt(items->Count());
    m_itemKey = key;
    // Reset so a new appointment starts without the previous one's add-on values.
    m_addOnData.Reset();
    m_host.items.Add(item, m_id);
    item->setSeriesID({});
    return item;
}

void frmDateItem::writeAppointment(const std::shared_ptr<clsGanttItem> &item,
                                   const DateItemSpan &span)
{
    const QString taskText = m_shownTasks.saved(m_taskText);
    m_addOnData.setValue(QLatin1String(AddOnNames::Vin), m_vehicle->text());
    m_addOnData.setValue(QLatin1String(AddOnNames::TaskText), taskText);
    m_addOnData.setValue(QLatin1String(AddOnNames::TaskIds), shownTaskIds());
    // Unchecking the mark takes the appointment out of its series; the others keep theirs.
    if (!item->SeriesID().isEmpty() && !m_series->isChecked())
        item->setSeriesID({});

    const QString styleKey = m_styles->currentData().toString();
    const auto style = FindStyle(*m_host.chart.Styles(), styleKey);
    // The tag takes the add-on values set above, so those setValue calls must come first.
    item->setTag(m_addOnData.AddOnData());
    item->setCaption(m_caption->text());
    item->setText(m_shownText.saved(m_text));
    item->setStartDate(span.start);
    item->setEndDate(span.end);
    item->setPhotoFile(m_picture->text().trimmed());
    // A style marked Fixed locks the appointment's movement; a style key that FindStyle does not
    // find leaves it unrestricted.
    item->setAllowedMovement(style && style->Fixed() ? MT_MOVEMENTDISABLED : MT_UNRESTRICTED);
    item->setStyleIndex(styleKey);
    // What the multi-line fields show is now what is stored.
    m_shownText.keep(m_text, item->Text());
    m_shownTasks.keep(m_taskText, taskText);
}

void frmDateItem::redrawWhenVisible(const clsGanttItem &item)
{
    TavoraChartCtl &chart = m_host.chart;
    // Redraws only when the appointment overlaps the time line; one that ends exactly at
    // TimeLineStart is skipped.
    if (item.EndDate() > chart.TimeLineStart() && item.StartDate() < chart.TimeLineEnd())
        chart.Redraw();
}

// ---- The buttons -----------------------------------------------------------------------------

void frmDateItem::OkCommand()
{
    // The result is not needed: the dialog stays open either way.
    Store(false);
}

void frmDateItem::DeleteCommand()
{
    // A locked timetable, or a new appointment that has no key yet, leaves nothing to delete.
    if (!editMode() || m_itemKey.isEmpty())
        return;
    try {
        const auto item = m_host.items.Item(m_itemKey);
        if (!item)
            return;
        clsItemCollection doomed{item};
        m_host.items.DeleteItems(doomed, m_id, true);
    } catch (...) {
        ReportException(QStringLiteral("Sub:frmDateItem:Delete"));
    }
}

void frmDateItem::NewCommand()
{
    // With automatic saving on, the user is not asked; a refused or cancelled store keeps the
    // current appointment shown.
    if (!Store(!m_host.options.SaveAuto()))
        return;
    InitItem();
    m_resources->setFocus();
}

void frmDateItem::DefineTasksCommand()
{
    if (!Store(true))
        return;
    // The dialog goes first: the task editor changes the list the dialog shows.
    const auto defineTasks = m_host.defineTasks;
    close();
    if (defineTasks)
        defineTasks();
}

void frmDateItem::SeriesCommand()
{
    if (!Store(false))
        return;
    // Saved before the series dialog runs; see the restore below.
    const QString shown = m_itemKey;
    frmSeries series(m_host.chart, m_host.items, this);
    series.setItemID(shown);
    series.exec();
    // Generating selects the new appointments one by one; the dialog returns to its own.
    m_itemKey = shown;
    ShowItem();
}

// ---- Closing ---------------------------------------------------------------------------------

void frmDateItem::reject()
{
    close(); // Esc and Back close the way the window's close button does
}

void frmDateItem::closeEvent(QCloseEvent *event)
{
    // A refused or cancelled save keeps the window open.
    if (!Store(true)) {
        event->ignore();
        return;
    }
    // Stops listening to the store before the window goes, and drops the lookup, so the next
    // vehicle search builds a new one.
    m_host.items.RemoveMessenger(*this);
    StoreWindowPlace(m_host.iniFile, *this, PlaceKey);
    m_lookup.reset();
    event->accept();
}
