#pragma once

#include "config/grid_layout_file.h"
#include "config/grid_layout_view.h"
#include "planner/store/store_fixture.h"
#include "summaries/list_host.h"
#include "summaries/list_model.h"
#include "summaries/list_window.h"

#include <QAction>
#include <QFile>

#include <memory>

namespace korvane::test {

// The main window as the list sees it: edit mode on request, and a log of what was asked.
class FakeListHost final : public iListHost
{
public:
    bool editMode = true;
    int dirtyRequests = 0;
    int dialogsShown = 0;
    int closed = 0;
    std::vector<std::pair<DateTime, QString>> added;

    bool SetDirty() override
    {
        ++dirtyRequests;
        return editMode;
    }
    void AddItem(DateTime start, const QString &rowKey) override { added.emplace_back(start, rowKey); }
    void ShowAppointmentDialog() override { ++dialogsShown; }
    void ListClosed() override { ++closed; }
};

// A chart with two resources, the store, and the layout files in a temporary folder (the
// standard file as shipped).
class ListTest : public StoreTest
{
protected:
    ListTest()
    {
        files.user = dir.filePath(QStringLiteral("VIREVIGRD.LAY"));
        files.standard = dir.filePath(QStringLiteral("standard/VIREVIGRD.LAY"));
        QDir(dir.path()).mkpath(QStringLiteral("standard"));
        QFile::copy(QStringLiteral(KORVANE_STANDARD_LAYOUT), files.standard);
    }

    // Appointments on the two resources: key, resource row, start, end.
    void addAppointments(const std::vector<std::tuple<QString, QString, DateTime, DateTime>> &items)
    {
        for (const auto &[key, row, start, end] : items)
            store.Add(addItem(key, row, start, end), QString());
    }

    frmListview &openList()
    {
        list = std::make_unique<frmListview>(store, host, ini, files);
        list->resize(900, 500);
        list->show();
        return *list;
    }

    [[nodiscard]] clsLayoutGrid &grid() const { return list->grid(); }

    void trigger(const char *command) const
    {
        QAction *action = list->command(QLatin1String(command));
        ASSERT_NE(action, nullptr) << command;
        action->trigger();
    }

    // The grid's lines by key, top to bottom.
    [[nodiscard]] QString shownKeys() const
    {
        const auto *model = static_cast<const ListModel *>(grid().sourceModel());
        QStringList keys;
        for (int line = 0; line < model->rowCount(); ++line)
            keys << model->key(line);
        return keys.join(',');
    }

    void selectLines(std::initializer_list<int> lines) const
    {
        grid().clearSelection();
        for (int line : lines) {
            grid().selectionModel()->select(grid().model()->index(line, 0),
                                            QItemSelectionModel::Select
                                                | QItemSelectionModel::Rows);
        }
    }

    FakeListHost host;
    GridLayoutFiles files;
    std::unique_ptr<frmListview> list;
};

} // namespace korvane::test
