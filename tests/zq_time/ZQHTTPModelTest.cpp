// The JSON request base against a local server.
#include "zq/ZQHTTPModel.h"

#include "TimeTestSupport.h"

using namespace zq_time_test;

namespace {

// The base class asks these getters for the address, the body and the method, so a test configures
// a request by setting the public fields before performDataRequest. Type 1, the default, is sent
// as a POST.
class TestModel : public ZQHTTPModel {
public:
    std::string url;
    std::string params;
    int type = 1;
    std::string getUrl() const override { return url; }
    std::string getParams() const override { return params; }
    int getRequestType() const override { return type; }
};

// Keeps data and errors apart, so a test can check that an answer came by the right callback.
// answers() counts both and serves as the signal to stop waiting.
struct Recorder : ZQHTTPModelDelegate {
    std::vector<std::string> data, errors;
    void modelDidReceiveData(ZQHTTPModel*, const std::string& body) override { data.push_back(body); }
    void modelDidReceiveError(ZQHTTPModel*, const std::string& message) override { errors.push_back(message); }
    size_t answers() const { return data.size() + errors.size(); }
};

class HTTPModelTest : public WorldTimeTest {
protected:
    engine::RefPtr<TestModel> makeModel(const std::string& url) {
        engine::RefPtr<TestModel> model(new TestModel());
        // The RefPtr took its own reference, so the one from new is given up here. Otherwise
        // resetting the RefPtr would leave the model alive, and the test of a released model would
        // prove nothing.
        model->release();
        model->url = url;
        model->setDelegate(&recorder);
        return model;
    }
    bool waitForAnswer(size_t n = 1) {
        // Delivery needs frames, which waitFor runs; it gives up after 10 s and returns false.
        return waitFor([this, n] { return recorder.answers() >= n; });
    }
    Recorder recorder;
};

}  // namespace

TEST_F(HTTPModelTest, JsonAnswerReachesTheDelegateAndTheDocument) {
    first.answer([](httplib::Response& res) { res.set_content(R"({"ok":true,"n":3})", "application/json"); });
    auto model = makeModel(first.url("/api"));
    model->params = R"({"q":1})";
    model->performDataRequest();
    ASSERT_TRUE(waitForAnswer());

    EXPECT_EQ(recorder.data, std::vector<std::string>{R"({"ok":true,"n":3})"});
    EXPECT_TRUE(model->getDidGetResponse());
    ASSERT_TRUE(model->getDocument().IsObject());
    EXPECT_EQ(model->getDocument()["n"].GetInt(), 3);
    EXPECT_EQ(first.methods(), std::vector<std::string>{"POST"});
    EXPECT_EQ(first.bodies(), std::vector<std::string>{R"({"q":1})"});
}

TEST_F(HTTPModelTest, RequestTypeZeroIsAGetWithoutBody) {
    first.answer([](httplib::Response& res) { res.set_content("[]", "application/json"); });
    auto model = makeModel(first.url());
    model->type = 0;
    model->performDataRequest();
    ASSERT_TRUE(waitForAnswer());
    EXPECT_EQ(first.methods(), std::vector<std::string>{"GET"});
    EXPECT_EQ(recorder.data.size(), 1u);
}

TEST_F(HTTPModelTest, EverythingButAJsonOkIsAnError) {
    // Status and body both count: a 404 is an error although "{}" is valid JSON, and a 200 is an
    // error when its body does not parse. The message is a fixed prefix followed by the body as
    // received.
    struct Case {
        int status;
        const char* body;
        const char* message;
    };
    for (const Case& c : {Case{500, "boom", "error receiving data, msg : boom"},
                          Case{404, "{}", "error receiving data, msg : {}"},
                          Case{200, "{not json", "error receiving data, msg : {not json"}}) {
        // Without this the answer from the previous row would satisfy waitForAnswer at once, and
        // the checks would run before the new reply.
        recorder = {};
        // The row is captured by value because the server runs this on its own thread and keeps it
        // after the loop has moved on.
        first.answer([c](httplib::Response& res) {
            res.status = c.status;
            res.set_content(c.body, "text/plain");
        });
        auto model = makeModel(first.url());
        model->performDataRequest();
        ASSERT_TRUE(waitForAnswer()) << c.status;
        EXPECT_TRUE(recorder.data.empty()) << c.status;
        EXPECT_EQ(recorder.errors, std::vector<std::string>{c.message});
        EXPECT_TRUE(model->getDocument().IsNull());
    }
}

TEST_F(HTTPModelTest, FailedTransferIsAnErrorAndAReleasedModelHearsNothing) {
    auto failing = makeModel(kNoServerUrl);
    failing->performDataRequest();
    ASSERT_TRUE(waitForAnswer());
    ASSERT_EQ(recorder.errors.size(), 1u);
    // rfind with position 0 tests for a prefix. What follows it is not compared, as there is no
    // reply body to predict it from.
    EXPECT_EQ(recorder.errors[0].rfind("error receiving data, msg : ", 0), 0u);

    first.answer([](httplib::Response& res) {
        // Holds the reply back so that the model is released while its request is still open. The
        // server counts the hit before it runs this handler, so the wait for one hit ends during
        // the sleep.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        res.set_content("{}", "application/json");
    });
    auto late = makeModel(first.url());
    late->performDataRequest();
    ASSERT_TRUE(waitFor([this] { return first.hits() == 1; }));
    late.reset();
    // 200 frames of at least 2 ms make 400 ms or more, well past the 100 ms delay, so the late
    // reply has had time to arrive.
    settle(200);
    // The one answer is the failed transfer from the first half.
    EXPECT_EQ(recorder.answers(), 1u);
}
