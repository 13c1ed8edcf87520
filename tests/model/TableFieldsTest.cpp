// The two design tables read from files whose every cell holds a value of its own: each value
// must land in its own row and column, each ordnance field in its own member.
#include <gtest/gtest.h>

#include <string>

#include "model/Tables.h"
#include "support/TempFolder.h"

namespace {

class TableFields : public testing::Test {
 protected:
  void SetUp() override { ResetDesignTables(); }
  void TearDown() override { ResetDesignTables(); }
  TempFolder folder;
};

// Thousands of horsepower at `tons` thousand tons and `knots`.
int32_t Horsepower(int tons, int knots) { return 1000 * tons + knots; }

TEST_F(TableFields, EveryHorsepowerCellLandsAtItsRowAndSpeed) {
  std::string text = "tons\t16\t17\r\n";
  for (int tons = 3; tons <= 50; ++tons) {
    text += std::to_string(tons * 1000);
    for (int knots = 16; knots <= 35; ++knots) text += "\t" + std::to_string(Horsepower(tons, knots));
    text += "\r\n";
  }
  folder.Write("SpeedHPTable.dat", text);
  LoadSpeedHPTable(folder.Path());
  for (int tons = 3; tons <= 50; ++tons)
    for (int knots = 16; knots <= 35; ++knots)
      ASSERT_EQ(SpeedHPTable.At(tons, knots), Horsepower(tons, knots)) << tons << " " << knots;
}

TEST_F(TableFields, EveryOrdnanceFieldLandsInItsOwnMember) {
  // Lines in another order than the calibres, so each entry is chosen by its first field.
  std::string text = "calibre\tcode\tweight\tweight2\tarmour\tv5\tv6\tv7\r\n";
  for (int i = 0; i <= 18; ++i) {
    const int c = (i * 7) % 19;
    text += std::to_string(c) + "\t" + std::string(1, static_cast<char>('A' + c)) + "\t" + std::to_string(10 * c + 3) +
            "\t" + std::to_string(10 * c + 7) + "\t" + std::to_string(100 + c) + "\t" + std::to_string(200 + c) +
            "\t" + std::to_string(300 + c) + "\t" + std::to_string(400 + c) + "\r\n";
  }
  folder.Write("OrdnanceTable.dat", text);
  LoadOrdnanceTable(folder.Path());
  for (int c = 0; c <= 18; ++c) {
    SCOPED_TRACE(c);
    const TOrdnanceRecord& e = OrdnanceTable.Entry(c);
    EXPECT_EQ(e.Calibre, c);
    EXPECT_EQ(e.Code, static_cast<char>('A' + c));
    EXPECT_EQ(e.GunWeight, static_cast<float>((10 * c + 3) / 10.0L));  // tenths of a ton
    EXPECT_EQ(e.Weight2, static_cast<float>((10 * c + 7) / 10.0L));
    EXPECT_EQ(e.ArmorFactor, 100 + c);
    EXPECT_EQ(e.Value5, 200 + c);
    EXPECT_EQ(e.Value6, 300 + c);
    EXPECT_EQ(e.Value7, 400 + c);
  }
}

}  // namespace
