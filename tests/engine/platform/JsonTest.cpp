/*
 * Checks the JSON reader and writer and the JsonValue tree that passes between them. Deserialize
 * and Serialize return an empty optional and log one warning for input they refuse, and both stop
 * at Json::MaxDepth. A JsonValue itself may be nested far deeper, so building, copying, comparing
 * and destroying one are tried on a thread with a small stack, where recursion per level would
 * crash.
 */
#include "engine/platform/Json.h"

#include "engine/core/CapturingLogSink.h"

#include <gtest/gtest.h>

#include <pthread.h>

#include <functional>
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
    // An accessor for the wrong type returns a null pointer, so callers have to test the result
    // before they dereference it. Find does the same for a missing key and for a value that is not
    // an object.
    EXPECT_EQ(list[0].AsString(), nullptr);
    // The number is above 2^63, about 9.2e18, and would not fit a signed 64-bit integer; as a
    // double it keeps the nearest value.
    EXPECT_DOUBLE_EQ(*value->Find("big")->AsNumber(), 12345678901234567890.0);
    const JsonValue& useCase = (*value->Find("nested")->Find("use_cases")->AsArray())[0];
    EXPECT_EQ(*useCase.Find("name")->AsString(), "show_cross_promotion");
    EXPECT_EQ(value->Find("missing"), nullptr);
    EXPECT_EQ(list[0].Find("x"), nullptr);

    EXPECT_TRUE(Json::Deserialize("null")->IsNull());
    // The first escape becomes the two bytes C3 A9. The two after it are a surrogate pair that has
    // to be joined into the single code point U+1F600, which takes four bytes.
    EXPECT_EQ(*Json::Deserialize(R"("\u00e9\ud83d\ude00")")->AsString(), "\xC3\xA9\xF0\x9F\x98\x80");
}

TEST(Json, RefusesMalformedDocumentsWithAWarning)
{
    // A parser that recursed without a limit would use up its stack on this many brackets.
    const std::string deep(100000, '[');
    // The brackets are balanced, so depth is the only thing wrong here, by exactly one level.
    const std::string tooDeep = std::string(Json::MaxDepth + 1, '[') + std::string(Json::MaxDepth + 1, ']');
    const std::string deepEnough = std::string(Json::MaxDepth, '[') + std::string(Json::MaxDepth, ']');
    // The lengths given for the texts with a NUL are essential: a std::string made from a bare
    // literal stops at the first NUL, and the part after it would not reach the parser.
    for (const std::string& text : { std::string(""), std::string("{"), std::string("{\"a\": 1,}"),
             std::string("[1] trailing"), std::string("tru"), std::string("\"\xFF\""), std::string("{'a': 1}"),
             std::string("NaN"), deep, tooDeep,
             // The whole text is the document: nothing after a NUL may be ignored.
             std::string("{\"a\":1}\0{\"b\":2}", 15), std::string("[1]\0", 4), std::string("\"a\0b\"", 5) }) {
        SCOPED_TRACE(text.substr(0, 20));
        // A new sink for each text ties the count of 1 to that document alone.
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

    const std::string text = Json::Serialize(value).value_or("");
    // A whole number is written without a fraction, so the count appears as 3 and not 3.0, and the
    // keys keep the order in which they were set.
    EXPECT_EQ(text, R"({"products_ids":["a","b"],"count":3,"ratio":0.25,"enabled":true,"nothing":null,)"
                    R"("text":"quote \" backslash \\ newline \n","empty":{}})");
    EXPECT_EQ(Json::Deserialize(text), value);

    EXPECT_EQ(Json::Serialize(JsonValue(-0.5)), "-0.5");
    EXPECT_EQ(Json::Serialize(JsonValue(1e300)), "1e+300");
    // JSON has no notation for NaN or infinity. They are written as null and so, unlike other
    // numbers, do not read back as what they were.
    EXPECT_EQ(Json::Serialize(JsonValue(std::numeric_limits<double>::quiet_NaN())), "null");
    EXPECT_EQ(Json::Serialize(JsonValue(std::numeric_limits<double>::infinity())), "null");
    EXPECT_FALSE(JsonValue(1) == JsonValue("1"));

    // Every character that may stand in a string is written so that it reads back.
    const std::string awkward = std::string("\0\x01\x1F\x7F\b\f/\xE2\x80\xA8\xF0\x9F\x98\x80", 14);
    // The input is 14 bytes long: seven single bytes starting with a NUL, three for U+2028 and
    // four for U+1F600.
    const std::string written = Json::Serialize(JsonValue(awkward)).value_or("");
    // Control characters below 0x20 are escaped, with the short form where one exists. The byte
    // 7F, the slash and the longer UTF-8 sequences stay as they are.
    EXPECT_EQ(written, "\"\\u0000\\u0001\\u001f\x7F\\b\\f/\xE2\x80\xA8\xF0\x9F\x98\x80\"");
    EXPECT_EQ(Json::Deserialize(written), JsonValue(awkward));
}

TEST(Json, AKeyGivenTwiceKeepsItsFirstPlaceAndTakesTheLaterValue)
{
    const auto value = Json::Deserialize(R"({"a": 1, "b": 2, "a": 3})");
    ASSERT_TRUE(value.has_value());
    EXPECT_EQ(Json::Serialize(*value), R"({"a":3,"b":2})");
}

TEST(Json, RefusesToWriteWhatWouldNotReadBackTheSame)
{
    // Replacing the bytes would make both keys U+FFFD: one entry when read back.
    JsonValue::Object twoKeys;
    // The bytes FF and FE cannot occur anywhere in UTF-8, so neither key can be written as it
    // stands.
    twoKeys.set("\xFF", 1);
    twoKeys.set("\xFE", 2);
    JsonValue::Object badValue;
    badValue.set("name", "bad \xFF byte");
    // ED A0 80 would encode the surrogate U+D800, which UTF-8 forbids, and E2 82 is a three-byte
    // sequence without its last byte. The last value shows that one bad string inside a list
    // refuses the whole document.
    for (const JsonValue& value : { JsonValue(twoKeys), JsonValue(badValue), JsonValue("\xED\xA0\x80"),
             JsonValue(JsonValue::Array { "ok", "cut \xE2\x82" }) }) {
        Engine::CapturingLogSink log;
        EXPECT_FALSE(Json::Serialize(value).has_value());
        EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 1U);
    }
}

namespace {

// Lists and maps, alternately, `depth` levels deep around the number 1, built by moving.
JsonValue Nested(std::size_t depth)
{
    // Grows from the inside out, starting with a list, so a depth of 2 gives {"k":[1]}. Copying
    // instead of moving would repeat all inner levels at every step.
    JsonValue value(1);
    for (std::size_t level = 0; level < depth; ++level) {
        if (level % 2 == 0) {
            JsonValue::Array list;
            list.push_back(std::move(value));
            value = JsonValue(std::move(list));
        } else {
            JsonValue::Object map;
            map.set("k", std::move(value));
            value = JsonValue(std::move(map));
        }
    }
    return value;
}

// Runs `body` on a thread with a small stack, which a recursion as deep as the values of
// these tests would overflow whatever the build's optimisation.
void OnSmallStack(const std::function<void()>& body)
{
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    // 256 shifted left by 10 is 262144 bytes, or 256 KiB.
    pthread_attr_setstacksize(&attributes, std::size_t { 256 } << 10U);
    pthread_t thread;
    // A lambda without captures converts to the plain function pointer that pthread_create
    // expects, so the work has to travel through the void pointer.
    const auto run = [](void* work) -> void* {
        (*static_cast<const std::function<void()>*>(work))();
        return nullptr;
    };
    // The const_cast only satisfies the parameter type, as run casts straight back to const.
    // Passing the address of body is sound because the join below waits for the thread before this
    // function returns.
    ASSERT_EQ(pthread_create(&thread, &attributes, run, const_cast<std::function<void()>*>(&body)), 0);
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attributes);
}

// On the small stack this leaves about 262144 / 50000 = 5 bytes per level, far less than one call
// frame needs.
constexpr std::size_t Deep = 50000;

} // namespace

TEST(Json, WritesNoDeeperThanItReads)
{
    const JsonValue deepEnough = Nested(Json::MaxDepth);
    const auto text = Json::Serialize(deepEnough);
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(Json::Deserialize(*text), deepEnough);

    OnSmallStack([] {
        // The first depth pins the exact limit. The second would overflow the stack if the writer
        // went all the way down before refusing.
        for (const std::size_t depth : { Json::MaxDepth + 1, Deep }) {
            const JsonValue tooDeep = Nested(depth);
            Engine::CapturingLogSink log;
            EXPECT_FALSE(Json::Serialize(tooDeep).has_value()) << depth;
            EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 1U);
        }
    });
}

TEST(JsonValue, AnyDepthCanBeBuiltCopiedComparedAndDestroyed)
{
    OnSmallStack([] {
        // Every operation in this block, including the destructors at its end, has to manage
        // without one call per level.
        const JsonValue deep = Nested(Deep);
        JsonValue copy = deep;
        EXPECT_EQ(copy, deep);
        JsonValue other = Nested(Deep);
        // Assigning over a deep value also destroys the old tree. With one level less the
        // outermost container is a list and not a map, so the two values already differ at the
        // top.
        other = Nested(Deep - 1);
        EXPECT_FALSE(other == deep);
        copy = other;
        EXPECT_EQ(copy, other);
    });

    // A copy is whole and separate from its original.
    JsonValue::Object map;
    map.set("list", JsonValue::Array { 1, "two", JsonValue::Object() });
    map.set("flag", false);
    const JsonValue original(map);
    JsonValue duplicate = original;
    EXPECT_EQ(duplicate, original);
    // If the copy shared storage with its source, this change would show up in original as well.
    duplicate.AsObject()->set("flag", true);
    EXPECT_FALSE(duplicate == original);
    EXPECT_EQ(*original.Find("flag")->AsBool(), false);
    EXPECT_EQ(Json::Serialize(duplicate), R"({"list":[1,"two",{}],"flag":true})");
}
