#include "fixtures/QtPrinters.h"

#include "platform/base/Error.h"
#include "platform/net/Answer.h"
#include "platform/net/Json.h"

#include <gtest/gtest.h>

using namespace rot;
using namespace rot::net;

TEST(OrderedJson, MembersKeepTheirOrderWhenWrittenAndRead)
{
    Json body = Json::object();
    body["AUT_CONTA"] = 212;
    body["AUT_LOCAL"] = "001";
    body["AUT_SENHA"] = "a\"b\\c";
    body["AUT_USUARIO"] = "joão";
    EXPECT_EQ(toText(Json::array({body})),
              QStringLiteral("[{\"AUT_CONTA\":212,\"AUT_LOCAL\":\"001\",\"AUT_SENHA\":\"a\\\"b\\\\c\",\"AUT_USUARIO\":\"joão\"}]"));

    const auto parsed = parseJson(QStringLiteral("{\"z\":1,\"a\":2,\"m\":3}"));
    ASSERT_TRUE(parsed);
    std::string order;
    for (const auto &[key, value] : parsed->items())
        order += key;
    EXPECT_EQ(order, "zam");
}

TEST(OrderedJson, ParsingIsStrict)
{
    for (const char *notJson : {"", "T:[]", "[1,]", "[1] trailing", "// c\n[1]", "{'a':1}", "[\"unterminated]"})
        EXPECT_FALSE(parseJson(QByteArray(notJson))) << notJson;
    for (const char *json : {"[]", " [ {\"a\": null} ] ", "\"text\"", "12.5"})
        EXPECT_TRUE(parseJson(QByteArray(json))) << json;
}

TEST(OrderedJson, MembersReadAsNumbersOrText)
{
    const Json order = *parseJson(QStringLiteral(R"({"PED_DOC": 4711, "PED_ROTA_SEQ": " 3 ", "PED_ROTA": "x9", "N": null, "B": true})"));
    EXPECT_EQ(numberOf(requireMember(order, "PED_DOC"), "PED_DOC"), 4711);
    EXPECT_EQ(numberOf(requireMember(order, "PED_ROTA_SEQ"), "PED_ROTA_SEQ"), 3);
    EXPECT_THROW(numberOf(requireMember(order, "PED_ROTA"), "PED_ROTA"), Error);
    EXPECT_THROW(numberOf(requireMember(order, "N"), "N"), Error);
    EXPECT_THROW(requireMember(order, "MISSING"), Error);
    EXPECT_EQ(findMember(Json::array(), "PED_DOC"), nullptr);
    EXPECT_EQ(textOf(requireMember(order, "PED_ROTA")), "x9");
    EXPECT_EQ(textOf(requireMember(order, "PED_DOC")), "4711");
    EXPECT_EQ(textOf(requireMember(order, "N")), "");
    EXPECT_EQ(textOf(requireMember(order, "B")), "true");
}

// Arrays "[[...]]" or objects {"a":{"a":...null}}, that many levels deep.
QByteArray nestedJson(int levels, bool objects)
{
    QByteArray text;
    for (int i = 0; i < levels; ++i)
        text += objects ? "{\"a\":" : "[";
    if (objects)
        text += "null";
    for (int i = 0; i < levels; ++i)
        text += objects ? "}" : "]";
    return text;
}

TEST(OrderedJson, NestingPastTheLimitIsRefusedWhileParsing)
{
    struct Case {
        int levels;
        bool objects;
        bool refused;
    };
    for (const Case c : {Case{256, false, false}, Case{257, false, true}, Case{256, true, false}, Case{257, true, true},
                         Case{60000, false, true}}) {
        SCOPED_TRACE(std::to_string(c.levels) + (c.objects ? " objects" : " arrays"));
        const QByteArray text = nestedJson(c.levels, c.objects);
        if (c.refused) {
            EXPECT_THROW(parseJson(text), InvalidAnswer);
        } else {
            const auto parsed = parseJson(text);
            ASSERT_TRUE(parsed);
            EXPECT_EQ(toText(*parsed).toUtf8(), text);
        }
    }
}
