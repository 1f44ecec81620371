// What Google's front end refuses before a method runs (unknown members and parameters, a JSON body sent as
// a form, a member of the wrong kind) and what it accepts although it is unusual (snake_case names, the
// standard parameters, X-HTTP-Method-Override).
#include "ApiClient.h"

using talvor::test::EmulatorProcess;

namespace {

const char *kJson = "application/json";
const char *kForm = "application/x-www-form-urlencoded";

struct RefusedCase {
    const char *name;
    const char *method;
    std::string tail; // after /v4/spreadsheets/ID
    const char *contentType;
    const char *body;
    const char *message;
    const char *field; // of the field violation; empty when it names none
};

class RefusedRequest : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedRequest, AnswersGoogles400AndChangesNothing) {
    const RefusedCase &c = GetParam();
    EmulatorProcess emu;
    START_EMULATOR(emu);
    ApiClient api(emu);
    const Reply r = api.send(c.method, api.sheet(c.tail), c.body, c.contentType);
    EXPECT_EQ(r.status, 400) << r.body;
    const QJsonObject e = r.json.value("error").toObject();
    EXPECT_EQ(e.value("status"), QJsonValue("INVALID_ARGUMENT")) << r.body;
    EXPECT_EQ(e.value("message").toString().toStdString(), c.message);
    const QJsonObject detail = e.value("details").toArray().at(0).toObject();
    EXPECT_EQ(detail.value("@type"), QJsonValue("type.googleapis.com/google.rpc.BadRequest")) << r.body;
    const QJsonObject violation = detail.value("fieldViolations").toArray().at(0).toObject();
    EXPECT_EQ(violation.value("description").toString().toStdString(), c.message);
    EXPECT_EQ(violation.value("field").toString().toStdString(), c.field);
    // A refused write writes nothing.
    EXPECT_EQ(emu.sheetValues("Sheet1"), QJsonArray());
    EXPECT_EQ(emu.sheetTitles(), QStringList{"Sheet1"});
}

INSTANTIATE_TEST_SUITE_P(
    Reference, RefusedRequest,
    ::testing::Values(
        RefusedCase{"UnknownMember", "PUT", "/values/" + enc("Sheet1!A1") + "?valueInputOption=RAW", kJson,
                    R"({"values": [["x"]], "colour": "red"})",
                    R"(Invalid JSON payload received. Unknown name "colour": Cannot find field.)", ""},
        RefusedCase{"UnknownNestedMember", "POST", ":batchUpdate", kJson,
                    R"({"requests": [{"addSheet": {"properties": {"title": "x", "colour": "red"}}}]})",
                    "Invalid JSON payload received. Unknown name \"colour\" at "
                    "'requests[0].add_sheet.properties': Cannot find field.",
                    "requests[0].add_sheet.properties"},
        RefusedCase{"UnknownMemberOfBatchData", "POST", "/values:batchUpdate", kJson,
                    R"({"valueInputOption": "RAW",
                        "data": [{"range": "Sheet1!A1", "values": [["x"]], "colour": "red"}]})",
                    "Invalid JSON payload received. Unknown name \"colour\" at 'data[0]': Cannot find field.",
                    "data[0]"},
        RefusedCase{"UnknownRequestKind", "POST", ":batchUpdate", kJson,
                    R"({"requests": [{"addSheets": {}}]})",
                    "Invalid JSON payload received. Unknown name \"addSheets\" at 'requests[0]': Cannot find "
                    "field.",
                    "requests[0]"},
        RefusedCase{"TextWhereAnObjectBelongs", "POST", ":batchUpdate", kJson,
                    R"({"requests": [{"deleteDimension": {"range": "Sheet1!A1:A2"}}]})",
                    "Invalid value at 'requests[0].delete_dimension.range' "
                    "(type.googleapis.com/google.apps.sheets.v4.DimensionRange), \"Sheet1!A1:A2\"",
                    "requests[0].delete_dimension.range"},
        RefusedCase{
            "UnknownQueryParameter", "GET", "/values/" + enc("Sheet1!A1") + "?valueRender=FORMULA", kJson, "",
            "Invalid JSON payload received. Unknown name \"valueRender\": Cannot bind query parameter. "
            "Field 'valueRender' could not be found in request message.",
            ""},
        RefusedCase{"ParameterOfAnotherMethod", "POST",
                    "/values/" + enc("Sheet1!A1") + ":clear?valueInputOption=RAW", kJson, "{}",
                    "Invalid JSON payload received. Unknown name \"valueInputOption\": Cannot bind query "
                    "parameter. Field 'valueInputOption' could not be found in request message.",
                    ""},
        RefusedCase{
            "JsonBodySentAsAForm", "PUT", "/values/" + enc("Sheet1!A1") + "?valueInputOption=RAW", kForm,
            R"({"values":[["x"]]})",
            "Invalid JSON payload received. Unknown name \"{\"values\":[[\"x\"]]}\": Cannot bind query "
            "parameter. Field '{\"values\":[[\"x\"]]}' could not be found in request message.",
            ""}),
    [](const ::testing::TestParamInfo<RefusedCase> &info) { return std::string(info.param.name); });

TEST(RequestChecks, SnakeCaseNamesAreTheSameFields) {
    // Google's JSON mapping takes a field's proto name as well as its lowerCamel name.
    EmulatorProcess emu;
    START_EMULATOR(emu);
    ApiClient api(emu);
    Reply r = api.send("PUT", api.sheet("/values/" + enc("Sheet1!A1") + "?value_input_option=RAW"),
                       R"({"major_dimension": "COLUMNS", "values": [["a", "=1+1"]]})");
    ASSERT_EQ(r.status, 200) << r.body;
    r = api.get(api.sheet("/values/" + enc("Sheet1!A1:A2") + "?value_render_option=UNFORMATTED_VALUE"));
    ASSERT_EQ(r.status, 200) << r.body;
    EXPECT_EQ(r.json.value("values"), QJsonValue(QJsonArray{QJsonArray{"a"}, QJsonArray{"=1+1"}}));
}

TEST(RequestChecks, StandardParametersAreTakenAndFieldsMasksEveryReply) {
    EmulatorProcess emu;
    START_EMULATOR(emu);
    ApiClient api(emu);
    ASSERT_EQ(api.update("Sheet1!A1", QJsonArray{QJsonArray{"a"}}).status, 200);
    const Reply r =
        api.get(api.sheet("/values/" + enc("Sheet1!A1") +
                          "?alt=json&prettyPrint=false&quotaUser=someone&%24.xgafv=2&fields=range"));
    ASSERT_EQ(r.status, 200) << r.body;
    EXPECT_EQ(r.json, (QJsonObject{{"range", "Sheet1!A1"}}));
    EXPECT_EQ(r.body.find('\n'), std::string::npos); // prettyPrint=false
}

TEST(RequestChecks, MethodOverrideTurnsAFormPostIntoAGet) {
    // Google's clients send a GET whose address would pass 2,048 characters as a POST with the query as
    // a form body and X-HTTP-Method-Override: GET.
    EmulatorProcess emu;
    START_EMULATOR(emu);
    ApiClient api(emu);
    ASSERT_EQ(api.update("Sheet1!A1:A2", QJsonArray{QJsonArray{"a"}, QJsonArray{"b"}}).status, 200);
    const std::string form =
        "ranges=" + enc("Sheet1!A2") + "&ranges=" + enc("Sheet1!A1") + "&valueRenderOption=UNFORMATTED_VALUE";
    const Reply r =
        api.send("POST", api.sheet("/values:batchGet"), form, kForm, {{"X-HTTP-Method-Override", "GET"}});
    ASSERT_EQ(r.status, 200) << r.body;
    const QJsonArray ranges = r.json.value("valueRanges").toArray();
    ASSERT_EQ(ranges.size(), 2) << r.body;
    EXPECT_EQ(ranges[0].toObject().value("values"), QJsonValue(QJsonArray{QJsonArray{"b"}}));
    EXPECT_EQ(ranges[1].toObject().value("values"), QJsonValue(QJsonArray{QJsonArray{"a"}}));
    EXPECT_EQ(emu.requestCount("values.batchGet"), 1);
}

} // namespace
