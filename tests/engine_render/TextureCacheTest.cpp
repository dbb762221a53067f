#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <thread>
#include <vector>

#include "RenderFixture.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

using namespace engine;

using TextureCacheTest = RenderTest;

TEST_F(TextureCacheTest, OneTexturePerFileWhateverTheName) {
    std::filesystem::create_directories(dir / "HD");
    solidPicture("HD/ball.png", 8, 4, kRed);
    FileUtils::getInstance().setSearchPaths({"HD"});
    TextureCache& cache = TextureCache::getInstance();
    Texture2D* a = cache.addImage("ball.png");
    EXPECT_EQ(a->getPixelsWide(), 8);
    EXPECT_EQ(cache.addImage((dir / "HD/ball.png").string()), a);
    EXPECT_EQ(cache.getTextureForKey("ball.png"), a);
    FileUtils::getInstance().setSearchPaths({});
}

TEST_F(TextureCacheTest, RemovingAKeyNeverFreesATextureStillShown) {
    TextureCache& cache = TextureCache::getInstance();
    Sprite* shown = Sprite::create(solidPicture("a.png", 4, 4, kGreen));
    scene->addChild(shown);
    cache.addImage(solidPicture("unused.png", 4, 4, kRed));
    cache.removeUnusedTextures();
    EXPECT_EQ(cache.getTextureForKey("unused.png"), nullptr);
    EXPECT_NE(cache.getTextureForKey("a.png"), nullptr);
    cache.removeTextureForKey("a.png");
    EXPECT_EQ(cache.getTextureForKey("a.png"), nullptr);
    shown->setScale(25);
    shown->setPosition(50, 50);
    render();
    EXPECT_TRUE(near(at(50, 50), kGreen));
    EXPECT_NE(cache.addImage("a.png"), shown->getTexture());  // a later request loads afresh
}

// Pictures let go "soon" go from the frame after next, a few megabytes a frame (a larger one alone
// in its frame), until none is left: handing a closed screen's pictures back to the system at once
// made one long frame. A picture still shown stays.
TEST_F(TextureCacheTest, UnusedPicturesGoAFewMegabytesAFrame) {
    TextureCache& cache = TextureCache::getInstance();
    std::map<std::string, int64_t> unused;  // name: bytes
    for (int i = 0; i < 4; ++i) unused[solidPicture("p" + std::to_string(i) + ".png", 1024, 1024, kRed)] = 4 << 20;
    unused[solidPicture("large.png", 2048, 1024, kBlue)] = 8 << 20;
    for (const auto& [name, bytes] : unused) cache.addImage(name);
    Sprite* shown = Sprite::create(solidPicture("shown.png", 1024, 1024, kGreen));
    scene->addChild(shown);
    const auto cachedBytes = [&] {
        int64_t sum = 0;
        for (const auto& [name, bytes] : unused) sum += cache.getTextureForKey(name) ? bytes : 0;
        return sum;
    };
    cache.removeUnusedTexturesSoon();
    MainThreadQueue::instance().drain();
    EXPECT_EQ(cachedBytes(), int64_t{24} << 20) << "none in the frame it was asked for";
    for (int frame = 0; frame < 20 && cachedBytes() > 0; ++frame) {
        const int64_t before = cachedBytes();
        MainThreadQueue::instance().drain();
        const int64_t freed = before - cachedBytes();
        EXPECT_GT(freed, 0) << "frame " << frame;
        EXPECT_TRUE(freed <= TextureCache::kBytesFreedPerFrame || freed == int64_t{8} << 20) << freed;
    }
    EXPECT_EQ(cachedBytes(), 0);
    EXPECT_EQ(cache.getTextureForKey("shown.png"), shown->getTexture());

    // The steps left when the frame queue is cleared go with it; the next request starts afresh.
    for (const auto& [name, bytes] : unused) cache.addImage(name);
    cache.removeUnusedTexturesSoon();
    for (int i = 0; i < 3; ++i) MainThreadQueue::instance().drain();
    ASSERT_GT(cachedBytes(), 0);
    MainThreadQueue::instance().clear();
    cache.removeUnusedTexturesSoon();
    for (int frame = 0; frame < 20 && cachedBytes() > 0; ++frame) MainThreadQueue::instance().drain();
    EXPECT_EQ(cachedBytes(), 0);
}

// A sweep frees what was unused when a closing screen asked for it. A picture asked for while it
// goes on, as a finger down readies the popup its lift opens, is not part of it.
TEST_F(TextureCacheTest, APictureAskedForDuringASweepStaysThroughIt) {
    TextureCache& cache = TextureCache::getInstance();
    std::vector<std::string> closed;
    for (int i = 0; i < 4; ++i) closed.push_back(solidPicture("c" + std::to_string(i) + ".png", 1024, 1024, kRed));
    for (const std::string& name : closed) cache.addImage(name);
    const std::string popup = solidPicture("popup.png", 64, 64, kGreen);
    cache.removeUnusedTexturesSoon();
    director().step(1.0f / 60);
    director().step(1.0f / 60);  // the sweep's first step
    ASSERT_TRUE(std::any_of(closed.begin(), closed.end(), [&](const std::string& n) { return cache.getTextureForKey(n); }))
        << "the sweep goes on over frames";
    cache.addImageAsyncFirst(popup);
    cache.waitForLoader();
    for (int frame = 0; frame < 10; ++frame) director().step(1.0f / 60);
    for (const std::string& name : closed) EXPECT_EQ(cache.getTextureForKey(name), nullptr) << name;
    ASSERT_NE(cache.getTextureForKey(popup), nullptr);
    EXPECT_TRUE(cache.getTextureForKey(popup)->hasPixels());
    cache.removeUnusedTexturesSoon();
    for (int frame = 0; frame < 3; ++frame) director().step(1.0f / 60);
    EXPECT_EQ(cache.getTextureForKey(popup), nullptr) << "a later sweep takes it";
}

TEST_F(TextureCacheTest, AsyncLoadsCompleteOnTheMainThread) {
    TextureCache& cache = TextureCache::getInstance();
    const std::string a = solidPicture("a.png", 6, 6, kRed);
    const std::string b = solidPicture("b.png", 6, 6, kBlue);
    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<std::string> done;
    std::vector<std::thread::id> threads;
    auto record = [&](std::string what) {
        done.push_back(std::move(what));
        threads.push_back(std::this_thread::get_id());
    };
    cache.addImageAsync(a, [&](Texture2D* t) { record("a" + std::to_string(t->getPixelsWide())); });
    cache.addImageAsync(a, [&](Texture2D*) { record("a again"); });
    cache.addImageAsync(b);  // without a call-back
    cache.addImageAsync("missing.png", [&](Texture2D* t) { record(t->hasPixels() ? "?" : "empty"); });
    cache.waitForLoader();
    // A load the loader finished early may already be handed over by a later request, never by the
    // loader itself: every call-back runs on the main thread, at the latest in the next frame.
    director().step(1.0f / 60);
    EXPECT_EQ(done, (std::vector<std::string>{"a6", "a again", "empty"}));
    EXPECT_EQ(threads, std::vector<std::thread::id>(done.size(), mainThread));
    EXPECT_NE(cache.getTextureForKey(b), nullptr);
}

// A load let go of while its picture is still on its way leaves nothing behind when it arrives,
// unless the picture was asked for again meanwhile.
TEST_F(TextureCacheTest, APreloadLetGoOfOnItsWayGoesAsItArrives) {
    TextureCache& cache = TextureCache::getInstance();
    const std::string dropped = solidPicture("dropped.png", 6, 6, kRed);
    const std::string askedAgain = solidPicture("asked.png", 6, 6, kGreen);
    const std::string preloadedAgain = solidPicture("again.png", 6, 6, kBlue);
    cache.holdLoader(true);
    for (const std::string& path : {dropped, askedAgain, preloadedAgain}) {
        cache.preload(path);
        cache.letGoOfPreload(path);
    }
    cache.addImageAsync(askedAgain);
    cache.preload(preloadedAgain);
    cache.holdLoader(false);
    cache.waitForLoader();
    director().step(1.0f / 60);
    EXPECT_EQ(cache.getTextureForKey(dropped), nullptr);
    ASSERT_NE(cache.getTextureForKey(askedAgain), nullptr);
    EXPECT_TRUE(cache.getTextureForKey(askedAgain)->hasPixels());
    ASSERT_NE(cache.getTextureForKey(preloadedAgain), nullptr);
    cache.removeUnusedTextures();
    EXPECT_NE(cache.getTextureForKey(preloadedAgain), nullptr) << "still preloaded";
    EXPECT_EQ(cache.getTextureForKey(askedAgain), nullptr);

    // A picture a sprite took while it was on its way stays with the sprite.
    const std::string shown = solidPicture("shown.png", 6, 6, kRed);
    cache.holdLoader(true);
    cache.preloadSoon(shown);
    Sprite* sprite = Sprite::create(shown);
    scene->addChild(sprite);
    cache.letGoOfPreload(shown);
    cache.holdLoader(false);
    cache.waitForLoader();
    director().step(1.0f / 60);
    EXPECT_EQ(cache.getTextureForKey(shown), sprite->getTexture());
    EXPECT_TRUE(sprite->getTexture()->hasPixels());
    cache.letGoOfPreload(preloadedAgain);

    // So does a picture asked for soon whose sprite went before it arrived, once the cache drops
    // what nothing holds.
    const std::string gone = solidPicture("gone.png", 6, 6, kBlue);
    cache.holdLoader(true);
    Sprite* brief = Sprite::createWithTexture(cache.addImageSoon(gone));
    scene->addChild(brief);
    brief->removeFromParent();
    director().step(1.0f / 60);  // the frame's autoreleased sprite goes
    cache.removeUnusedTextures();
    EXPECT_EQ(cache.getTextureForKey(gone), nullptr);
    cache.holdLoader(false);
    cache.waitForLoader();
    director().step(1.0f / 60);
    EXPECT_EQ(cache.getTextureForKey(gone), nullptr) << "nothing left behind when it arrives";

    // The same through the sweep a closing screen asks for, a few frames on.
    const std::string closed = solidPicture("closed.png", 6, 6, kGreen);
    cache.holdLoader(true);
    Sprite* shut = Sprite::createWithTexture(cache.addImageSoon(closed));
    scene->addChild(shut);
    shut->removeFromParent();
    cache.removeUnusedTexturesSoon();
    for (int frame = 0; frame < 3; ++frame) director().step(1.0f / 60);
    EXPECT_EQ(cache.getTextureForKey(closed), nullptr);
    cache.holdLoader(false);
    cache.waitForLoader();
    director().step(1.0f / 60);
    EXPECT_EQ(cache.getTextureForKey(closed), nullptr) << "nothing left behind when it arrives";
}

TEST_F(TextureCacheTest, SyncRequestWhileLoadingSharesTheTexture) {
    TextureCache& cache = TextureCache::getInstance();
    const std::string a = solidPicture("a.png", 6, 6, kRed);
    Texture2D* fromCallback = nullptr;
    cache.addImageAsync(a, [&](Texture2D* t) { fromCallback = t; });
    EXPECT_TRUE(cache.isLoading(a));
    Texture2D* now = cache.addImage(a);
    EXPECT_TRUE(now->hasPixels());
    cache.waitForLoader();
    cache.processCompletedLoads();
    EXPECT_EQ(fromCallback, now);
    EXPECT_FALSE(cache.isLoading(a));
    EXPECT_EQ(cache.getTextureForKey(a), now);
}

// A plain request for a picture the loader was asked for joins that load: it takes the picture
// from the loader's queue, or waits for the loader's decode when it has begun. The picture is
// decoded once, and what asked for it on either side gets the one texture.
TEST_F(TextureCacheTest, APictureRequestedWhileLoadingIsDecodedOnce) {
    TextureCache& cache = TextureCache::getInstance();
    const struct {
        const char* loader;
        bool held;
        int side;
    } cases[] = {{"has not begun it", true, 6}, {"may be decoding it", false, 900}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("the loader ") + c.loader);
        const std::string path = solidPicture(std::string("race_") + (c.held ? "held" : "free") + ".png", c.side,
                                              c.side, kRed);
        Texture2D* fromLoader = nullptr;
        const uint64_t before = filesDecoded();
        cache.holdLoader(c.held);
        cache.addImageAsync(path, [&](Texture2D* t) { fromLoader = t; });
        Texture2D* now = cache.addImage(path);
        EXPECT_TRUE(now->hasPixels());
        EXPECT_EQ(fromLoader, now);  // handed over with it
        cache.holdLoader(false);
        cache.waitForLoader();
        director().step(1.0f / 60);
        EXPECT_EQ(filesDecoded() - before, 1u);
        EXPECT_FALSE(cache.isLoading(path));
        EXPECT_EQ(cache.getTextureForKey(path), now);
    }
}

TEST_F(TextureCacheTest, LoadsSurviveAClearedFrameQueue) {
    TextureCache& cache = TextureCache::getInstance();
    const std::string a = solidPicture("a.png", 6, 6, kRed);
    bool called = false;
    cache.addImageAsync(a, [&](Texture2D*) { called = true; });
    cache.waitForLoader();
    MainThreadQueue::instance().clear();  // as a director reset does
    cache.addImage(solidPicture("b.png", 2, 2, kRed));  // any later use hands the load over
    EXPECT_TRUE(called);
}

// A picture from a file is held once: drawn, it lives in the renderer's copy alone, and what asks
// for its pixels later (a read-back, a renderer drawing it for the first time) reads the file again.
TEST_F(TextureCacheTest, ADrawnPictureFromAFileIsHeldOnce) {
    TextureCache& cache = TextureCache::getInstance();
    Sprite* shown = Sprite::create(quadrantPicture("q.png", 4, 4));
    shown->setScale(20);
    shown->setPosition(50, 50);
    scene->addChild(shown);
    Texture2D* texture = shown->getTexture();
    EXPECT_TRUE(texture->holdsDecodedPixels());  // decoded, not drawn yet
    render();
    EXPECT_FALSE(texture->holdsDecodedPixels());
    EXPECT_TRUE(near(at(30, 70), kRed));
    EXPECT_TRUE(near(at(70, 30), kWhite));

    const Image back = texture->toImage();
    ASSERT_EQ(back.getWidth(), 4);
    EXPECT_TRUE(near(back.getPixel(3, 0), kGreen));
    EXPECT_TRUE(near(back.getPixel(0, 3), kBlue));
    EXPECT_FALSE(texture->holdsDecodedPixels());

    director().setRenderer(nullptr);
    renderer = SDLRenderer::createOffscreen(size(), pixelsPerPoint());  // the old one takes its copy along
    director().setRenderer(renderer.get());
    render();
    EXPECT_TRUE(near(at(30, 30), kBlue));
    EXPECT_TRUE(near(at(70, 70), kGreen));
    EXPECT_FALSE(texture->holdsDecodedPixels());
    EXPECT_EQ(cache.getTextureForKey("q.png"), texture);
}

// A texture without a file keeps the pixels its maker writes to, and a change reaches the screen.
TEST_F(TextureCacheTest, AWrittenTextureKeepsItsPixels) {
    Image red(2, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x) red.setPixel(x, y, kRed);
    Texture2D* texture = Texture2D::createWithImage(red);
    Sprite* shown = Sprite::createWithTexture(texture);
    shown->setScale(40);
    shown->setPosition(50, 50);
    scene->addChild(shown);
    render();
    ASSERT_TRUE(texture->holdsDecodedPixels());
    SDL_FillRect(texture->getSurface(), nullptr, 0xff0000ff);  // opaque blue in the renderer's format
    texture->markDirty();
    render();
    EXPECT_TRUE(near(at(50, 50), kBlue));
}

// A picture asked for soon has its size at once and its pixels a frame after the loader decoded
// them; what shows it meanwhile draws nothing, and a plain request shares the texture on its way.
TEST_F(TextureCacheTest, APictureAskedForSoonComesFromTheLoader) {
    TextureCache& cache = TextureCache::getInstance();
    const std::string path = solidPicture("soon.png", 5, 3, kGreen);
    cache.holdLoader(true);  // the frame below must come before the loader is done
    Texture2D* soon = cache.addImageSoon(path);
    EXPECT_EQ(soon->getPixelsWide(), 5);
    EXPECT_EQ(soon->getContentSize().height, 3);
    EXPECT_FALSE(soon->hasPixels());
    Sprite* shown = Sprite::create(path);
    EXPECT_EQ(shown->getTexture(), soon);
    shown->setScale(10);
    shown->setPosition(50, 50);
    scene->addChild(shown);
    render();
    EXPECT_TRUE(near(at(50, 50), kBlack));

    cache.holdLoader(false);
    cache.waitForLoader();
    cache.processCompletedLoads();  // as the next frame does
    EXPECT_TRUE(soon->hasPixels());
    render();
    EXPECT_TRUE(near(at(50, 50), kGreen));
    EXPECT_EQ(cache.addImageSoon(path), soon);

    // A missing file gives the empty texture at once, as a plain request does.
    EXPECT_FALSE(cache.addImageSoon("missing.png")->hasPixels());
    EXPECT_FALSE(cache.isLoading("missing.png"));
}

// Pictures asked for in a load batch have their size at once and are decoded by the loader, ahead
// of the loads already waiting: the batch's own in their order, then those asked for soon. Each
// reaches the renderer as it is handed over; a decode batch asking for one still on its way
// decodes it as it ends.
TEST_F(TextureCacheTest, ALoadBatchLeavesItsPicturesFirstToTheLoader) {
    TextureCache& cache = TextureCache::getInstance();
    cache.holdLoader(true);
    cache.addImageAsync(solidPicture("waiting.png", 4, 4, kRed));
    std::vector<RefPtr<Sprite>> shown;
    {
        TextureCache::LoadBatch pictures;
        shown.emplace_back(Sprite::createWithTexture(cache.addImageSoon(solidPicture("soon.png", 4, 4, kBlue))));
        for (const char* name : {"a.png", "b.png"}) shown.emplace_back(Sprite::create(solidPicture(name, 6, 3, kGreen)));
    }
    for (const RefPtr<Sprite>& s : shown) {
        EXPECT_TRUE(s->getTexture()->isArriving()) << "decoded by the batch";
        EXPECT_GT(s->getTexture()->getPixelsWide(), 0);
    }
    std::vector<std::string> order;
    for (const std::string& key : cache.waitingLoads()) order.push_back(std::filesystem::path(key).filename().string());
    EXPECT_EQ(order, (std::vector<std::string>{"a.png", "b.png", "soon.png", "waiting.png"}));

    {
        TextureCache::DecodeBatch showing;
        cache.addImage(shown.back()->getTexture()->getPath());
    }
    EXPECT_TRUE(shown.back()->getTexture()->hasPixels()) << "decoded as the decode batch ended";
    cache.holdLoader(false);
    cache.waitForLoader();
    cache.processCompletedLoads();
    for (const RefPtr<Sprite>& s : shown) {
        EXPECT_TRUE(s->getTexture()->hasPixels());
        EXPECT_TRUE(s->getTexture()->isUploadedTo(renderer->getSDLRenderer())) << s->getTexture()->getPath();
    }
}

// Pictures asked for in a decode batch have their size at once and are whole when the batch ends,
// whether the loader threads take part or not; a picture replaced before the end is left to them
// (the main thread does not decode it).
TEST_F(TextureCacheTest, ADecodeBatchIsWholeWhenItEnds) {
    TextureCache& cache = TextureCache::getInstance();
    for (const bool loadersHeld : {false, true}) {
        SCOPED_TRACE(loadersHeld ? "loaders held" : "loaders free");
        const std::string run = loadersHeld ? "held_" : "free_";
        cache.holdLoader(loadersHeld);
        std::vector<RefPtr<Sprite>> shown;
        Sprite* replaced = nullptr;
        {
            TextureCache::DecodeBatch outer;
            {
                TextureCache::DecodeBatch inner;  // nested: only the outer one decodes
                for (int i = 0; i < 5; ++i)
                    shown.emplace_back(Sprite::create(solidPicture(run + std::to_string(i) + ".png", 7, 5, kBlue)));
            }
            EXPECT_EQ(shown.front()->getTexture()->getPixelsWide(), 7);
            if (loadersHeld) {
                EXPECT_TRUE(shown.front()->getTexture()->isArriving());
            }
            replaced = Sprite::create(solidPicture(run + "first_look.png", 4, 4, kRed));
            replaced->setTexture(cache.addImage(solidPicture(run + "second_look.png", 4, 4, kGreen)));
        }
        for (const RefPtr<Sprite>& s : shown) EXPECT_TRUE(s->getTexture()->hasPixels());
        EXPECT_TRUE(replaced->getTexture()->hasPixels());
        Texture2D* unseen = cache.getTextureForKey(run + "first_look.png");
        ASSERT_NE(unseen, nullptr);
        if (loadersHeld) {
            EXPECT_TRUE(unseen->isArriving()) << "decoded for nothing in the batch";
        }
        cache.holdLoader(false);
        cache.waitForLoader();
        cache.processCompletedLoads();
        EXPECT_TRUE(unseen->hasPixels());
        replaced->setScale(10);
        replaced->setPosition(50, 50);
        scene->addChild(replaced);
        render();
        EXPECT_TRUE(near(at(50, 50), kGreen));
        replaced->removeFromParent();
    }
}

// A picture decoded at the width it is drawn holds fewer pixels and keeps its content size, which
// way it comes: a sprite of it draws the box of the whole picture, its parts where they were, and
// its pixels read again (after they went to the renderer) have the same smaller size.
TEST_F(TextureCacheTest, APictureDecodedAtItsDrawnWidthDrawsTheWholeBoxFromFewerPixels) {
    TextureCache& cache = TextureCache::getInstance();
    // The box of what is not the black background.
    const auto drawnBox = [this] {
        int x0 = frame.getWidth(), y0 = frame.getHeight(), x1 = -1, y1 = -1;
        for (int y = 0; y < frame.getHeight(); ++y)
            for (int x = 0; x < frame.getWidth(); ++x) {
                const Color4B p = frame.getPixel(x, y);
                if (p.r + p.g + p.b == 0) continue;
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
        return std::vector<int>{x0, y0, x1, y1};
    };
    const auto show = [this](Texture2D* texture) {
        Sprite* sprite = Sprite::createWithTexture(texture);
        sprite->setPosition(50, 50);
        scene->addChild(sprite);
        return sprite;
    };
    Sprite* whole = show(cache.addImage(quadrantPicture("whole.png", 80, 40)));
    render();
    const std::vector<int> box = drawnBox();
    EXPECT_EQ(box, (std::vector<int>{10, 30, 89, 69}));
    whole->removeFromParent();

    struct Way {
        const char* name;
        Texture2D* (*load)(const std::string& path);
    };
    const Way ways[] = {
        {"asked for at once", [](const std::string& path) { return TextureCache::getInstance().addImage(path); }},
        {"asked for soon",
         [](const std::string& path) {
             Texture2D* texture = TextureCache::getInstance().addImageSoon(path);
             TextureCache::getInstance().waitForLoader();
             TextureCache::getInstance().processCompletedLoads();
             return texture;
         }},
        {"preloaded",
         [](const std::string& path) {
             TextureCache::getInstance().preload(path);
             TextureCache::getInstance().waitForLoader();
             TextureCache::getInstance().processCompletedLoads();
             return TextureCache::getInstance().getTextureForKey(path);
         }},
        {"in a decode batch",
         [](const std::string& path) {
             TextureCache::DecodeBatch batch;
             Texture2D* texture = TextureCache::getInstance().addImage(path);
             texture->retain();  // shown by a sprite made after the batch
             texture->autorelease();
             return texture;
         }},
    };
    int n = 0;
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        const std::string path = quadrantPicture("drawn" + std::to_string(n++) + ".png", 80, 40);
        cache.decodeAtDrawnWidth(path, 40);
        Texture2D* texture = way.load(path);
        ASSERT_NE(texture, nullptr);
        ASSERT_TRUE(texture->hasPixels());
        EXPECT_EQ(texture->getPixelsWide(), 40);
        EXPECT_EQ(texture->getPixelsHigh(), 20);
        EXPECT_EQ(texture->getContentSize().width, 80);
        EXPECT_EQ(texture->getContentSize().height, 40);
        Sprite* sprite = show(texture);
        render();
        EXPECT_EQ(drawnBox(), box);
        EXPECT_TRUE(near(at(15, 65), kRed));
        EXPECT_TRUE(near(at(85, 65), kGreen));
        EXPECT_TRUE(near(at(15, 35), kBlue));
        EXPECT_TRUE(near(at(85, 35), kWhite));
        EXPECT_FALSE(texture->holdsDecodedPixels());
        EXPECT_EQ(texture->toImage().getWidth(), 40);

        // A renderer of its own reads the pixels again, at the size they had.
        director().setRenderer(nullptr);
        renderer = SDLRenderer::createOffscreen(size(), pixelsPerPoint());
        director().setRenderer(renderer.get());
        render();
        EXPECT_EQ(drawnBox(), box);
        EXPECT_TRUE(near(at(85, 35), kWhite));
        EXPECT_EQ(texture->getPixelsWide(), 40);
        sprite->removeFromParent();
    }
}
