// Table lines with far more fields than the tables read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/Tables.h"
#include "platform/StringList.h"
#include "support/TempFolder.h"

// The line splits into four fields, so limits of 9 and -1 both give the whole split, while 3 ends
// on the empty field between the adjacent tabs and drops " c ".
TEST(SplitStringTest, StopsAfterTheFieldsAskedFor) {
  struct Case {
    int maxFields;
    std::vector<std::string> fields;
  };
  // The first fields are those of the whole split: inner ones trimmed, the last one as it is.
  const Case cases[] = {{0, {}},
                        {1, {"a"}},
                        {2, {"a", "b"}},
                        {3, {"a", "b", ""}},
                        {4, {"a", "b", "", " c "}},
                        {9, {"a", "b", "", " c "}},
                        {-1, {"a", "b", "", " c "}}};
  for (const auto& c : cases) {
    TStringList fields;
    SplitString("\t", "a\t b \t\t c ", fields, c.maxFields);
    EXPECT_EQ(fields.Lines(), c.fields) << c.maxFields;
  }
}

TEST(TableLines, TheLastColumnsReadAreKeptWhateverFollows) {
  ResetDesignTables();
  TempFolder tmp;
  const std::string tabs(100000, '\t');
  // The 3000 tons select row 3, and each cell holds its own speed, so a shifted column shows:
  // At(3, 35) must be 35, not the surplus 99.
  std::string speeds = "3000";
  for (int s = 16; s <= 35; ++s) speeds += "\t" + std::to_string(s);
  tmp.Write("Data/SpeedHPTable.dat", "header\r\n" + speeds + "\t99" + tabs + "x\r\n");
  // Value7 is the eighth field; the 8 after it is the first surplus one.
  tmp.Write("Data/OrdnanceTable.dat", "header\r\n12\tA\t580\t600\t100\t5\t6\t7\t8" + tabs + "\r\n");
  LoadSpeedHPTable(tmp.Path() + "Data/");
  LoadOrdnanceTable(tmp.Path() + "Data/");
  EXPECT_EQ(SpeedHPTable.At(3, 16), 16);
  EXPECT_EQ(SpeedHPTable.At(3, 35), 35);
  EXPECT_EQ(OrdnanceTable.Entry(12).Value5, 5);
  EXPECT_EQ(OrdnanceTable.Entry(12).Value7, 7);
  // The tables outlive this test; a failed EXPECT does not return, so the reset still runs.
  ResetDesignTables();
}
