/*
 * Keeps one FieldWatcher child object per field and stores in it the field's mode, typing limit,
 * focus highlight and error mark. The free functions find that watcher by object name among the
 * field's direct children and create it on first need, so repeated calls reuse it and it is
 * deleted with the field. Key presses pass through the watcher's event filter, which refuses
 * characters the mode rejects or that would pass the limit. Leaving a line edit runs
 * NormaliseField, which tidies readable text or marks unreadable text. Focus colours and marks are
 * laid over a remembered plain palette and tool tip, so both can be undone.
 */
#include "common/input_field.h"

#include "common/message.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>
#include <QTimer>
#include <QToolTip>

namespace {

// A field whose date or time cannot be read.
const QColor UnreadableText(0xB0, 0x00, 0x00);
const QColor UnreadableBase(0xFF, 0xE4, 0xE1);

// Other widget kinds get no selection.
void selectWholeText(QWidget *field)
{
    if (auto *line = qobject_cast<QLineEdit *>(field))
        line->selectAll();
    else if (auto *text = qobject_cast<QTextEdit *>(field))
        text->selectAll();
    else if (auto *plain = qobject_cast<QPlainTextEdit *>(field))
        plain->selectAll();
}

// Lives as a child of its field and watches the field's keys and focus.
class FieldWatcher final : public QObject
{
public:
    explicit FieldWatcher(QWidget *field) : QObject(field), m_field(field)
    {
        // watcherOf finds the watcher again by this name.
        setObjectName(QStringLiteral("korvaneFieldWatcher"));
        field->installEventFilter(this);
        // Whatever changes the text takes its mark away; leaving the field checks it again.
        if (auto *line = qobject_cast<QLineEdit *>(field))
            connect(line, &QLineEdit::textChanged, this, [this] { setProblem({}); });
    }

    InputMode mode = InputMode::Text;
    // 0 means no limit.
    int typingLimit = 0;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Only events of its own field are filtered.
        if (watched != m_field)
            return false;
        switch (event->type()) {
        // Returning true swallows the key, so a refused character never reaches the field.
        case QEvent::KeyPress: return refusesKey(static_cast<QKeyEvent *>(event)->text());
        case QEvent::FocusIn: highlight(); break;
        case QEvent::FocusOut: leave(); break;
        default: break;
        }
        return false;
    }

private:
    [[nodiscard]] bool refusesKey(const QString &typed) const
    {
        // Keys with no text, such as the arrows or F keys, always pass.
        if (typed.isEmpty())
            return false;
        if (std::any_of(typed.begin(), typed.end(),
                        [this](QChar c) { return !InputModeAccepts(mode, c); }))
            return true;
        // The limit applies only to keys that add text, so Backspace still works in a full field.
        // With a limit of 10, a 10-character text with 3 selected leaves 10-10+3=3, so typing
        // replaces the selection; with nothing selected it leaves 0 and the key is refused.
        return typingLimit > 0 && addsText(typed) && roomLeft() <= 0;
    }

    // Enter adds a line break; other control keys (Backspace, Tab) add nothing.
    [[nodiscard]] static bool addsText(const QString &typed)
    {
        const QChar c = typed.front();
        return c == QLatin1Char('\r') || c == QLatin1Char('\n') || c.isPrint();
    }

    // Characters that may still be typed; a selection is replaced by what is typed.
    [[nodiscard]] int roomLeft() const
    {
        if (const auto *line = qobject_cast<const QLineEdit *>(m_field))
            return typingLimit - int(line->text().size()) + int(line->selectedText().size());
        if (const auto *text = qobject_cast<const QTextEdit *>(m_field))
            return typingLimit - int(text->toPlainText().size())
                   + int(text->textCursor().selectedText().size());
        if (const auto *plain = qobject_cast<const QPlainTextEdit *>(m_field))
            return typingLimit - int(plain->toPlainText().size())
                   + int(plain->textCursor().selectedText().size());
        // Other widget kinds are never limited.
        return 1;
    }

public:
    void setProblem(const QString &problem)
    {
        // Setting the same problem again does nothing and does not show the tip a second time.
        if (problem == m_problem)
            return;
        rememberPlainLook();
        // The field's own tip is saved only on the step from unmarked to marked, so a problem text
        // is never saved as the plain tip.
        if (m_problem.isEmpty())
            m_plainToolTip = m_field->toolTip();
        m_problem = problem;
        m_field->setToolTip(problem.isEmpty() ? m_plainToolTip : problem);
        applyLook();
        // The tip appears at the field's bottom-left corner, in global coordinates.
        if (!problem.isEmpty() && m_field->isVisible())
            QToolTip::showText(m_field->mapToGlobal(QPoint(0, m_field->height())), problem,
                               m_field);
    }

private:
    void highlight()
    {
        rememberPlainLook();
        m_highlighted = true;
        applyLook();
        // Selecting after the event lets a mouse click that gave the focus place its cursor
        // first, so the selection is not undone by it.
        selectWholeText(m_field);
        // QPointer covers a field deleted before the timer fires. The focus check skips a field
        // that was left in the meantime.
        QTimer::singleShot(0, m_field, [field = QPointer<QWidget>(m_field)] {
            if (field && field->hasFocus())
                selectWholeText(field);
        });
    }

    void leave()
    {
        if (m_highlighted) {
            m_highlighted = false;
            applyLook();
        }
        // Only line edits are tidied; multi-line fields keep their text as typed.
        if (auto *line = qobject_cast<QLineEdit *>(m_field))
            NormaliseField(line);
    }

    // The field's own palette is taken while it shows neither the focus nor a mark.
    void rememberPlainLook()
    {
        // Taken only in the plain state, or highlight or error colours would be remembered as the
        // plain look and never go away.
        if (!m_highlighted && m_problem.isEmpty())
            m_plainPalette = m_field->palette();
    }

    void applyLook()
    {
        if (!m_highlighted && m_problem.isEmpty()) {
            m_field->setPalette(m_plainPalette);
            return;
        }
        QPalette palette = m_plainPalette;
        // A focused field gets the tool-tip colours, and an unfocused marked field gets the error
        // background. A mark makes the text red in both cases.
        if (m_highlighted) {
            palette.setColor(QPalette::Base, palette.color(QPalette::ToolTipBase));
            palette.setColor(QPalette::Text, palette.color(QPalette::ToolTipText));
        } else {
            palette.setColor(QPalette::Base, UnreadableBase);
        }
        if (!m_problem.isEmpty())
            palette.setColor(QPalette::Text, UnreadableText);
        m_field->setPalette(palette);
    }

    QWidget *m_field;
    QPalette m_plainPalette;
    QString m_plainToolTip;
    QString m_problem;
    bool m_highlighted = false;
};

FieldWatcher *watcherOf(const QWidget *field)
{
    // Direct children only, so a watcher belonging to a child widget is not taken for this
    // field's.
    return field ? field->findChild<FieldWatcher *>(QStringLiteral("korvaneFieldWatcher"),
                                                    Qt::FindDirectChildrenOnly)
                 : nullptr;
}

FieldWatcher *ensureWatcher(QWidget *field)
{
    if (FieldWatcher *watcher = watcherOf(field))
        return watcher;
    // Parented to the field, so it is deleted with it.
    return new FieldWatcher(field);
}

} // namespace

void SetInputMode(QWidget *field, InputMode mode)
{
    if (field)
        ensureWatcher(field)->mode = mode;
}

InputMode InputModeOf(const QWidget *field)
{
    const FieldWatcher *watcher = watcherOf(field);
    return watcher ? watcher->mode : InputMode::Text;
}

void NormaliseField(QLineEdit *field)
{
    const QString problem = FieldProblem(field);
    // Only readable text is rewritten; unreadable text stays as typed.
    if (problem.isEmpty()) {
        const QString tidy = NormaliseInput(InputModeOf(field), field->text());
        // Skipping setText when nothing changed avoids moving the cursor and emitting textChanged.
        if (tidy != field->text())
            field->setText(tidy);
    }
    // A field without a watcher is tidied but cannot be marked.
    if (FieldWatcher *watcher = watcherOf(field))
        watcher->setProblem(problem);
}

QString FieldProblem(const QLineEdit *field)
{
    return field ? UnreadableInput(InputModeOf(field), field->text()) : QString();
}

bool RefuseUnreadableField(const QList<QLineEdit *> &fields)
{
    // Stops at the first unreadable field, and later fields are not checked. A null field has no
    // problem and is skipped.
    for (QLineEdit *field : fields) {
        const QString problem = FieldProblem(field);
        if (problem.isEmpty())
            continue;
        if (FieldWatcher *watcher = watcherOf(field))
            watcher->setProblem(problem);
        // The message is shown before the field takes the focus.
        ShowMessage(problem, QMessageBox::Ok, QMessageBox::Critical);
        field->setFocus();
        return true;
    }
    return false;
}

void SetTypingLimit(QWidget *field, int limit)
{
    if (field)
        ensureWatcher(field)->typingLimit = limit;
}

void HighlightOnFocus(QWidget *field)
{
    // A watcher left in Text mode with no limit adds only the focus behaviour.
    if (field)
        ensureWatcher(field);
}
