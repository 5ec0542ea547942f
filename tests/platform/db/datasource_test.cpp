// The data source: relays the table's notifications and lets bound controls start an edit.

#include "platform/db/datasource.h"
#include "platform/db/errors.h"
#include "tablefixture.h"

using namespace dbtest;

namespace {

// Drives one data source through browsing, editing and closing a table. The fixture opens a
// two-row table on its first row, binds the source, then logs the source's signals as short
// strings in events, so that one list comparison checks both their content and their order. The
// signals are connected last, which keeps anything emitted during setup out of the log. The link
// is visible from both ends: the table lists its sources, and the source knows its table.
class Source : public ::testing::Test {
protected:
    void SetUp() override {
        db::createTableFile(dir.path(), "Elem", elementFields(), 3);
        table = openTable(dir.path(), "Elem");
        addRow(*table, {"A", "x", "1", "one"});
        addRow(*table, {"A", "x", "2", "two"});
        table->first();
        source.setDataSet(table.get());
        QObject::connect(&source, &db::DataSource::dataChanged, [this](db::Field* f) {
            const db::Field* number = table->findField("Number"); // none while closed
            events << (f ? "data " + f->fieldName() : QString("row ") + (number ? number->asString() : "-"));
        });
        QObject::connect(&source, &db::DataSource::stateChanged,
                         [this] { events << QString("state %1").arg(int(table->state())); });
        QObject::connect(&source, &db::DataSource::updateData, [this] { events << "update"; });
    }

    // Members are destroyed in reverse order: the source goes before its table, and the table
    // before the directory that holds its file.
    testsupport::TempDir dir;
    std::unique_ptr<db::Table> table;
    db::DataSource source;
    QStringList events;
};

TEST_F(Source, RelaysTheTablesNotificationsInOrder) {
    table->next();
    ASSERT_TRUE(source.edit());
    table->fieldByName("Description")->setAsString("changed");
    table->post();
    table->append();
    table->cancel();
    table->close();
    // Append logs "row " because Number exists but is empty in the new row; close logs "row -"
    // because findField no longer finds Number.
    EXPECT_EQ(events, (QStringList{"row 2", "state 2", "data Description", "update", "state 1", "row 2", "state 3",
                                   "row ", "state 1", "row 2", "state 0", "row -"}));
}

TEST_F(Source, EditForBoundControls) {
    EXPECT_TRUE(source.edit());
    EXPECT_EQ(table->state(), db::State::Edit);
    EXPECT_TRUE(source.edit()); // already editing
    table->cancel();
    source.setAutoEdit(false);
    EXPECT_FALSE(source.edit());
    EXPECT_EQ(table->state(), db::State::Browse);
    source.setAutoEdit(true);
    // Auto edit is on again, so this refusal comes from the closed table alone.
    table->close();
    EXPECT_FALSE(source.edit());
    db::DataSource unbound;
    EXPECT_FALSE(unbound.edit());
}

TEST_F(Source, BindingsEndWithEitherSide) {
    {
        db::DataSource second;
        second.setDataSet(table.get());
        EXPECT_EQ(table->dataSources().size(), 2u);
    }
    EXPECT_EQ(table->dataSources(), std::vector<db::DataSource*>{&source});
    source.setDataSet(nullptr);
    EXPECT_TRUE(table->dataSources().empty());
    source.setDataSet(table.get());
    table.reset();
    EXPECT_EQ(source.dataSet(), nullptr);
    EXPECT_FALSE(source.edit());
}

} // namespace
