#include "support/dialog_recorder.h"

namespace korvane::test {

namespace {

// Copies the front before popping it, so the returned value does not refer to the removed element;
// an empty queue gives nullopt, which each caller maps to its own cancel value.
template <typename T>
std::optional<T> takeFront(std::deque<T> &queue)
{
    if (queue.empty())
        return std::nullopt;
    T front = queue.front();
    queue.pop_front();
    return front;
}

class ResetRecorderListener final : public ::testing::EmptyTestEventListener
{
    // gtest calls this before the test's fixture is built, so answers scripted in a fixture's
    // SetUp are not wiped.
    void OnTestStart(const ::testing::TestInfo &) override { dialogRecorder().reset(); }
};

} // namespace

void DialogRecorder::reset()
{
    messages.clear();
    answers.clear();
    // The hook is cleared as well, so a callback set by an earlier test cannot run in a later one.
    onMessage = nullptr;
    fileAnswers.clear();
    fileDialogs.clear();
    saveRequests.clear();
    saveAnswers.clear();
    colorAnswers.clear();
    fontAnswers.clear();
    choices.clear();
    choiceAnswers.clear();
    inputs.clear();
    inputAnswers.clear();
}

QMessageBox::StandardButton DialogRecorder::messageBox(QWidget *, const QString &title,
                                                       const QString &text,
                                                       QMessageBox::StandardButtons buttons,
                                                       QMessageBox::Icon icon,
                                                       QMessageBox::StandardButton defaultButton)
{
    // The message is recorded before the hook runs, so onMessage already sees it as
    // messages.back().
    messages.push_back({title, text, buttons, icon, defaultButton});
    if (onMessage)
        onMessage();
    if (auto answer = takeFront(answers))
        return *answer;
    // Example: buttons Yes|No with default No and nothing scripted returns No; with NoButton as
    // the default the result is Ok, whatever buttons were offered.
    return defaultButton != QMessageBox::NoButton ? defaultButton : QMessageBox::Ok;
}

QString DialogRecorder::openFileName(QWidget *, const QString &title, const QString &folder,
                                     const QString &filter)
{
    fileDialogs.push_back({title, folder, filter});
    // An empty string is the answer of a cancelled open dialog.
    return takeFront(fileAnswers).value_or(QString());
}

SaveFileChoice DialogRecorder::saveFileChoice(QWidget *, const QString &caption,
                                              const QString &folder, const QString &filter,
                                              const QString &defaultSuffix)
{
    saveRequests.push_back({caption, folder, filter, defaultSuffix});
    return takeFront(saveAnswers).value_or(SaveFileChoice{});
}

std::optional<QColor> DialogRecorder::chooseColor(QWidget *, const QColor &)
{
    return takeFront(colorAnswers);
}

std::optional<QFont> DialogRecorder::chooseFont(QWidget *, const QFont &)
{
    return takeFront(fontAnswers);
}

std::optional<int> DialogRecorder::chooseItem(QWidget *, const QString &title,
                                              const QString &label, const QStringList &items,
                                              int current)
{
    choices.push_back({title, label, items, current});
    const int answer = takeFront(choiceAnswers).value_or(-1);
    // An out-of-range scripted index also cancels, and is consumed either way: with 3 items, an
    // answer of 3 or -1 gives nullopt.
    return answer >= 0 && answer < items.size() ? std::optional<int>(answer) : std::nullopt;
}

std::optional<QString> DialogRecorder::inputText(QWidget *, const QString &title,
                                                 const QString &prompt, const QString &defaultText)
{
    inputs.push_back({title, prompt, defaultText});
    // Each queued element is itself optional, so a scripted nullopt cancels just as an empty queue
    // does.
    return takeFront(inputAnswers).value_or(std::nullopt);
}

DialogRecorder &dialogRecorder()
{
    // Function-local static: built on the first call and then the same object for the whole run.
    static DialogRecorder recorder;
    return recorder;
}

void DialogRecorderEnvironment::SetUp()
{
    // gtest's listener list takes ownership of the appended listener.
    installDialogs(&dialogRecorder());
    ::testing::UnitTest::GetInstance()->listeners().Append(new ResetRecorderListener);
}

void DialogRecorderEnvironment::TearDown()
{
    // Uninstalls the recorder so the code under test holds no pointer to it once the run ends.
    installDialogs(nullptr);
}

} // namespace korvane::test
