#pragma once

#include "editing/series_change.h"

#include <QDialog>

#include <array>

class QButtonGroup;
class QCheckBox;
class QRadioButton;
class QTableWidget;

// "Changing Series Appointments": what to carry over (one box per change flag) and to which
// appointments of the series.
class SeriesChangeDialog : public QDialog
{
    Q_OBJECT

public:
    explicit SeriesChangeDialog(const SeriesChange &proposal, QWidget *parent = nullptr);

    [[nodiscard]] SeriesChange change() const;
    [[nodiscard]] QCheckBox *flagBox(int flag) const;
    [[nodiscard]] QRadioButton *scopeButton(SeriesScope scope) const;

    // Shows the dialog modally; none when cancelled.
    static std::optional<SeriesChange> ask(QWidget *parent, const SeriesChange &proposal);

private:
    std::array<QCheckBox *, 7> m_flags{};
    std::array<QRadioButton *, 3> m_scopes{};
};

// "Appointments with Conflicts": the appointments that would collide, and whether the others
// move all the same.
class SeriesConflictsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit SeriesConflictsDialog(const std::vector<SeriesConflict> &conflicts,
                                   QWidget *parent = nullptr);

    [[nodiscard]] QTableWidget *table() const { return m_table; }
    [[nodiscard]] QCheckBox *moveOthersBox() const { return m_moveOthers; }

    static bool moveOthers(QWidget *parent, const std::vector<SeriesConflict> &conflicts);

private:
    QTableWidget *m_table = nullptr;
    QCheckBox *m_moveOthers = nullptr;
};
