// The JSON text form: every value form written exactly, the reading rules, and texts that
// must read as no record at all.
#include <gtest/gtest.h>
#include <tsl/ordered_map.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/json/Json.h"

// The values leave gaps on purpose: 9 is no JsonTestKind, and 5 is no single JsonTestFlags name
// but FlagA and FlagC together (1 + 4). The tests use both to reach the forms without a name.
VG_ENUM(JsonTestKind, Alpha = 0, Beta = 1, Gamma = 4)
VG_ENUM(JsonTestFlags, NoFlag = 0, FlagA = 1, FlagB = 2, FlagC = 4)

namespace {

using platform::json::FromJson;
using platform::json::JsonWriter;
using platform::json::RemoveSpacesAndLineFeeds;
using platform::json::ToJson;
using platform::json::ToJsonIndented;

// The smallest record, nested in others and used alone for string tests. The comparison lets whole
// lists, maps and optionals of it be checked in one line.
struct Inner {
    int a = 0;
    std::string b;
    // One list of names and member pointers serves writing and reading alike. Its order is the
    // order of the written text.
    template <class V>
    static void JsonMembers(V& v) {
        v("a", &Inner::a);
        v("b", &Inner::b);
    }
    bool operator==(const Inner&) const = default;
};

// Starts at 7, not 0, so a test can tell a value kept from the constructor from one that was
// zeroed.
struct BaseRec {
    int baseField = 7;
};

// One member of every form; the base class member comes last.
struct Forms : BaseRec {
    int i = 0;
    int64_t l = 0;
    double d = 0;
    float f = 0;
    bool b = false;
    std::string s;
    JsonTestKind e = JsonTestKind::Alpha;
    JsonTestFlags fl = JsonTestFlags::NoFlag;
    std::vector<int> v;
    std::vector<Inner> vr;
    // Maps keyed by an enumeration or a string are written as an object, with the key as the
    // member name.
    tsl::ordered_map<JsonTestKind, int> em;
    tsl::ordered_map<std::string, double> sm;
    // Integer keys do not become member names: the map is written as an array of Key and Value
    // pairs.
    tsl::ordered_map<int, Inner> im;
    Inner rec;
    // An empty optional and an empty pointer are both written as null.
    std::optional<Inner> opt;
    std::unique_ptr<Inner> ptr;

    // Reordering these lines changes the written text and breaks kFilledText, even though reading
    // by name would still work.
    template <class V>
    static void JsonMembers(V& v) {
        v("i", &Forms::i);
        v("l", &Forms::l);
        v("d", &Forms::d);
        v("f", &Forms::f);
        v("b", &Forms::b);
        v("s", &Forms::s);
        v("e", &Forms::e);
        v("fl", &Forms::fl);
        v("v", &Forms::v);
        v("vr", &Forms::vr);
        v("em", &Forms::em);
        v("sm", &Forms::sm);
        v("im", &Forms::im);
        v("rec", &Forms::rec);
        v("opt", &Forms::opt);
        v("ptr", &Forms::ptr);
        // This pointer belongs to BaseRec, not Forms, so the visitor must also take members of a
        // base class. Base members appear in the text only because the derived record lists them.
        v("baseField", &BaseRec::baseField);
    }
};

// A small record mixing ints, a float, a double and an integer-keyed map.
struct Example {
    int l = 0;
    float t = 0;
    int a = 1;
    double n = 0;
    tsl::ordered_map<int, int> s;
    template <class V>
    static void JsonMembers(V& v) {
        v("l", &Example::l);
        v("t", &Example::t);
        v("a", &Example::a);
        v("n", &Example::n);
        v("s", &Example::s);
    }
};

// A constructor that fills lists and maps, to show in-place reading.
struct Prefilled {
    int kept = 42;
    std::vector<int> v{1, 2, 3};
    // ordered_map keeps the order of insertion, so a test can check where a new entry goes as well
    // as its value.
    tsl::ordered_map<JsonTestKind, int> em{{JsonTestKind::Alpha, 1}, {JsonTestKind::Beta, 2}};
    tsl::ordered_map<int, int> im{{10, 100}, {20, 200}};
    template <class V>
    static void JsonMembers(V& v) {
        v("kept", &Prefilled::kept);
        v("v", &Prefilled::v);
        v("em", &Prefilled::em);
        v("im", &Prefilled::im);
    }
};

// Gives each member a value that tries its form; ptr stays null so that the null form is written
// too.
Forms FilledForms() {
    Forms x;
    x.i = -12;
    // This is 2^53 + 1, which a double cannot hold, so it survives only if integers never pass
    // through one.
    x.l = 9007199254740993LL;
    // Sixteen digits where fifteen are written: the text becomes 1.23456789012346E+15.
    x.d = 1234567890123456.0;
    x.f = 0.1f;
    x.b = true;
    // Holds a space, a line feed, a quote, a slash and a backslash. In the one-line text the space
    // is gone and the slash stays unescaped.
    x.s = "新 手\n\"/\\";
    x.e = JsonTestKind::Gamma;
    x.fl = JsonTestFlags::FlagB;
    x.v = {1, -2, 3};
    x.vr = {{1, "a b"}, {2, ""}};
    // Gamma goes in before Alpha and must be written first, so the order is that of insertion and
    // not of the enumeration values.
    x.em = {{JsonTestKind::Gamma, 5}, {JsonTestKind::Alpha, 6}};
    x.sm = {{"k 1", 0.5}, {"k2", 7.0}};
    x.im = {{4010001, {2, "x"}}, {-3, {4, "y"}}};
    x.rec = {9, "r"};
    x.opt = Inner{1, "o"};
    x.baseField = 8;
    return x;
}

// One-line text of FilledForms. Spaces are lost inside strings and keys too: "a b" becomes "ab"
// and "k 1" becomes "k1".
constexpr const char* kFilledText =
    R"({"i":-12,"l":9007199254740993,"d":1.23456789012346E+15,"f":0.1,"b":true,)"
    R"("s":"\u65b0\u624b\n\"/\\","e":"Gamma","fl":"FlagB","v":[1,-2,3],)"
    R"("vr":[{"a":1,"b":"ab"},{"a":2,"b":""}],"em":{"Gamma":5,"Alpha":6},"sm":{"k1":0.5,"k2":7.0},)"
    R"("im":[{"Key":4010001,"Value":{"a":2,"b":"x"}},{"Key":-3,"Value":{"a":4,"b":"y"}}],)"
    R"("rec":{"a":9,"b":"r"},"opt":{"a":1,"b":"o"},"ptr":null,"baseField":8})";

// Doubles are written with at most fifteen digits, and whole values end in ".0". The exponent form
// starts at 1E+15 and below 0.0001, with at least two exponent digits. Rounding comes before the
// choice of form: 999999999999999.9 rounds up to 1E+15 and is written that way.
TEST(JsonWrite, DoubleForms) {
    struct Case {
        double value;
        const char* text;
    };
    const double inf = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        {0.0, "0.0"},
        {5.0, "5.0"},
        {-3.0, "-3.0"},
        {7.0, "7.0"},
        {2.5, "2.5"},
        {0.1, "0.1"},
        {-0.5, "-0.5"},
        {0.0001, "0.0001"},
        {0.00012345, "0.00012345"},
        {0.00001, "1E-05"},
        {0.00009999, "9.999E-05"},
        {123.456, "123.456"},
        {1.0 / 3.0, "0.333333333333333"},
        {123456789012345.0, "123456789012345.0"},
        {1e15, "1E+15"},
        {1.5e16, "1.5E+16"},
        {1234567890123456.0, "1.23456789012346E+15"},
        {1.23456789012346e20, "1.23456789012346E+20"},
        {999999999999999.9, "1E+15"},
        {1e100, "1E+100"},
        {1.5e-300, "1.5E-300"},
        {DBL_MAX, "1.79769313486232E+308"},
        {inf, "Infinity"},
        {-inf, "-Infinity"},
        {std::nan(""), "NaN"},
    };
    for (const auto& c : cases) EXPECT_EQ(JsonWriter::FormatDouble(c.value), c.text) << c.text;
}

// A float is first cut to seven digits, otherwise 0.1f would show the digits of its widened value,
// 0.100000001490116. So 16777215 becomes 16777220.0. The largest float is the exception in the
// table: it keeps fifteen digits.
TEST(JsonWrite, FloatFormsGoThroughSevenDigits) {
    struct Case {
        float value;
        const char* text;
    };
    const Case cases[] = {
        {0.1f, "0.1"},
        {0.3f, "0.3"},
        {2.5f, "2.5"},
        {3.0f, "3.0"},
        {100.7f, "100.7"},
        {1e-10f, "1E-10"},
        {16777215.0f, "16777220.0"},
        {FLT_MAX, "3.40282346638529E+38"},
        {-FLT_MAX, "-3.40282346638529E+38"},
        {std::numeric_limits<float>::infinity(), "Infinity"},
    };
    for (const auto& c : cases) EXPECT_EQ(JsonWriter::FormatFloat(c.value), c.text) << c.text;
}

TEST(JsonWrite, PartExampleRecord) {
    Example x;
    x.l = 3;
    x.t = 0.1f;
    x.a = 1;
    // A whole number in a double member is still written as 2.0, while the int members have no
    // point.
    x.n = 2;
    x.s[4010001] = 2;
    EXPECT_EQ(*ToJson(x), R"({"l":3,"t":0.1,"a":1,"n":2.0,"s":[{"Key":4010001,"Value":2}]})");
    x.s.clear();
    // An empty map with integer keys is written as {} and not as an empty array, so the reader has
    // to take {} for it, although it refuses integer keys written as member names.
    EXPECT_EQ(*ToJson(x), R"({"l":3,"t":0.1,"a":1,"n":2.0,"s":{}})");
    auto back = FromJson<Example>(*ToJson(x));
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->s.empty());
}

TEST(JsonWrite, StringEscapes) {
    struct Case {
        std::string value;
        const char* oneLine;
    };
    const Case cases[] = {
        {"plain/text", R"("plain/text")"},
        {"a\"b\\c", R"("a\"b\\c")"},
        {std::string("\a\b\f\n\r\t\0", 7), R"("\a\b\f\n\r\t\0")"},
        {"\x01\x0b\x7f", "\"\x01\x0b\x7f\""},
        {"新 手", R"("\u65b0\u624b")"},
        {"é", R"("\u00e9")"},
        {"\xF0\x9F\x98\x80", R"("\ud83d\ude00")"},
        {"bad\xFF", R"("bad\ufffd")"},
        {"a b  c", R"("abc")"},
    };
    for (const auto& c : cases) {
        Inner x{0, c.value};
        EXPECT_EQ(*ToJson(x), std::string(R"({"a":0,"b":)") + c.oneLine + "}") << c.oneLine;
    }
    // The indented print keeps the space inside the string; only the one-line form loses it.
    Inner spaced{0, "新 手"};
    EXPECT_NE(ToJsonIndented(spaced)->find(R"("\u65b0 \u624b")"), std::string::npos);
}

TEST(JsonWrite, EveryFormAndTheOneLineIsTheStrippedIndentedPrint) {
    Forms x = FilledForms();
    EXPECT_EQ(*ToJson(x), kFilledText);
    // The one-line text must equal the indented one with its spaces and line feeds removed. The
    // removal does not look at quotes, which is why strings lose their spaces as well.
    EXPECT_EQ(RemoveSpacesAndLineFeeds(*ToJsonIndented(x)), *ToJson(x));

    Inner small{1, "x"};
    EXPECT_EQ(*ToJsonIndented(small), "{\n  \"a\": 1,\n  \"b\": \"x\"\n}");
    Example e;
    e.s[5] = 6;
    // Each level adds two spaces: the pair object stands at four and its members at six.
    EXPECT_EQ(
        *ToJsonIndented(e),
        "{\n  \"l\": 0,\n  \"t\": 0.0,\n  \"a\": 1,\n  \"n\": 0.0,\n  \"s\": [\n    {\n      \"Key\": 5,\n"
        "      \"Value\": 6\n    }\n  ]\n}");
    // Empty lists and maps stay on one line even in the indented print.
    Forms empty;
    std::string indented = *ToJsonIndented(empty);
    EXPECT_NE(indented.find("\"v\": [],"), std::string::npos);
    EXPECT_NE(indented.find("\"em\": {},"), std::string::npos);
    EXPECT_NE(indented.find("\"opt\": null,"), std::string::npos);
}

// Starts from the filled record, then replaces the values that cannot come back unchanged and adds
// ones without a name, a zero byte and a set pointer.
TEST(JsonRead, EveryFormRoundTrips) {
    Forms x = FilledForms();
    x.ptr = std::make_unique<Inner>(Inner{3, "p"});
    x.fl = static_cast<JsonTestFlags>(5);  // no member name: written as its number
    x.em[static_cast<JsonTestKind>(9)] = 1;
    // The zero byte is added as a string of length one, since a literal would end at it.
    x.s = "tab\tnul" + std::string(1, '\0') + "\xF0\x9F\x98\x80é/";
    x.d = -0.000123;
    x.vr = {{1, "ab"}, {2, ""}};  // spaces do not survive the one-line form
    x.sm = {{"k1", 0.5}, {"k2", 7.0}};
    std::string text = *ToJson(x);
    auto y = FromJson<Forms>(text);
    ASSERT_TRUE(y) << text;
    // Writing the result again also covers the members not compared one by one below, such as e
    // and b.
    EXPECT_EQ(*ToJson(*y), text);
    EXPECT_EQ(y->i, x.i);
    EXPECT_EQ(y->l, x.l);
    EXPECT_EQ(y->d, x.d);
    EXPECT_EQ(y->f, x.f);
    EXPECT_EQ(y->s, x.s);
    EXPECT_EQ(y->fl, x.fl);
    EXPECT_EQ(y->v, x.v);
    EXPECT_EQ(y->vr, x.vr);
    EXPECT_EQ(y->em, x.em);
    EXPECT_EQ(y->sm, x.sm);
    EXPECT_EQ(y->im, x.im);
    EXPECT_EQ(y->rec, x.rec);
    EXPECT_EQ(y->opt, x.opt);
    ASSERT_TRUE(y->ptr);
    EXPECT_EQ(*y->ptr, *x.ptr);
    EXPECT_EQ(y->baseField, 8);
}

// Fifteen digits do not always hold a double exactly: 1.0 / 7.0 is written as 0.142857142857143
// and reads back slightly different. What must hold is that the second text equals the first, so
// the texts are compared and not the values.
TEST(JsonRead, DoublesReadBackToTheWrittenText) {
    const double values[] = {0.1,
                             1e15,
                             123456789012345.0,
                             1e-5,
                             -2.5e-300,
                             4.9e-324,
                             1.0 / 7.0,
                             DBL_MAX,
                             -DBL_MAX,
                             std::nextafter(DBL_MAX, 0.0),
                             1.797693134862315e308};
    for (double v : values) {
        Forms x;
        x.d = v;
        auto y = FromJson<Forms>(*ToJson(x));
        ASSERT_TRUE(y) << v;
        EXPECT_EQ(JsonWriter::FormatDouble(y->d), JsonWriter::FormatDouble(v));
    }
    // Rounded to fifteen digits, the text of DBL_MAX lies above DBL_MAX itself and would overflow
    // in a plain conversion. The reader must bring it back to DBL_MAX, or a record could not read
    // its own output; one step higher in the last digit is refused in BadTextsReadAsNull.
    auto max = FromJson<Forms>(R"({"d":1.79769313486232E+308})");
    ASSERT_TRUE(max);
    EXPECT_EQ(max->d, DBL_MAX);
    auto inf = FromJson<Forms>(R"({"d":-Infinity,"f":Infinity})");
    ASSERT_TRUE(inf);
    EXPECT_EQ(inf->d, -std::numeric_limits<double>::infinity());
    EXPECT_TRUE(std::isinf(inf->f));
    auto nan = FromJson<Forms>(R"({"d":NaN})");
    ASSERT_TRUE(nan);
    EXPECT_TRUE(std::isnan(nan->d));
    // Too small a number becomes zero without an error, unlike one that is too large.
    auto tiny = FromJson<Forms>(R"({"d":1e-400})");
    ASSERT_TRUE(tiny);
    EXPECT_EQ(tiny->d, 0.0);
}

TEST(JsonRead, NumberKindsAndConversions) {
    struct Case {
        const char* text;
        int i;
        int64_t l;
    };
    // A double read into an integer rounds to nearest, halves to even.
    const Case cases[] = {
        {R"({"i":2.5,"l":3.5})", 2, 4},
        {R"({"i":-2.5,"l":-3.5})", -2, -4},
        {R"({"i":2.4999,"l":1e2})", 2, 100},
        {R"({"i":2147483647,"l":-9223372036854775808})", 2147483647, INT64_MIN},
        {R"({"i":-2147483648.4,"l":9.2233720368547e18})", INT32_MIN, 9223372036854700032LL},
    };
    // Rounding comes before the range check, so -2147483648.4 still fits an int. The last value
    // passes through a double, whose steps are 1024 apart at that size, hence the odd digits in
    // 9223372036854700032.
    for (const auto& c : cases) {
        auto y = FromJson<Forms>(c.text);
        ASSERT_TRUE(y) << c.text;
        EXPECT_EQ(y->i, c.i) << c.text;
        EXPECT_EQ(y->l, c.l) << c.text;
    }
    auto y = FromJson<Forms>(R"({"d":5,"f":16777217})");
    ASSERT_TRUE(y);
    EXPECT_EQ(y->d, 5.0);
    // 16777217 is 2^24 + 1, halfway between two floats, and goes to the even one.
    EXPECT_EQ(y->f, 16777216.0f);
}

TEST(JsonRead, EnumerationsByNameFlagsOrNumber) {
    // Flag names are joined by commas with or without a space and their bits combined: FlagA and
    // FlagC give 1 + 4 = 5. A map key may be a name or a number in quotes.
    auto y = FromJson<Forms>(R"({"e":"Beta","fl":"FlagA, FlagC","em":{"Gamma":1,"4":2}})");
    ASSERT_TRUE(y);
    EXPECT_EQ(y->e, JsonTestKind::Beta);
    EXPECT_EQ(static_cast<int>(y->fl), 5);
    EXPECT_EQ(y->em.size(), 1u);  // "4" is Gamma again, replacing the entry
    EXPECT_EQ(y->em.at(JsonTestKind::Gamma), 2);
    // The same number without quotes works as a value: 4 is Gamma.
    auto n = FromJson<Forms>(R"({"e":4,"fl":"FlagA,FlagB"})");
    ASSERT_TRUE(n);
    EXPECT_EQ(n->e, JsonTestKind::Gamma);
    EXPECT_EQ(static_cast<int>(n->fl), 3);
    // Enumeration keys also read from the array form.
    auto a = FromJson<Forms>(R"({"em":[{"Key":"Beta","Value":3},{"Value":4,"Key":0}]})");
    ASSERT_TRUE(a);
    // Value may stand before Key in a pair, and 0 as a key is read as Alpha.
    EXPECT_EQ(a->em,
              (tsl::ordered_map<JsonTestKind, int>{{JsonTestKind::Beta, 3}, {JsonTestKind::Alpha, 4}}));
}

TEST(JsonRead, CommentsSpaceBomAndTrailingTextAreSkipped) {
    // Mixes a byte order mark, block and line comments, an empty comment and a tab. Reading ends
    // at the brace that closes the record, so the broken text after it is never parsed.
    const char* text =
        "\xEF\xBB\xBF /* block\n comment */ {\r\n\t\"i\" : // line comment\n 5 , \"s\":\"x\" /**/}"
        " trailing {garbage";
    auto y = FromJson<Forms>(text);
    ASSERT_TRUE(y);
    EXPECT_EQ(y->i, 5);
    EXPECT_EQ(y->s, "x");
}

TEST(JsonRead, UnknownMembersIgnoredMissingKeepConstructorValues) {
    // The unknown member holds nested lists, objects and a null, so skipping it means finding its
    // true end.
    auto y = FromJson<Forms>(R"({"zz":{"deep":[1,{"x":null}],"s":"t"},"i":4,"Zz":true})");
    ASSERT_TRUE(y);
    EXPECT_EQ(y->i, 4);
    // A member that is not in the text keeps what the constructor gave it, here 7.
    EXPECT_EQ(y->baseField, 7);
    EXPECT_EQ(y->rec, Inner{});
    EXPECT_FALSE(y->opt);
    // Member names match case-sensitively: "I" is not "i".
    auto c = FromJson<Forms>(R"({"I":9})");
    ASSERT_TRUE(c);
    EXPECT_EQ(c->i, 0);
}

TEST(JsonRead, ListsAndMapsFillInPlace) {
    // Values go over what the constructor left. [9] replaces only the first of {1, 2, 3}; a known
    // key gets its new value in its old place, and a new key is added at the end.
    auto y = FromJson<Prefilled>(
        R"({"v":[9],"em":{"Beta":5,"Gamma":6},"im":[{"Key":20,"Value":7},{"Key":5,"Value":8}]})");
    ASSERT_TRUE(y);
    EXPECT_EQ(y->kept, 42);
    EXPECT_EQ(y->v, (std::vector<int>{9, 2, 3}));
    EXPECT_EQ(*ToJson(y->em), R"({"Alpha":1,"Beta":5,"Gamma":6})");
    EXPECT_EQ(*ToJson(y->im), R"([{"Key":10,"Value":100},{"Key":20,"Value":7},{"Key":5,"Value":8}])");
    // A list longer than the prefilled one overwrites the three values and grows to five.
    auto longer = FromJson<Prefilled>(R"({"v":[7,8,9,10,11]})");
    ASSERT_TRUE(longer);
    EXPECT_EQ(longer->v, (std::vector<int>{7, 8, 9, 10, 11}));
    // null empties a list or map and clears a string; an optional becomes empty.
    auto nulls = FromJson<Forms>(R"({"v":null,"s":null,"opt":null,"ptr":{"a":1}})");
    ASSERT_TRUE(nulls);
    EXPECT_TRUE(nulls->v.empty());
    // The pointer was null before reading, so an object in the text has to create the record it
    // points to.
    ASSERT_TRUE(nulls->ptr);
    EXPECT_EQ(nulls->ptr->a, 1);
}

TEST(JsonRead, StringEscapes) {
    auto y = FromJson<Inner>(R"({"b":"\"\\\/\a\b\f\n\r\t\0\u65B0\u00e9\ud83d\ude00\ud800x"})");
    ASSERT_TRUE(y);
    EXPECT_EQ(y->b, std::string("\"\\/\a\b\f\n\r\t\0新é\xF0\x9F\x98\x80\xED\xA0\x80x", 23));
    // A lone surrogate writes back as it was read.
    EXPECT_EQ(*ToJson(*y), R"({"a":0,"b":"\"\\/\a\b\f\n\r\t\0\u65b0\u00e9\ud83d\ude00\ud800x"})");
}

// Characters of two, three and four bytes, and U+FFFF as the last one of three bytes, are kept as
// they are and written back as escapes.
TEST(JsonRead, WellFormedUtf8IsKept) {
    auto y = FromJson<Inner>("{\"b\":\"\xe6\x96\xb0\xc3\xa9\xf0\x9f\x98\x80\xef\xbf\xbf\"}");
    ASSERT_TRUE(y);
    EXPECT_EQ(y->b, "\xe6\x96\xb0\xc3\xa9\xf0\x9f\x98\x80\xef\xbf\xbf");
    EXPECT_EQ(*ToJson(*y), R"({"a":0,"b":"\u65b0\u00e9\ud83d\ude00\uffff"})");
}

TEST(JsonRead, NestingDepthIsLimited) {
    auto nested = [](int depth) {
        // The arrays sit in an unknown member, so the limit also holds for values that are only
        // skipped. The outer object counts as one level, which is why kMaxDepth - 1 arrays still
        // pass and kMaxDepth do not.
        return std::string(R"({"zz":)") + std::string(depth, '[') + std::string(depth, ']') + "}";
    };
    EXPECT_TRUE(FromJson<Inner>(nested(platform::json::JsonReader::kMaxDepth - 1)));
    EXPECT_FALSE(FromJson<Inner>(nested(platform::json::JsonReader::kMaxDepth)));
    // Far deeper than the limit, to show that such a text ends in an ordinary failure and does not
    // use up the stack.
    EXPECT_FALSE(FromJson<Inner>(nested(100000)));
}

TEST(JsonRead, BadTextsReadAsNull) {
    // One fault in a row makes the whole text no record; no partly filled one is returned. Some
    // rows are the counterpart of a form allowed elsewhere: null is fine for a list or a string
    // but not for a number, and the array form of a map is fine for enumeration keys but not for
    // string keys.
    const char* cases[] = {
        "",
        "null",
        "[]",
        R"({"e":"Delta"})",  // a name the enumeration lacks
        R"({"fl":"FlagA,Nope"})",
        R"({"e":1.0})",
        R"({"i":"5"})",  // a quoted number
        R"({"d":"2.5"})",
        R"({"i":1,"i":2})",  // duplicate member
        R"({"rec":{"a":1,"a":1}})",
        R"({"zz":{"x":1,"x":2}})",  // even in an ignored member
        R"({"im":[{"Key":1,"Key":1,"Value":{}}]})",
        R"({"s":"\x"})",  // bad escapes
        R"({"s":"\u12G4"})",
        R"({"s":"\U0041"})",
        R"({"i":2147483648})",  // out of range
        R"({"i":-2147483649})",
        R"({"i":1e10})",
        R"({"i":NaN})",
        R"({"i":Infinity})",
        R"({"l":9223372036854775808})",
        R"({"l":9.3e18})",
        R"({"d":1.79769313486233E+308})",
        R"({"d":1E+309})",
        R"({"f":1e39})",
        R"({"i":null})",
        R"({"b":1})",  // bool only from true or false
        R"({"b":"true"})",
        R"({"b":True})",
        R"({"s":5})",
        R"({"v":{}})",
        R"({"v":[1,"2"]})",
        R"({"im":{"4":{}}})",  // integer keys need the array form
        R"({"im":[{"Value":{}}]})",
        R"({"im":[5]})",
        R"({"sm":[{"Key":"a","Value":1}]})",
        R"({"em":{"Delta":1}})",
        R"({"rec":[1]})",
        R"({"i":01})",  // syntax
        R"({"i":+1})",
        R"({"i":.5})",
        R"({"i":5.})",
        R"({"i":1e})",
        R"({"i":-})",
        R"({"i":1,})",
        R"({"v":[1,]})",
        R"({"i" 1})",
        R"({'i':1})",
        R"({i:1})",
        R"({"i":1 "l":2})",
        R"({"s":"abc)",
        R"({"i":1 /* open)",
        R"({"i":1 / 2})",
        R"({"zz":tru})",
        R"({"zz":nul})",
        R"({"zz":undefined})",
        // Invalid UTF-8: what is read must write back as the same text.
        "{\"s\":\"\xf5\"}",
        "{\"sm\":{\"\xf5\":1,\"\xd7\":2}}",  // two keys that would both write as U+FFFD
        "{\"s\":\"\x80\"}",              // a stray continuation byte
        "{\"s\":\"\xc0\xaf\"}",          // overlong
        "{\"s\":\"\xe0\x80\xaf\"}",
        "{\"s\":\"\xed\xa0\x80\"}",      // a surrogate in raw bytes
        "{\"s\":\"\xf4\x90\x80\x80\"}",  // past U+10FFFF
        "{\"s\":\"\xe6\x96\"}",          // cut short
    };
    for (const char* text : cases) {
        std::string error;
        EXPECT_FALSE(FromJson<Forms>(text, &error)) << text;
        // Every refusal must also give a message, not just an empty result.
        EXPECT_FALSE(error.empty()) << text;
    }
}

// The whole text must read first, otherwise the failures below would prove nothing about cutting
// it. Each shorter length from 0 up is then tried, with the cut-off bytes still lying in memory
// behind the view.
template <class T>
void ExpectEveryTruncationFails(const std::string& text) {
    ASSERT_TRUE(FromJson<T>(text));
    for (size_t n = 0; n < text.size(); ++n)
        EXPECT_FALSE(FromJson<T>(std::string_view(text.data(), n))) << text.substr(0, n);
}

// Holds only for texts whose last byte is the closing brace. With anything after it, a shorter
// piece would still be a full record.
TEST(JsonRead, EveryTruncationOfARecordLineReadsAsNull) {
    ExpectEveryTruncationFails<Example>(R"({"l":3,"t":0.1,"a":1,"n":2.0,"s":[{"Key":4010001,"Value":2}]})");
    ExpectEveryTruncationFails<Forms>(kFilledText);
}

// Six bytes end after the 1, so a reader that ran on would find a complete record and wrongly
// succeed.
TEST(JsonRead, ReadsOnlyTheGivenLength) {
    std::string text = R"({"i":12})";
    // The bytes after the given length (here "2}") are never looked at.
    EXPECT_FALSE(FromJson<Forms>(std::string_view(text.data(), 6)));
    // Seven bytes are exactly the first record; the second one behind it must not change i.
    auto y = FromJson<Forms>(std::string_view(R"({"i":3}{"i":4})", 7));
    ASSERT_TRUE(y);
    EXPECT_EQ(y->i, 3);
}

}  // namespace
