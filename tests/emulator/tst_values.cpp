#include "ApiClient.h"

using talvor::test::EmulatorProcess;

TEST(Values, WriteThenReadBack) {
    EmulatorProcess emu;
    START_EMULATOR(emu);
    ApiClient api(emu);
    const Reply w = api.update("Sheet1!A1", QJsonArray{QJsonArray{"a", 1}});
    ASSERT_EQ(w.status, 200) << w.body;
    const Reply r = api.read("Sheet1!A1:B1");
    ASSERT_EQ(r.status, 200) << r.body;
    EXPECT_EQ(r.json.value("values"), QJsonValue(QJsonArray{QJsonArray{"a", 1}}));
    EXPECT_EQ(emu.sheetValues("Sheet1"), (QJsonArray{QJsonArray{"a", 1}}));
}
