#pragma once

#include "prompts/dialogs.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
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
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    };

    std::vector<Message> messages;
    std::deque<QMessageBox::StandardButton> answers;
    // Runs while a message box is open, before it is answered: the program's state during a
    // question.
    std::function<void()> onMessage;
    std::deque<QString> fileAnswers;
    // Open-file dialogs: what was asked, in order.
    struct FileDialog {
        QString title;
        QString folder;
        QString filter;
    };
    std::vector<FileDialog> fileDialogs;
    // Save dialogs with a filter choice: what was asked, and the choice to answer (none cancels).
    struct SaveRequest {
        QString caption;
        QString folder;
        QString filter;
        QString defaultSuffix;
    };
    std::vector<SaveRequest> saveRequests;
    std::deque<SaveFileChoice> saveAnswers;
    std::deque<QColor> colorAnswers;
    std::deque<QFont> fontAnswers;
    // List choices: what was offered, and the index to answer (-1 cancels).
    struct Choice {
        QString title;
        QString label;
        QStringList items;
        int current = 0;
    };
    std::vector<Choice> choices;
    std::deque<int> choiceAnswers;
    // Text inputs: what was asked, and the text to answer (none cancels).
    struct Input {
        QString title;
        QString prompt;
        QString defaultText;
    };
    std::vector<Input> inputs;
    std::deque<std::optional<QString>> inputAnswers;

    void reset();

    QMessageBox::StandardButton messageBox(QWidget *parent, const QString &title,
                                           const QString &text,
                                           QMessageBox::StandardButtons buttons,
                                           QMessageBox::Icon icon,
                                           QMessageBox::StandardButton defaultButton) override;
    QString openFileName(QWidget *, const QString &title, const QString &folder,
                         const QString &filter) override;
    SaveFileChoice saveFileChoice(QWidget *, const QString &caption, const QString &folder,
                                  const QString &filter, const QString &defaultSuffix) override;
    std::optional<QColor> chooseColor(QWidget *, const QColor &) override;
    std::optional<QFont> chooseFont(QWidget *, const QFont &) override;
    // Without a scripted answer a list choice and a text input are cancelled.
    std::optional<int> chooseItem(QWidget *, const QString &title, const QString &label,
                                  const QStringList &items, int current) override;
    std::optional<QString> inputText(QWidget *, const QString &title, const QString &prompt,
                                     const QString &defaultText) override;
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
