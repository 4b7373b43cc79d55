#pragma once

#include "control/dialogs.h"

#include <gtest/gtest.h>

#include <deque>
#include <vector>

namespace korvane::test {

// Records every dialog the code under test opens and answers from a script. Without a scripted
// answer a message box returns its default button (or OK), file and colour dialogs are cancelled.
class DialogRecorder final : public iDialogs
{
public:
    struct Message {
        QString title;
        QString text;
        QMessageBox::StandardButtons buttons;
        QMessageBox::Icon icon;
    };

    std::vector<Message> messages;
    std::deque<QMessageBox::StandardButton> answers;
    std::deque<QString> fileAnswers;
    std::deque<QColor> colorAnswers;
    std::deque<QFont> fontAnswers;

    void reset();

    QMessageBox::StandardButton messageBox(QWidget *parent, const QString &title,
                                           const QString &text,
                                           QMessageBox::StandardButtons buttons,
                                           QMessageBox::Icon icon,
                                           QMessageBox::StandardButton defaultButton) override;
    QString openFileName(QWidget *, const QString &, const QString &, const QString &) override;
    QString saveFileName(QWidget *, const QString &, const QString &, const QString &) override;
    std::optional<QColor> chooseColor(QWidget *, const QColor &) override;
    std::optional<QFont> chooseFont(QWidget *, const QFont &) override;
};

// The recorder every test sees; it is installed for the whole run and emptied before each test.
DialogRecorder &dialogRecorder();

class DialogRecorderEnvironment final : public ::testing::Environment
{
public:
    void SetUp() override;
    void TearDown() override;
};

} // namespace korvane::test
