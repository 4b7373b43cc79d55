#include "store/item_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <stdexcept>

namespace {

using Record = clsItemTable::Record;

Record withKey(const QString &key, int tag = 0)
{
    Record record;
    record[clsItemTable::ColKey] = key;
    record[clsItemTable::ColTag] = tag;
    return record;
}

// The keys of the table in row order, joined by commas.
QString keys(const clsItemTable &table)
{
    QStringList all;
    for (long row = 0; row < table.RowCount(); ++row)
        all << table.Value(row, clsItemTable::ColKey).toString();
    return all.join(',');
}

// A plain list of records that does everything the slow, obvious way: the table must agree with
// it after every step.
struct Reference {
    std::vector<Record> rows;

    [[nodiscard]] long find(const QString &key) const
    {
        const auto found = std::find_if(rows.cbegin(), rows.cend(), [&](const Record &record) {
            return record[clsItemTable::ColKey].toString() == key;
        });
        return found == rows.cend() ? -1 : long(found - rows.cbegin());
    }
};

} // namespace

// Removals, appends, key changes, whole-row changes and reorders in a random mix; few distinct
// keys, so that rows share keys and the first holder keeps changing. After each step every key
// is looked up and the rows are compared, and sometimes the comparison comes only after several
// steps, so that removals pile up unseen.
TEST(ItemTableTest, AgreesWithAPlainListThroughAnyMixOfChanges)
{
    std::mt19937 random(17);
    const auto pick = [&](long count) {
        return std::uniform_int_distribution<long>(0, count - 1)(random);
    };
    const auto someKey = [&] { return QStringLiteral("K%1").arg(pick(40)); };

    clsItemTable table;
    Reference reference;
    table.Reset(30);
    reference.rows.assign(30, Record{});
    for (long row = 0; row < 30; ++row) {
        const QString key = someKey();
        table.SetValue(row, clsItemTable::ColKey, key);
        reference.rows[std::size_t(row)][clsItemTable::ColKey] = key;
    }

    for (int step = 0; step < 3000; ++step) {
        const long count = reference.rows.size();
        const int action = int(pick(10));
        if (action < 4 && count > 0) {
            const long row = pick(count);
            table.RemoveRow(row);
            reference.rows.erase(reference.rows.begin() + row);
        } else if (action < 6) {
            const Record record = withKey(someKey(), step);
            table.AppendRow(record);
            reference.rows.push_back(record);
        } else if (action < 8 && count > 0) {
            const long row = pick(count);
            const QString key = someKey();
            table.SetValue(row, clsItemTable::ColKey, key);
            reference.rows[std::size_t(row)][clsItemTable::ColKey] = key;
        } else if (action < 9 && count > 0) {
            const long row = pick(count);
            const Record record = withKey(someKey(), step);
            table.SetRow(row, record);
            reference.rows[std::size_t(row)] = record;
        } else if (count > 0 && pick(4) == 0) {
            std::vector<std::size_t> order(std::size_t(count), 0);
            std::iota(order.begin(), order.end(), std::size_t(0));
            std::shuffle(order.begin(), order.end(), random);
            table.Reorder(order);
            std::vector<Record> arranged;
            for (std::size_t row : order)
                arranged.push_back(reference.rows[row]);
            reference.rows = arranged;
        }

        ASSERT_EQ(table.RowCount(), long(reference.rows.size())) << "step " << step;
        for (int k = 0; k < 40; ++k) {
            const QString key = QStringLiteral("K%1").arg(k);
            ASSERT_EQ(table.Find(key), reference.find(key)) << "step " << step << " key " << k;
        }
        if (step % 7 != 0)
            continue;
        for (long row = 0; row < table.RowCount(); ++row) {
            ASSERT_EQ(table.Row(row), reference.rows[std::size_t(row)]) << "step " << step;
        }
    }
}

// A run of removals, highest row first as the clean-up makes them, then lookups and reads.
TEST(ItemTableTest, RemovalsFromTheTopDownKeepLookupsRight)
{
    clsItemTable table;
    for (int i = 0; i < 10; ++i)
        table.AppendRow(withKey(QStringLiteral("K%1").arg(i), i));
    ASSERT_EQ(table.Find("K9"), 9);
    for (long row : {9L, 7L, 4L, 3L, 0L})
        table.RemoveRow(row);
    EXPECT_EQ(table.RowCount(), 5);
    EXPECT_EQ(table.Find("K8"), 4);
    EXPECT_EQ(table.Find("K7"), -1);
    EXPECT_EQ(table.Find("K1"), 0);
    EXPECT_EQ(keys(table), "K1,K2,K5,K6,K8");
    EXPECT_EQ(table.Value(2, clsItemTable::ColTag).toInt(), 5);
}

// Keys compare exactly: letter case counts, and the empty key is a key like any other.
TEST(ItemTableTest, KeysCompareExactly)
{
    clsItemTable table;
    table.Reset(2);
    table.AppendRow(withKey("Abc"));
    EXPECT_EQ(table.Find("Abc"), 2);
    EXPECT_EQ(table.Find("abc"), -1);
    EXPECT_EQ(table.Find(""), 0);
    table.RemoveRow(0);
    EXPECT_EQ(table.Find(""), 0);
    table.RemoveRow(0);
    EXPECT_EQ(table.Find(""), -1);
    EXPECT_EQ(table.Find("Abc"), 0);
}

// A row that is not there throws and changes nothing.
TEST(ItemTableTest, RowsThatAreNotThereThrow)
{
    clsItemTable table;
    table.AppendRow(withKey("A"));
    table.AppendRow(withKey("B"));
    table.RemoveRow(1);
    for (long row : {-1L, 1L, 2L}) {
        EXPECT_THROW(table.RemoveRow(row), std::out_of_range) << row;
        EXPECT_THROW(table.SetValue(row, clsItemTable::ColKey, "X"), std::out_of_range) << row;
        EXPECT_THROW((void)table.Row(row), std::out_of_range) << row;
    }
    EXPECT_THROW(table.SetValue(0, clsItemTable::ColumnCount, "X"), std::out_of_range);
    EXPECT_EQ(keys(table), "A");
    EXPECT_EQ(table.Find("A"), 0);
}
