// Which replies of the privacy service are usable, and how their members are read.
#include <gtest/gtest.h>

#include "consent/PrivacyReplies.h"
#include "engine/services/HttpRequest.h"

namespace consent {
namespace {

engine::HttpResponse response(bool succeeded, long status, const std::string& body) {
    engine::HttpResult r;
    r.succeeded = succeeded;
    r.statusCode = status;
    r.body.assign(body.begin(), body.end());
    return engine::HttpResponse(nullptr, std::move(r));
}

TEST(PrivacyRepliesTest, ClassifiesTextsAndDeletionReplies) {
    struct Case {
        bool succeeded;
        long status;
        std::string body;
        ReplyFault texts, deletion;
    };
    const std::string nested = std::string(100000, '[') + std::string(100000, ']');
    for (const Case& c : {
             Case{false, 0, "", ReplyFault::NotSucceeded, ReplyFault::NotSucceeded},
             Case{true, 404, R"({"mainPage":{},"dataRequestResponsePage":{}})", ReplyFault::NotSucceeded,
                  ReplyFault::NotSucceeded},
             Case{true, 500, "{}", ReplyFault::NotSucceeded, ReplyFault::NotSucceeded},
             Case{true, 200, "<html>Not Found</html>", ReplyFault::NotJson, ReplyFault::NotJson},
             Case{true, 200, R"({"mainPage":{},})", ReplyFault::NotJson, ReplyFault::NotJson},  // trailing comma
             Case{true, 200, nested, ReplyFault::NotJson, ReplyFault::NotJson},  // too deep, found without recursion
             Case{true, 200, "[]", ReplyFault::NotObject, ReplyFault::NotObject},
             Case{true, 200, "null", ReplyFault::NotObject, ReplyFault::NotObject},
             Case{true, 200, "{}", ReplyFault::MissingPage, ReplyFault::MissingPage},
             Case{true, 200, R"({"mainPage":"x","dataRequestResponsePage":[]})", ReplyFault::MissingPage,
                  ReplyFault::MissingPage},
             Case{true, 200, R"({"mainPage":{}})", ReplyFault::None, ReplyFault::MissingPage},
             Case{true, 204, R"({"dataRequestResponsePage":{}})", ReplyFault::MissingPage, ReplyFault::None},
             Case{true, 200, std::string(kMaxReplyBytes + 1, ' '), ReplyFault::TooLarge, ReplyFault::TooLarge},
         }) {
        SCOPED_TRACE(c.body.substr(0, 60));
        const engine::HttpResponse r = response(c.succeeded, c.status, c.body);
        rapidjson::Document doc;
        EXPECT_EQ(parseTextsReply(&r, doc), c.texts) << describe(parseTextsReply(&r, doc));
        EXPECT_EQ(parseDeletionReply(&r, doc), c.deletion) << describe(parseDeletionReply(&r, doc));
    }
    rapidjson::Document doc;
    EXPECT_EQ(parseTextsReply(nullptr, doc), ReplyFault::NoResponse);
    EXPECT_EQ(parseDeletionReply(nullptr, doc), ReplyFault::NoResponse);
}

TEST(PrivacyRepliesTest, OnlyAnObjectBecomesTheStoredLaunchPage) {
    struct Case {
        const char* reply;
        const char* stored;
    };
    for (const Case& c : {
             Case{R"({"dataRequestResponsePage":{},"onLaunchDeletionRequestedPage":{ "title" : "T", "content":"a\nb",
                     "confirmText":"OK", "extra":[1, 2.5, null]}})",
                  R"({"title":"T","content":"a\nb","confirmText":"OK","extra":[1,2.5,null]})"},
             Case{R"({"dataRequestResponsePage":{},"onLaunchDeletionRequestedPage":null})", ""},
             Case{R"({"dataRequestResponsePage":{},"onLaunchDeletionRequestedPage":"text"})", ""},
             Case{R"({"dataRequestResponsePage":{}})", ""},
         }) {
        rapidjson::Document doc;
        ASSERT_TRUE(parseJsonObject(c.reply, doc)) << c.reply;
        EXPECT_EQ(launchPageText(doc), c.stored) << c.reply;
    }
}

TEST(PrivacyRepliesTest, MembersOfAnotherTypeCountAsAbsent) {
    rapidjson::Document doc;
    ASSERT_TRUE(parseJsonObject(
        R"({"s":"text","n":3,"f":1.0,"big":4294967296,"t":true,"ts":"true","o":{},"a":[],"z":null})", doc));
    EXPECT_EQ(stringMember(doc, "s"), "text");
    EXPECT_EQ(stringMember(doc, "n"), std::nullopt);
    EXPECT_EQ(stringMember(doc, "missing"), std::nullopt);
    EXPECT_EQ(intMember(doc, "n"), 3);
    EXPECT_EQ(intMember(doc, "f"), std::nullopt);
    EXPECT_EQ(intMember(doc, "big"), std::nullopt);
    EXPECT_EQ(intMember(doc, "s"), std::nullopt);
    EXPECT_TRUE(isTrueMember(doc, "t"));
    EXPECT_FALSE(isTrueMember(doc, "ts"));
    EXPECT_FALSE(isTrueMember(doc, "n"));
    EXPECT_NE(objectMember(doc, "o"), nullptr);
    EXPECT_EQ(objectMember(doc, "a"), nullptr);
    EXPECT_NE(arrayMember(doc, "a"), nullptr);
    EXPECT_EQ(arrayMember(doc, "z"), nullptr);
    // A look-up on something that is not an object finds nothing.
    EXPECT_EQ(stringMember(doc["a"], "s"), std::nullopt);
}

}  // namespace
}  // namespace consent
