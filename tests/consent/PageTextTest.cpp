// The text helpers of the privacy pages.
#include <gtest/gtest.h>

#include "consent/PageText.h"

namespace consent {
namespace {

TEST(ReplaceSubStringTest, ReplacesEveryOccurrenceOnceLeftToRight) {
    struct Case {
        std::string text, pattern, replacement, want;
    };
    for (const Case& c : {
             Case{"banana", "a", "aa", "baanaanaa"},  // inserted text is not searched again
             Case{"banana", "", "x", "banana"},      // an empty pattern changes nothing
             Case{"aaa", "aa", "b", "ba"},
             Case{"abc", "abc", "", ""},
             Case{"no match", "xyz", "!", "no match"},
             Case{"<<<", "<", "<<", "<<<<<<"},
         }) {
        std::string text = c.text;
        ReplaceSubString(text, c.pattern, c.replacement);
        EXPECT_EQ(text, c.want) << c.text << " / " << c.pattern;
    }
}

TEST(PageMarkupTest, FourRulesInOrder) {
    EXPECT_EQ(rewritePageMarkup("Read <link=\"https://a.example/p\"><color=#[COLOR]>this</color></link>\nnow\n"),
              "Read <a href=\"https://a.example/p\"><color=#0000FF>this</color></a><br/>now<br/>");
    EXPECT_EQ(rewritePageMarkup("plain text, nothing to do"), "plain text, nothing to do");
    // Each rule runs over the whole text before the next.
    EXPECT_EQ(rewritePageMarkup("</link></link>[COLOR][COLOR]\n\n"), "</a></a>0000FF0000FF<br/><br/>");
}

TEST(PageMarkupTest, ServerMarkupNamesNoFontFile) {
    struct Case {
        std::string content, want;
    };
    for (const Case& c : {
             Case{R"(<font face="/etc/passwd" size="20">x</font>)", R"(<font size="20">x</font>)"},
             Case{R"(<font size='3' FACE = '../../secret'>x</font>)", R"(<font size='3'>x</font>)"},
             Case{R"(<font face=a face="b" color="#FF0000">x</font>)", R"(<font color="#FF0000">x</font>)"},
             // A ">" inside a quoted value does not end the tag.
             Case{R"(<font size="a>" face="/x">y</font>)", R"(<font size="a>">y</font>)"},
             Case{R"(<fontface face="x">y)", R"(<fontface face="x">y)"},  // not a font tag
             Case{"<link=\"https://a\">b</link>", "<a href=\"https://a\">b</a>"},
         }) {
        EXPECT_EQ(serverPageMarkup(c.content), c.want) << c.content;
    }
}

TEST(TruncateUtf8Test, CutsAtThirtyCodePoints) {
    const std::string thirty(30, 'a');
    std::string accented;
    for (int i = 0; i < 30; ++i) accented += "\xC3\xA9";  // é
    struct Case {
        std::string text, want;
    };
    for (const Case& c : {
             Case{thirty, thirty},
             Case{thirty + "b", thirty + "..."},
             Case{accented, accented},                         // 60 bytes, 30 characters
             Case{accented + "\xC3\xA9", accented + "..."},
             Case{"", ""},
             Case{std::string(29, 'x') + "\xF0\x9F\x98\x80" + "yz", std::string(29, 'x') + "\xF0\x9F\x98\x80..."},
             // Text that does not decode comes back unchanged, however long.
             Case{thirty + "\xFF" + thirty, thirty + "\xFF" + thirty},
             Case{thirty + "\xC3", thirty + "\xC3"},          // cut short
             Case{thirty + "\xC0\xAF", thirty + "\xC0\xAF"},  // overlong
             Case{thirty + "\xED\xA0\x80", thirty + "\xED\xA0\x80"},  // surrogate
         }) {
        EXPECT_EQ(truncateUtf8(c.text, 30), c.want) << c.text;
    }
}

TEST(StripTagsTest, DropsTagsAndEverythingInThem) {
    struct Case {
        std::string text, want;
    };
    for (const Case& c : {
             Case{"<b>Warning:</b> this <color=#FF0000>cannot</color> be undone", "Warning: this cannot be undone"},
             Case{"a > b", "a  b"},            // a lone ">" is dropped
             Case{"keep <this and the rest", "keep "},  // a "<" without ">" drops the rest
             Case{"<<x>y", "y"},
             Case{"no tags", "no tags"},
             Case{"", ""},
         }) {
        EXPECT_EQ(stripTags(c.text), c.want) << c.text;
    }
}

}  // namespace
}  // namespace consent
