/*
 * Turns Ctrl+K in a field into a click on its search button, through an event filter.
 */
#include "common/search_key.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QPointer>

namespace {

// Lives as a child of the field and watches its keys.
class SearchKeyFilter final : public QObject
{
public:
    // Parented to the field, so the filter is deleted with the field.
    SearchKeyFilter(QWidget *field, QAbstractButton *button) : QObject(field), m_button(button) {}

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        // Modifiers must be exactly Control, so Ctrl+Shift+K passes through; a deleted button
        // reads null through QPointer, and the key passes on.
        if (key->key() != Qt::Key_K || key->modifiers() != Qt::ControlModifier || !m_button)
            return false;
        m_button->click();
        // Consuming the key keeps it from reaching the field.
        return true;
    }

private:
    QPointer<QAbstractButton> m_button;
};

} // namespace

void AttachSearchKey(QWidget *field, QAbstractButton *button)
{
    field->installEventFilter(new SearchKeyFilter(field, button));
}
