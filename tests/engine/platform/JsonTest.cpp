#include "engine/platform/Json.h"

#include "engine/core/CapturingLogSink.h"

#include <gtest/gtest.h>

#include <limits>

using Engine::Json;
using Engine::JsonValue;

TEST(Json, DecodesIntoMapsListsDoublesBooleansAndNone)
{
    const auto value = Json::Deserialize(R"({"b": true, "a": [1, 2.5, -3e2, "x", null, false],
        "nested": {"use_cases": [{"name": "show_cross_promotion", "enabled": true}]}, "big": 12345678901234567890})");
    ASSERT_TRUE(value.has_value());
    const JsonValue::Object* root = value->AsObject();
    ASSERT_NE(root, nullptr);
    // Keys come in document order.
    std::vector<std::string> keys;
    for (const auto& entry : *root)
        keys.push_back(entry.first);
    EXPECT_EQ(keys, (std::vector<std::string> { "b", "a", "nested", "big" }));

    EXPECT_EQ(*value->Find("b")->AsBool(), true);
    const JsonValue::Array& list = *value->Find("a")->AsArray();
    ASSERT_EQ(list.size(), 6U);
    EXPECT_EQ(*list[0].AsNumber(), 1.0);
    EXPECT_EQ(*list[1].AsNumber(), 2.5);
    EXPECT_EQ(*list[2].AsNumber(), -300.0);
    EXPECT_EQ(*list[3].AsString(), "x");
    EXPECT_TRUE(list[4].IsNull());
    EXPECT_EQ(*list[5].AsBool(), false);
    EXPECT_EQ(list[0].AsString(), nullptr);
    EXPECT_DOUBLE_EQ(*value->Find("big")->AsNumber(), 12345678901234567890.0);
    const JsonValue& useCase = (*value->Find("nested")->Find("use_cases")->AsArray())[0];
    EXPECT_EQ(*useCase.Find("name")->AsString(), "show_cross_promotion");
    EXPECT_EQ(value->Find("missing"), nullptr);
    EXPECT_EQ(list[0].Find("x"), nullptr);

    EXPECT_TRUE(Json::Deserialize("null")->IsNull());
    EXPECT_EQ(*Json::Deserialize(R"("\u00e9\ud83d\ude00")")->AsString(), "\xC3\xA9\xF0\x9F\x98\x80");
}

TEST(Json, RefusesMalformedDocumentsWithAWarning)
{
    const std::string deep(100000, '[');
    const std::string tooDeep = std::string(Json::MaxDepth + 1, '[') + std::string(Json::MaxDepth + 1, ']');
    const std::string deepEnough = std::string(Json::MaxDepth, '[') + std::string(Json::MaxDepth, ']');
    for (const std::string& text : { std::string(""), std::string("{"), std::string("{\"a\": 1,}"),
             std::string("[1] trailing"), std::string("tru"), std::string("\"\xFF\""), std::string("{'a': 1}"),
             std::string("NaN"), deep, tooDeep }) {
        SCOPED_TRACE(text.substr(0, 20));
        Engine::CapturingLogSink log;
        EXPECT_FALSE(Json::Deserialize(text).has_value());
        EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 1U);
    }
    EXPECT_TRUE(Json::Deserialize(deepEnough).has_value());
}

TEST(Json, EncodesBackToTextThatReadsTheSame)
{
    JsonValue::Object settings;
    settings.set("products_ids", JsonValue::Array { "a", "b" });
    settings.set("count", 3);
    settings.set("ratio", 0.25);
    settings.set("enabled", true);
    settings.set("nothing", nullptr);
    settings.set("text", "quote \" backslash \\ newline \n");
    settings.set("empty", JsonValue::Object());
    const JsonValue value(settings);

    const std::string text = Json::Serialize(value);
    EXPECT_EQ(text, R"({"products_ids":["a","b"],"count":3,"ratio":0.25,"enabled":true,"nothing":null,)"
                    R"("text":"quote \" backslash \\ newline \n","empty":{}})");
    EXPECT_EQ(Json::Deserialize(text), value);

    EXPECT_EQ(Json::Serialize(JsonValue(-0.5)), "-0.5");
    EXPECT_EQ(Json::Serialize(JsonValue(1e300)), "1e+300");
    EXPECT_EQ(Json::Serialize(JsonValue(std::numeric_limits<double>::quiet_NaN())), "null");
    EXPECT_EQ(Json::Serialize(JsonValue(std::numeric_limits<double>::infinity())), "null");
    EXPECT_EQ(Json::Serialize(JsonValue("bad \xFF byte")), "\"bad \xEF\xBF\xBD byte\"");
    EXPECT_FALSE(JsonValue(1) == JsonValue("1"));
}
