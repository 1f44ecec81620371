// The publish-to-web CSV link: Google's redirect first, then text/csv with CR LF and RFC 4180 quoting.
#include "ApiClient.h"

using talvor::test::EmulatorProcess;

namespace {

struct Fetched {
    int firstStatus = 0;
    std::string location;
    int status = 0;
    std::string contentType;
    std::string body;
};

Fetched fetch(const QString &url) {
    const QUrl u(url);
    httplib::Client http("127.0.0.1", u.port());
    Fetched f;
    auto first = http.Get((u.path() + "?" + u.query()).toStdString());
    if (!first)
        return f;
    f.firstStatus = first->status;
    f.location = first->get_header_value("Location");
    if (f.location.empty())
        return f;
    const QUrl next(QString::fromStdString(f.location));
    auto second = http.Get((next.path() + "?" + next.query()).toStdString());
    if (!second)
        return f;
    f.status = second->status;
    f.contentType = second->get_header_value("Content-Type");
    f.body = second->body;
    return f;
}

struct CsvCase {
    const char *name;
    QJsonArray rows;
    const char *csv;
};

class PublishedCsv : public ::testing::TestWithParam<CsvCase> {};

TEST_P(PublishedCsv, QuotesAndFormatsLikeGoogle) {
    EmulatorProcess emu;
    START_EMULATOR(emu);
    ASSERT_TRUE(emu.putSheet("users", GetParam().rows));
    const QString url = emu.directoryUrl("users");
    ASSERT_TRUE(url.contains("/pub?gid=") && url.endsWith("&single=true&output=csv")) << url.toStdString();
    const Fetched f = fetch(url);
    EXPECT_EQ(f.firstStatus, 307);
    EXPECT_EQ(f.location.rfind("http://127.0.0.1:" + std::to_string(emu.port()) + "/", 0), 0u) << f.location;
    EXPECT_EQ(f.status, 200);
    EXPECT_EQ(f.contentType.rfind("text/csv", 0), 0u) << f.contentType;
    EXPECT_EQ(f.body, GetParam().csv);
}

INSTANTIATE_TEST_SUITE_P(
    Reference, PublishedCsv,
    ::testing::Values(
        CsvCase{"Plain", {QJsonArray{"id", "username"}, QJsonArray{"1", "admin"}}, "id,username\r\n1,admin"},
        CsvCase{"RowsPaddedToACommonWidth", {QJsonArray{"a", "b", "c"}, QJsonArray{"d"}}, "a,b,c\r\nd,,"},
        CsvCase{"Quoting",
                {QJsonArray{"has,comma", "has \"quote\"", "two\nlines", "plain text"}},
                "\"has,comma\",\"has \"\"quote\"\"\",\"two\nlines\",plain text"},
        CsvCase{"DisplayedText",
                {QJsonArray{"007", "'007", "2,000,000.01", "TRUE", "=1+1", "2025-08-27", "10%"}},
                "7,007,\"2,000,000.01\",TRUE,2,2025-08-27,10%"},
        CsvCase{"TrailingEmptyRowsDropped", {QJsonArray{"x"}, QJsonArray{}, QJsonArray{"", ""}}, "x"},
        CsvCase{"Empty", {}, ""}),
    [](const ::testing::TestParamInfo<CsvCase> &info) { return std::string(info.param.name); });

TEST(PublishedCsv, ExportLinkAndUnknownWorksheet) {
    EmulatorProcess emu;
    START_EMULATOR(emu);
    ASSERT_TRUE(emu.putSheet("users", QJsonArray{QJsonArray{"a", "b"}}));
    const qint64 gid = qint64(emu.sheetInfo("users").value("sheetId").toDouble());
    const Fetched f = fetch(emu.baseUrl() + "/spreadsheets/d/" + emu.spreadsheetId() +
                            "/export?format=csv&gid=" + QString::number(gid));
    EXPECT_EQ(f.firstStatus, 307);
    EXPECT_EQ(f.body, "a,b");

    QString url = emu.directoryUrl("users");
    url.replace(QStringLiteral("gid=%1").arg(gid), "gid=424242");
    const Fetched missing = fetch(url);
    EXPECT_EQ(missing.status, 404);
    EXPECT_EQ(missing.contentType.rfind("text/html", 0), 0u);
    EXPECT_EQ(emu.requestCount("csv.published"), 1);
    EXPECT_EQ(emu.requestCount("csv.export"), 1);
    EXPECT_EQ(emu.requestCount("csv.content"), 2);
}

TEST(PublishedCsv, RedirectPointsAtTheBoundAddressWhateverTheHostHeaderSays) {
    EmulatorProcess emu;
    START_EMULATOR(emu);
    ASSERT_TRUE(emu.putSheet("users", QJsonArray{QJsonArray{"a"}}));
    const QUrl url(emu.directoryUrl("users"));
    httplib::Client http("127.0.0.1", emu.port());
    auto r = http.Get((url.path() + "?" + url.query()).toStdString(), {{"Host", "attacker.example:8080"}});
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 307);
    EXPECT_EQ(
        r->get_header_value("Location").rfind("http://127.0.0.1:" + std::to_string(emu.port()) + "/", 0), 0u)
        << r->get_header_value("Location");
}

} // namespace
