/*
 * Tests Database and MigrateSchema against a real SQLite file in a temporary folder. The fixture
 * makes a small wallet table, and its helpers read back a balance or the schema version through
 * the same Database object that the test changes. The tests cover rollback of nested transactions,
 * exclusion between threads, the row count of a conditional update and the handling of older and
 * newer schema versions.
 */
#include <QTemporaryDir>
#include <thread>

#include <gmock/gmock.h>

#include "platform/sandbox/Database.h"
#include "platform/sandbox/Schema.h"

namespace zovu::sandbox {
namespace {

class DatabaseTest : public testing::Test {
protected:
    DatabaseTest() { database_.Run("CREATE TABLE wallet (account TEXT PRIMARY KEY, crystals INTEGER)"); }

    std::string SchemaVersion() { return database_.Run("PRAGMA user_version")[0][0]; }

    // Gives -1 for an account without a row, which keeps it apart from a balance of 0.
    std::int64_t Crystals(const std::string& account) {
        const auto rows = database_.Run("SELECT crystals FROM wallet WHERE account = ?", {account});
        return rows.empty() ? -1 : std::stoll(rows[0][0]);
    }

    QTemporaryDir folder_;
    // Declared after the folder, so that the file is opened once the folder exists and closed
    // before the folder is removed.
    Database database_{folder_.path().toStdString() + "/test.db"};
};

TEST_F(DatabaseTest, ATransactionThatThrowsLeavesNothingOfItsChanges) {
    database_.Run("INSERT INTO wallet VALUES ('alex', 100)");
    EXPECT_THROW(database_.Transaction([&] {
        database_.Run("UPDATE wallet SET crystals = crystals - 60 WHERE account = 'alex'");
        // The inner transaction ends normally, yet its row has to go as well when the outer one
        // throws.
        database_.Transaction([&] { database_.Run("INSERT INTO wallet VALUES ('mira', 60)"); });
        throw std::runtime_error("payout refused");
    }),
                 std::runtime_error);
    EXPECT_EQ(Crystals("alex"), 100);
    EXPECT_EQ(Crystals("mira"), -1);

    const int paid = database_.Transaction([&] {
        database_.Run("UPDATE wallet SET crystals = crystals - 60 WHERE account = 'alex'");
        return 60;
    });
    EXPECT_EQ(paid, 60);
    // 100 - 60 = 40; had the change of the failed transaction stayed, this would be -20.
    EXPECT_EQ(Crystals("alex"), 40);
}

TEST_F(DatabaseTest, ConcurrentTransactionsNeverInterleaveBetweenReadAndWrite) {
    database_.Run("INSERT INTO wallet VALUES ('alex', 1000)");
    const auto withdraw = [&] {
        for (int i = 0; i < 50; ++i) {
            database_.Transaction([&] {
                // Two threads that both saw 40 here would both take 30 and leave -20, so the check
                // and the update must share one transaction.
                if (Crystals("alex") >= 30)
                    database_.Run("UPDATE wallet SET crystals = crystals - 30 WHERE account = 'alex'");
            });
        }
    };
    std::vector<std::thread> threads;
    for (int i = 0; i < 4; ++i) threads.emplace_back(withdraw);
    for (auto& thread : threads) thread.join();
    // The 200 tries are more than the balance allows: 33 of them take 30 each, and the rest find
    // 10 and change nothing.
    EXPECT_EQ(Crystals("alex"), 1000 % 30);
}

TEST_F(DatabaseTest, AConditionalChangeSaysWhetherItsConditionHeld) {
    database_.Run("INSERT INTO wallet VALUES ('alex', 100)");
    const char* charge = "UPDATE wallet SET crystals = crystals - ? WHERE account = 'alex' AND crystals >= ?";
    EXPECT_EQ(database_.Change(charge, {std::int64_t{60}, std::int64_t{60}}), 1);
    // After the first charge 40 is left, which is less than 60, so no row matches and the count is
    // 0.
    EXPECT_EQ(database_.Change(charge, {std::int64_t{60}, std::int64_t{60}}), 0);
    EXPECT_EQ(Crystals("alex"), 40);
}

TEST_F(DatabaseTest, AFileWithoutAVersionIsMigratedInPlaceAndANewerOneIsRefusedUntouched) {
    database_.Run("INSERT INTO wallet VALUES ('alex', 100)");
    ASSERT_EQ(SchemaVersion(), "0");
    MigrateSchema(database_, "test.db");
    EXPECT_EQ(SchemaVersion(), std::to_string(kSchemaVersion));
    MigrateSchema(database_, "test.db");
    EXPECT_EQ(SchemaVersion(), std::to_string(kSchemaVersion));
    EXPECT_EQ(Crystals("alex"), 100);

    database_.Run(("PRAGMA user_version = " + std::to_string(kSchemaVersion + 1)).c_str());
    EXPECT_THAT([&] { MigrateSchema(database_, "test.db"); },
                testing::ThrowsMessage<std::runtime_error>(
                    testing::AllOf(testing::HasSubstr("test.db"),
                                   testing::HasSubstr("schema version " + std::to_string(kSchemaVersion + 1)))));
    EXPECT_EQ(SchemaVersion(), std::to_string(kSchemaVersion + 1));
    EXPECT_EQ(Crystals("alex"), 100);
}

}  // namespace
}  // namespace zovu::sandbox
