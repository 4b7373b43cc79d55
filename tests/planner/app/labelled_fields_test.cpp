#include "every_window_fixture.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

using namespace korvane::test;

namespace {

// A widget the user types into or chooses from. The editor inside a combo or spin box is its
// owner's part, named with it.
bool isField(const QWidget &widget)
{
    if (qobject_cast<const QLineEdit *>(&widget))
        return !qobject_cast<const QComboBox *>(widget.parentWidget())
               && !qobject_cast<const QAbstractSpinBox *>(widget.parentWidget());
    return qobject_cast<const QAbstractSpinBox *>(&widget)
           || qobject_cast<const QComboBox *>(&widget) || qobject_cast<const QTextEdit *>(&widget)
           || qobject_cast<const QPlainTextEdit *>(&widget)
           || qobject_cast<const QAbstractItemView *>(&widget);
}

// The fields of a window a screen reader could not name: shown, taking the focus, without an
// accessible name and without a label that has them as its buddy.
QStringList unnamedFields(QWidget &window)
{
    QSet<const QWidget *> labelled;
    for (const QLabel *label : window.findChildren<QLabel *>()) {
        if (label->buddy())
            labelled.insert(label->buddy());
    }
    QStringList unnamed;
    for (QWidget *widget : window.findChildren<QWidget *>()) {
        const bool shownField = isField(*widget) && widget->isVisibleTo(&window)
                                && widget->focusPolicy() != Qt::NoFocus;
        if (!shownField)
            continue;
        if (widget->accessibleName().isEmpty() && !labelled.contains(widget))
            unnamed << QString::fromLatin1(widget->metaObject()->className()) + QLatin1Char(' ')
                           + widget->objectName();
    }
    return unnamed;
}

// The multi-line fields of a window that keep the Tab key: the keyboard could not leave them.
QStringList tabTraps(QWidget &window)
{
    QStringList traps;
    for (const QPlainTextEdit *field : window.findChildren<QPlainTextEdit *>()) {
        if (!field->tabChangesFocus())
            traps << field->objectName();
    }
    for (const QTextEdit *field : window.findChildren<QTextEdit *>()) {
        if (!field->tabChangesFocus())
            traps << field->objectName();
    }
    return traps;
}

class LabelledFieldsTest : public EveryWindowTest
{
protected:
    void expectNamed(QWidget &checked)
    {
        const char *window = checked.metaObject()->className();
        const QStringList unnamed = unnamedFields(checked);
        EXPECT_TRUE(unnamed.isEmpty())
            << window << ": " << unnamed.join(QStringLiteral(", ")).toStdString();
        const QStringList traps = tabTraps(checked);
        EXPECT_TRUE(traps.isEmpty())
            << window << " keeps Tab in " << traps.join(QStringLiteral(", ")).toStdString();
    }
};

} // namespace

// Every field of every window has a name a screen reader can say: its label as buddy, or an
// accessible name where no label stands beside it; and Tab leaves every field, multi-line ones
// too.
TEST_F(LabelledFieldsTest, EveryFieldOfEveryWindowHasAName)
{
    for (QWidget *open : keptWindows())
        expectNamed(*open);
    for (const DialogMaker &make : dialogs()) {
        const auto dialog = make();
        expectNamed(*dialog);
    }
}
