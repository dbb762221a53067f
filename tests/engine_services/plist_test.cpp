/*
 * Drives the property-list parser from text to typed values, with a physics-shape document as the
 * main input. A parsed tree is read by chained key and index lookups that end in a typed getter,
 * so a wrong step anywhere shows up as a none value or as the getter's default. The other tests
 * feed broken documents, point and rectangle strings, and numbers at the edge of the integer
 * range. The tests share only the constant shape text; those that touch files make their own
 * ServiceFolders first, because file names are resolved against the folders it sets up.
 */
#include "engine/services/Plist.h"

#include <gtest/gtest.h>

#include "engine_services/TestSupport.h"

using namespace engine;
using namespace testing_support;

namespace {

// The layout the physics editor writes for Box2D: "bodies" and "metadata" at the root.
constexpr const char* kShapeFile = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
    <dict>
        <key>bodies</key>
        <dict>
            <key>net</key>
            <dict>
                <key>anchorpoint</key>
                <string>{ 0.5000,0.5000 }</string>
                <key>fixtures</key>
                <array>
                    <dict>
                        <key>density</key> <real>2</real>
                        <key>friction</key> <real>0.5</real>
                        <key>restitution</key> <real>0.25</real>
                        <key>filter_categoryBits</key> <integer>4</integer>
                        <key>filter_groupIndex</key> <integer>-1</integer>
                        <key>filter_maskBits</key> <integer>65535</integer>
                        <key>isSensor</key> <false/>
                        <key>fixture_type</key> <string>POLYGON</string>
                        <key>polygons</key>
                        <array>
                            <array>
                                <string>{ -64.000,32.000 }</string>
                                <string>{ 64.000,32.000 }</string>
                                <string>{ 0.000,-16.500 }</string>
                            </array>
                        </array>
                    </dict>
                    <dict>
                        <!-- the catch zone -->
                        <key>isSensor</key> <true/>
                        <key>fixture_type</key> <string>CIRCLE</string>
                        <key>circle</key>
                        <dict>
                            <key>radius</key> <real>12.5</real>
                            <key>position</key> <string>{ 3.000,-4.000 }</string>
                        </dict>
                    </dict>
                </array>
            </dict>
            <key>shield_1</key>
            <dict><key>anchorpoint</key><string>{0,0}</string><key>fixtures</key><array/></dict>
            <key>shield_1</key>
            <dict><key>anchorpoint</key><string>{1,1}</string><key>fixtures</key><array/></dict>
        </dict>
        <key>metadata</key>
        <dict>
            <key>format</key> <integer>1</integer>
            <key>ptm_ratio</key> <real>32</real>
        </dict>
    </dict>
</plist>
)";

TEST(Plist, ReadsAPhysicsShapeFile) {
    ServiceFolders folders;
    writeFile(folders.resource("physics/corvattaPhysics.plist"), kShapeFile);
    const PlistValue root = parsePlistFile("physics/corvattaPhysics.plist");
    ASSERT_TRUE(root.isDict());
    EXPECT_TRUE(root.contains("metadata"));
    EXPECT_EQ(root["metadata"]["ptm_ratio"].asReal(), 32.0);

    const PlistValue& bodies = root["bodies"];
    // The size must be asserted before the keys are read by position. It is three and not two
    // because shield_1 appears twice and both entries count.
    ASSERT_EQ(bodies.size(), 3u);
    EXPECT_EQ(bodies.keyAt(0), "net");
    EXPECT_EQ(bodies.keyAt(1), "shield_1");
    EXPECT_EQ(bodies.keyAt(2), "shield_1") << "duplicate names are kept, in file order";

    const PlistValue& fixtures = bodies["net"]["fixtures"];
    ASSERT_EQ(fixtures.size(), 2u);
    const PlistValue& poly = fixtures[0];
    EXPECT_EQ(poly["density"].asReal(), 2.0);
    EXPECT_EQ(poly["restitution"].asReal(), 0.25);
    EXPECT_EQ(poly["filter_categoryBits"].asInteger(), 4);
    EXPECT_EQ(poly["filter_groupIndex"].asInteger(), -1);
    EXPECT_EQ(poly["filter_maskBits"].asInteger(), 65535);
    // The default passed here is true, so a false result can only come from the parsed element and
    // not from a failed lookup.
    EXPECT_FALSE(poly["isSensor"].asBool(true));
    EXPECT_EQ(poly["fixture_type"].asString(), "POLYGON");
    const PlistValue& vertices = poly["polygons"][0];
    ASSERT_EQ(vertices.size(), 3u);
    EXPECT_EQ(pointFromString(vertices[0].asString()), Vec2(-64, 32));
    EXPECT_EQ(pointFromString(vertices[2].asString()), Vec2(0, -16.5f));

    const PlistValue& circle = fixtures[1];
    EXPECT_TRUE(circle["isSensor"].asBool());
    EXPECT_EQ(circle["circle"]["radius"].asReal(), 12.5);
    EXPECT_EQ(pointFromString(circle["circle"]["position"].asString()), Vec2(3, -4));

    // Lookups past the tree's end are empty, never a crash.
    EXPECT_TRUE(bodies["pinata_bear"]["fixtures"][7]["radius"].isNone());
    // Indexing into a string value gives an empty value instead of a character, and the getter
    // then hands back the 1.5 it was given.
    EXPECT_EQ(poly["fixture_type"][0].asReal(1.5), 1.5);
}

// One bad spot anywhere must empty the whole result. In the first case with tags, the key a and
// its string b are complete, yet the missing closing tags mean that not even they are returned.
TEST(Plist, MalformedTextGivesAnEmptyTree) {
    // Opening and closing tags balance, so this document is well formed and only its 5000 levels
    // of nesting can make the parser refuse it. A parser that recursed without a limit could run
    // out of stack here.
    std::string deep;
    for (int i = 0; i < 5000; ++i) deep += "<array>";
    for (int i = 0; i < 5000; ++i) deep += "</array>";
    const std::string cases[] = {
        "",
        "not xml at all",
        "<plist><dict><key>a</key><string>b</string>",        // cut short
        "<plist><dict><key>a</key></dict></plist>",           // key without value
        "<plist><dict><key>a</key><key>b</key><true/></dict></plist>",
        "<plist><dict><string>x</string></dict></plist>",     // value without key
        "<plist><integer>12x</integer></plist>",
        "<plist><real>one</real></plist>",
        "<plist><array><color/></array></plist>",
        "<dict><key>a</key><true/></dict>",                   // no plist root
        "<plist></plist>",
        "<plist>" + deep + "</plist>",
    };
    for (const auto& xml : cases) {
        // The nested case is about 75,000 characters long, so the trace shows just the first 60.
        SCOPED_TRACE(xml.substr(0, 60));
        const PlistValue v = parsePlistString(xml);
        EXPECT_TRUE(v.isNone());
        EXPECT_EQ(v.size(), 0u);
    }
    // The folders are set up but nothing is written to them, so the name resolves to a file that
    // does not exist. That must look the same to a caller as malformed text.
    ServiceFolders folders;
    EXPECT_TRUE(parsePlistFile("physics/missing.plist").isNone());
}

// Each text goes through two entry points with different failure rules: the parse functions report
// success and fill an output, while the FromString functions return a default value. The accepted
// forms allow spaces around braces and numbers, a leading plus and exponents, so 1.5e1 reads as
// 15.
TEST(Plist, PointAndRectStrings) {
    struct PointCase {
        const char* text;
        bool ok;
        Vec2 expected;
    } points[] = {
        {"{1,2}", true, {1, 2}},
        {"{ -64.000,32.000 }", true, {-64, 32}},
        {" {1.5e1 , +0.25} ", true, {15, 0.25f}},
        {"", false, {}},
        {"{1}", false, {}},
        {"{1,2", false, {}},
        {"1,2", false, {}},
        {"{1,2}x", false, {}},
        {"{a,b}", false, {}},
        {"{1,,2}", false, {}},
    };
    for (const auto& c : points) {
        SCOPED_TRACE(c.text);
        // The starting value of 9,9 matches no expected point. If it is still there after a
        // refusal, the parser left the output alone and did not store a half-read pair such as the
        // 1 from "{1}".
        Vec2 out(9, 9);
        EXPECT_EQ(parsePlistPoint(c.text, out), c.ok);
        EXPECT_EQ(out, c.ok ? c.expected : Vec2(9, 9));
        EXPECT_EQ(pointFromString(c.text), c.expected);
    }

    Rect r;
    ASSERT_TRUE(parsePlistRect("{ {1, 2}, {3.5, 4} }", r));
    EXPECT_TRUE(r.equals(Rect(1, 2, 3.5f, 4)));
    // In order: one pair instead of two, four numbers without inner braces, a missing outer brace,
    // and text left over after a complete rectangle.
    for (const char* bad : {"{{1,2}}", "{1,2,3,4}", "{{1,2},{3,4}", "{{1,2},{3,4}},"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(parsePlistRect(bad, r));
        EXPECT_TRUE(rectFromString(bad).equals(Rect()));
    }
}

// Conversion drops the fraction towards zero, so -3.9 gives -3 and not -4. Values outside the
// 64-bit range, and those that are not finite, must give the default, because casting such a
// double to an integer is undefined behaviour in C++. The lower limit is exactly -2^63, which a
// double can hold, so it still converts.
TEST(Plist, RealsReadAsIntegersOnlyWhenTheyFit) {
    struct Case {
        const char* text;
        int64_t expected;
    } cases[] = {
        {"<real>4.9</real>", 4},
        {"<real>-3.9</real>", -3},
        {"<real>-9223372036854775808</real>", INT64_MIN},
        {"<real>9223372036854775807</real>", 7},  // rounds to 2^63, one past the largest
        {"<real>1e300</real>", 7},
        {"<real>-1e300</real>", 7},
        {"<real>nan</real>", 7},
        {"<real>inf</real>", 7},
        {"<integer>9223372036854775807</integer>", INT64_MAX},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const PlistValue v = parsePlistString(std::string("<plist>") + c.text + "</plist>");
        // Without this check a text that failed to parse would also answer 7 below and pass for a
        // number out of range. It also fixes that nan and inf are accepted as reals.
        ASSERT_TRUE(v.isNumber());
        // None of the inputs is near 7, so that result means the default was used. The integer
        // element holding INT64_MAX must come back exact, which it could not do if it passed
        // through a double on the way.
        EXPECT_EQ(v.asInteger(7), c.expected);
    }
}

}  // namespace
