// Pictures downloaded by address from a local server and handed to URL images.
#include "zq/ZQHTTPRequestHelper.h"

#include "TimeTestSupport.h"
#include "engine/render/Image.h"

using namespace zq_time_test;

namespace {

// Encodes a real PNG with the engine's own encoder, so the download passes through actual
// decoding. It is returned as a string because that is what the server takes as a body.
std::string pngBytes(int w, int h) {
    engine::Image image(w, h);
    image.setPixel(0, 0, engine::Color4B(255, 0, 0, 255));
    const std::vector<uint8_t> png = image.encodePNG();
    return std::string(png.begin(), png.end());
}

void servePicture(LocalServer& server, int w = 4, int h = 2) {
    const std::string png = pngBytes(w, h);
    // The bytes are made up front and copied into the handler, which leaves no image work to the
    // server thread. Unequal default sides, 4 by 2, make swapped dimensions show up.
    server.answer([png](httplib::Response& res) { res.set_content(png, "image/png"); });
}

struct TextureRecorder : ZQURLImageDelegate {
    std::vector<engine::Texture2D*> textures;
    // Holds the bare pointer without retaining it; the tests use it for counting and for comparing
    // identity.
    void didLoadTexture(engine::Texture2D* texture) override { textures.push_back(texture); }
};

class HTTPImageTest : public WorldTimeTest {
protected:
    void TearDown() override {
        // The helper is a singleton, so its cache, its registered images and a
        // setCacheDownloads(false) would otherwise carry over into the next test.
        ZQHTTPRequestHelper::destroyInstance();
        WorldTimeTest::TearDown();
    }
    static engine::RefPtr<ZQURLImage> makeImage() { return engine::RefPtr<ZQURLImage>(ZQURLImage::create()); }
    static std::shared_ptr<ZQHTTPRequestHelper> helper() { return ZQHTTPRequestHelper::getInstance(); }
};

}  // namespace

TEST_F(HTTPImageTest, OneDownloadServesEveryImageOfTheAddressThenTheCache) {
    servePicture(first);
    const std::string url = first.url("/ball.png");
    auto a = makeImage(), b = makeImage();
    TextureRecorder recorder;
    a->setDelegate(&recorder);

    helper()->loadImageFromURL(url, "ball", a.get());
    helper()->loadImageFromURL(url, "ball", b.get());  // joins the download under way
    // No frame has run since the two calls, so the answer cannot have been delivered yet and the
    // address must still be pending.
    EXPECT_TRUE(helper()->isPending(url));
    ASSERT_TRUE(waitFor([&] { return a->isLoaded() && b->isLoaded(); }));

    EXPECT_EQ(first.hits(), 1);
    EXPECT_FALSE(helper()->isPending(url));
    // Just one of the two images has this delegate, and it is told once. The pointer checks that
    // follow show that both images and the cache share a single texture, not equal copies.
    ASSERT_EQ(recorder.textures.size(), 1u);
    EXPECT_EQ(a->getTexture(), recorder.textures[0]);
    EXPECT_EQ(b->getTexture(), a->getTexture());
    EXPECT_EQ(helper()->getCachedTexture(url), a->getTexture());
    EXPECT_EQ(a->getContentSize().width, 4);
    EXPECT_EQ(a->getContentSize().height, 2);
    EXPECT_EQ(a->getUrl(), url);

    // A cached picture arrives at once, without a request.
    auto c = makeImage();
    helper()->loadImageFromURL(url, "ball", c.get());
    // Checked without running a frame: a cached picture has to be set inside the call itself.
    EXPECT_TRUE(c->isLoaded());
    EXPECT_EQ(c->getTexture(), a->getTexture());

    // Once the cache is cleared the picture is downloaded again.
    helper()->clearCachedDownloads();
    auto d = makeImage();
    helper()->loadImageFromURL(url, "ball", d.get());
    ASSERT_TRUE(waitFor([&] { return d->isLoaded(); }));
    // The first download served two images and the cache served the third, so this second hit
    // belongs to the fourth image.
    EXPECT_EQ(first.hits(), 2);
}

TEST_F(HTTPImageTest, OnlyWebAddressesAreFetched) {
    // The last address has an accepted scheme but no host. A refused address must leave neither
    // the image registered nor the address pending, or a later request could wait for a download
    // that never began.
    for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/a.png", "", "javascript:alert(1)", "http:///a.png"}) {
        auto image = makeImage();
        helper()->loadImageFromURL(url, "x", image.get());
        EXPECT_FALSE(helper()->isRegistered(image.get())) << url;
        EXPECT_FALSE(helper()->isPending(url)) << url;
    }
    // The form without an image has no requester to look up, so it is checked by the hit count
    // after some frames.
    helper()->loadImageFromURL("file:///etc/hostname");
    settle();
    EXPECT_EQ(first.hits(), 0);
}

TEST_F(HTTPImageTest, FailedDownloadLeavesTheImageEmptyAndCanBeTriedAgain) {
    struct Case {
        const char* what;
        LocalServer::Answer answer;
        bool reachable;
    };
    // Three ways to fail: a reply that is no picture, an error status, and no connection. The null
    // answer in the last row is an empty std::function, which is why it is tested before being
    // given to the server.
    const Case cases[] = {
        {"not a picture", [](httplib::Response& res) { res.set_content("<html>hi</html>", "text/html"); }, true},
        {"not found", [](httplib::Response& res) { res.status = 404; }, true},
        {"no answer", nullptr, false},
    };
    int n = 0;
    for (const Case& c : cases) {
        // Separate paths, /case0 and /case1, keep the picture cached by one row's retry from
        // answering the next row's request.
        const std::string url = c.reachable ? first.url("/case" + std::to_string(n++)) : std::string(kNoServerUrl) + "a.png";
        if (c.answer) first.answer(c.answer);
        const int hitsBefore = first.hits();
        auto image = makeImage();
        helper()->loadImageFromURL(url, "x", image.get());
        // Waits for the address to stop being pending, since a failed image never becomes loaded.
        ASSERT_TRUE(waitFor([&] { return !helper()->isPending(url); })) << c.what;
        EXPECT_FALSE(image->isLoaded()) << c.what;
        EXPECT_EQ(helper()->getCachedTexture(url), nullptr) << c.what;
        // Nothing will ever listen at that address, so a retry could not succeed.
        if (!c.reachable) continue;
        EXPECT_EQ(first.hits(), hitsBefore + 1) << c.what;

        servePicture(first);
        helper()->loadImageFromURL(url, "x", image.get());  // nothing pending holds it back
        ASSERT_TRUE(waitFor([&] { return image->isLoaded(); })) << c.what;
    }
}

TEST_F(HTTPImageTest, WithoutCacheOnlyTheRegisteredRequesterGetsThePicture) {
    servePicture(first);
    // Must come before the requests: with the cache on, a finished picture would be kept under its
    // address and getCachedTexture would not be null.
    helper()->setCacheDownloads(false);
    const std::string url = first.url("/ball.png");

    auto gone = makeImage();
    helper()->loadImageFromURL(url, "x", gone.get());
    helper()->removeObject(gone.get());  // before the answer: it gets nothing
    auto kept = makeImage();
    helper()->loadImageFromURL(url, "x", kept.get());
    ASSERT_TRUE(waitFor([&] { return kept->isLoaded(); }));
    // Gives the answer to the first request time to come in as well; without it, gone could look
    // empty merely because its reply was still on the way.
    settle();
    EXPECT_FALSE(gone->isLoaded());
    EXPECT_EQ(helper()->getCachedTexture(url), nullptr);
    // Same address, yet two requests: the second load does not join the first, unlike in the
    // cached case.
    EXPECT_EQ(first.hits(), 2);
}

TEST_F(HTTPImageTest, RegisteredImagesAreRetainedOnce) {
    auto image = makeImage();
    engine::Director::getInstance().step(0);  // the creation reference goes back to the pool
    // Later counts are compared with this one, so the test does not depend on how many references
    // the image normally has.
    const unsigned base = image->getReferenceCount();
    helper()->addObject(image.get());
    helper()->addObject(image.get());
    // Adding twice takes one reference, which matters because a single removeObject has to give
    // everything back; a second retain would leak the image.
    EXPECT_EQ(image->getReferenceCount(), base + 1);
    helper()->removeObject(image.get());
    EXPECT_EQ(image->getReferenceCount(), base);
    helper()->addObject(image.get());
    helper()->removeAll();
    EXPECT_FALSE(helper()->isRegistered(image.get()));
    EXPECT_EQ(image->getReferenceCount(), base);
}
