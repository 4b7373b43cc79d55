#include "common/date_picker.h"

#include "common/date_text.h"
#include "timescale/date_format.h"
#include "timescale/date_time.h"

#include <QAbstractButton>
#include <QCalendarWidget>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

const char *const PickerName = "datePicker";

void showPicker(QLineEdit *field)
{
    auto *calendar = new QCalendarWidget(field);
    calendar->setObjectName(QString::fromLatin1(PickerName));
    calendar->setWindowFlags(Qt::Popup);
    calendar->setAttribute(Qt::WA_DeleteOnClose);
    const auto shown = ReadDateText(field->text());
    calendar->setSelectedDate(shown ? toQDateTime(*shown).date() : QDate::currentDate());
    QObject::connect(calendar, &QCalendarWidget::clicked, field, [field, calendar](QDate date) {
        field->setText(FormatDate(fromQDateTime(QDateTime(date, QTime(0, 0), Qt::UTC)),
                                  QStringLiteral("Short Date")));
        calendar->close();
        field->setFocus();
    });
    calendar->move(field->mapToGlobal(QPoint(0, field->height())));
    calendar->show();
}

// Ctrl+K in the field opens the picker.
class PickerKey final : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() != Qt::Key_K || key->modifiers() != Qt::ControlModifier)
            return false;
        showPicker(static_cast<QLineEdit *>(watched));
        return true;
    }
};

} // namespace

void AttachDatePicker(QLineEdit *field, QAbstractButton *button)
{
    field->installEventFilter(new PickerKey(field));
    if (button)
        QObject::connect(button, &QAbstractButton::clicked, field, [field] { showPicker(field); });
}

QCalendarWidget *OpenDatePicker(const QLineEdit *field)
{
    for (auto *calendar : field->findChildren<QCalendarWidget *>(QString::fromLatin1(PickerName)))
        if (calendar->isVisible())
            return calendar;
    return nullptr;
}
