#include "DbConnection.h"
#include "ResultTable.h"
#include "SqlCommand.h"
#include "TempProgramFolder.h"

#include <gtest/gtest.h>

TEST(DbConnection, SelectReadsSettingsRow)
{
    TempProgramFolder folder;
    CDbConnection db;
    ASSERT_TRUE(db.connect());
    CResultTable table = RunStatement(db, "SELECT SettingNum, BitVal FROM Settings");
    ASSERT_EQ(table.moveFirst(), 0);
    EXPECT_EQ(table.getValue(1), "9");
    EXPECT_EQ(table.getValue(2), "1");
}
