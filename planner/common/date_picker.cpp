/*
 * Pops up a calendar below a date field on a button click or Ctrl+K. The calendar is a child of
 * the field, named so that OpenDatePicker can find it, shown as a popup and deleted when it
 * closes. Taking a date writes it into the field and moves the focus on.
 */
#include "common/date_picker.h"

#include "common/clock.h"
#include "common/date_text.h"
#include "timescale/date_format.h"
#include "timescale/date_time.h"

#include <QAbstractButton>
#include <QCalendarWidget>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>

namespace {

const char *const PickerName = "datePicker";

void showPicker(QLineEdit *field, QPointer<QWidget> next)
{
    auto *calendar = new QCalendarWidget(field);
    calendar->setObjectName(QString::fromLatin1(PickerName));
    calendar->setWindowFlags(Qt::Popup);
    calendar->setAttribute(Qt::WA_DeleteOnClose);
    const auto shown = ReadDateText(field->text());
    // A field that cannot be read opens the calendar on today of the installed clock.
    calendar->setSelectedDate(shown ? toQDateTime(*shown).date() : Today());
    const auto take = [field, calendar, next](QDate date) {
        // The date is taken at midnight UTC before formatting, so only its day reaches the field.
        field->setText(FormatDate(fromQDateTime(QDateTime(date, QTime(0, 0), Qt::UTC)),
                                  QStringLiteral("Short Date")));
        calendar->close();
        (next ? next.data() : static_cast<QWidget *>(field))->setFocus();
    };
    // A click or Enter takes the date.
    QObject::connect(calendar, &QCalendarWidget::clicked, field, take);
    QObject::connect(calendar, &QCalendarWidget::activated, field, take);
    calendar->move(field->mapToGlobal(QPoint(0, field->height())));
    calendar->show();
}

// Ctrl+K in the field opens the picker.
class PickerKey final : public QObject
{
public:
    PickerKey(QLineEdit *field, QWidget *next) : QObject(field), m_next(next) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        // Only Ctrl alone counts, so Ctrl+Shift+K is passed on. The handled key press is consumed,
        // and the field never sees it.
        if (key->key() != Qt::Key_K || key->modifiers() != Qt::ControlModifier)
            return false;
        showPicker(static_cast<QLineEdit *>(watched), m_next);
        return true;
    }

private:
    QPointer<QWidget> m_next;
};

} // namespace

void AttachDatePicker(QLineEdit *field, QAbstractButton *button, QWidget *next)
{
    // The filter is parented to the field, so it goes with the field; next is held through a
    // QPointer in case that widget is deleted first.
    field->installEventFilter(new PickerKey(field, next));
    if (button)
        QObject::connect(button, &QAbstractButton::clicked, field,
                         [field, next = QPointer<QWidget>(next)] { showPicker(field, next); });
}

QCalendarWidget *OpenDatePicker(const QLineEdit *field)
{
    for (auto *calendar : field->findChildren<QCalendarWidget *>(QString::fromLatin1(PickerName)))
        if (calendar->isVisible())
            return calendar;
    return nullptr;
}
