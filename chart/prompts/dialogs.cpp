/*
 * Supplies the Qt-backed dialogs, the switch that lets another implementation take their place,
 * and the suffix rule for save dialogs. activeDialogs returns the installed implementation when
 * one is set, else a file-scope QtDialogs instance; DialogsScope sets and clears that pointer for
 * its lifetime. ChooseSaveFileName takes the first filter's suffix as the default, asks the active
 * dialogs, and passes the answer through WithFilterSuffix. filterSuffix serves both the live
 * dialog's filter handler and that final naming step.
 */
#include "prompts/dialogs.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QInputDialog>
#include <QRegularExpression>

namespace {

// Each method opens a modal Qt dialog and turns a cancel into an empty string, an empty choice or
// nullopt.
class QtDialogs final : public iDialogs
{
public:
    QMessageBox::StandardButton messageBox(QWidget *parent, const QString &title,
                                           const QString &text,
                                           QMessageBox::StandardButtons buttons,
                                           QMessageBox::Icon icon,
                                           QMessageBox::StandardButton defaultButton) override
    {
        QMessageBox box(icon, title, text, buttons, parent);
        box.setDefaultButton(defaultButton);
        // exec returns the clicked standard button's value, cast back to the enum.
        return static_cast<QMessageBox::StandardButton>(box.exec());
    }

    QString openFileName(QWidget *parent, const QString &caption, const QString &folder,
                         const QString &filter) override
    {
        return QFileDialog::getOpenFileName(parent, caption, folder, filter);
    }

    SaveFileChoice saveFileChoice(QWidget *parent, const QString &caption, const QString &folder,
                                  const QString &filter, const QString &defaultSuffix) override
    {
        QFileDialog dialog(parent, caption, folder, filter);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setDefaultSuffix(defaultSuffix);
        // a name typed without a suffix takes the suffix of the filter in force
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                         [&dialog, defaultSuffix](const QString &chosen) {
                             const QString suffix = filterSuffix(chosen);
                             dialog.setDefaultSuffix(suffix.isEmpty() ? defaultSuffix : suffix);
                         });
        // A cancelled dialog, or one accepted with no file, gives an empty choice, which callers
        // read as cancelled.
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return {};
        return {dialog.selectedFiles().constFirst(), dialog.selectedNameFilter()};
    }

    std::optional<QColor> chooseColor(QWidget *parent, const QColor &initial) override
    {
        const QColor chosen = QColorDialog::getColor(initial, parent);
        // QColorDialog returns an invalid color when cancelled, so validity tells a choice from a
        // cancel.
        return chosen.isValid() ? std::optional<QColor>(chosen) : std::nullopt;
    }

    std::optional<QFont> chooseFont(QWidget *parent, const QFont &initial) override
    {
        bool ok = false;
        const QFont chosen = QFontDialog::getFont(&ok, initial, parent);
        return ok ? std::optional<QFont>(chosen) : std::nullopt;
    }

    std::optional<int> chooseItem(QWidget *parent, const QString &title, const QString &label,
                                  const QStringList &items, int current) override
    {
        bool ok = false;
        const QString chosen =
            QInputDialog::getItem(parent, title, label, items, current, false, &ok);
        if (!ok)
            return std::nullopt;
        // getItem returns the chosen text, not its position; indexOf maps it back, giving the
        // first index when two entries read the same.
        const int index = items.indexOf(chosen);
        return index >= 0 ? std::optional<int>(index) : std::nullopt;
    }

    std::optional<QString> inputText(QWidget *parent, const QString &title, const QString &prompt,
                                     const QString &defaultText) override
    {
        bool ok = false;
        const QString text =
            QInputDialog::getText(parent, title, prompt, QLineEdit::Normal, defaultText, &ok);
        return ok ? std::optional<QString>(text) : std::nullopt;
    }
};

QtDialogs g_qtDialogs;
// Not owned here; while null, the Qt dialogs serve.
iDialogs *g_installed = nullptr;

} // namespace

iDialogs &activeDialogs()
{
    return g_installed ? *g_installed : g_qtDialogs;
}

void installDialogs(iDialogs *dialogs)
{
    g_installed = dialogs;
}

QString filterSuffix(const QString &nameFilter)
{
    // Captures the word characters after the first "*." that are followed by a space, ")" or ";":
    // "Export files (*.csv)" gives "csv", while "All files (*.*)" matches nothing and gives an
    // empty suffix.
    static const QRegularExpression firstPattern(QStringLiteral(R"(\*\.([A-Za-z0-9_]+)[ );])"));
    // The appended space lets a pattern at the very end of the filter, such as a bare "*.csv",
    // still meet the required trailing character.
    const QRegularExpressionMatch match = firstPattern.match(nameFilter + QLatin1Char(' '));
    return match.hasMatch() ? match.captured(1) : QString();
}

QString WithFilterSuffix(const QString &path, const QString &chosenFilter,
                         const QString &defaultSuffix)
{
    const QFileInfo typed(path);
    // An empty path (cancelled) and a name that already has a suffix pass unchanged: with the
    // filter "Export files (*.csv)", "plan" becomes "plan.csv" while "plan.txt" stays as typed.
    if (path.isEmpty() || !typed.suffix().isEmpty())
        return path;
    const QString chosen = filterSuffix(chosenFilter);
    const QString suffix = chosen.isEmpty() ? defaultSuffix : chosen;
    if (suffix.isEmpty())
        return path;
    // "plan." already has its dot
    return path.endsWith(QLatin1Char('.')) ? path + suffix : path + QLatin1Char('.') + suffix;
}

QString ChooseSaveFileName(QWidget *parent, const QString &caption, const QString &folder,
                           const QString &filters)
{
    const QString defaultSuffix = filterSuffix(filters);
    const SaveFileChoice choice =
        activeDialogs().saveFileChoice(parent, caption, folder, filters, defaultSuffix);
    return WithFilterSuffix(choice.path, choice.selectedFilter, defaultSuffix);
}

QMessageBox::StandardButton SilentDialogs::messageBox(QWidget *, const QString &, const QString &,
                                                      QMessageBox::StandardButtons,
                                                      QMessageBox::Icon,
                                                      QMessageBox::StandardButton defaultButton)
{
    // A message box given no default button answers OK.
    return defaultButton == QMessageBox::NoButton ? QMessageBox::Ok : defaultButton;
}

DialogsScope::DialogsScope(iDialogs &dialogs)
{
    installDialogs(&dialogs);
}

DialogsScope::~DialogsScope()
{
    // Resets to null rather than to the pointer installed before, so when an inner scope ends
    // inside an outer one, the Qt dialogs serve again.
    installDialogs(nullptr);
}
