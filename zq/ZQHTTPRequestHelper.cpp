/*
 * Fetches pictures and matches each answer to images by address. With caching on, an address is
 * looked up in cache_, then in pending_, and only then requested; the answer leaves pending_,
 * enters cache_ and goes to the registered images that still want that address. With caching off,
 * each call sends its own request and only the image that asked can receive the texture. images_
 * retains its entries, so an image stays alive until it is unregistered.
 */
#include "zq/ZQHTTPRequestHelper.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/Image.h"
#include "engine/services/Device.h"
#include "engine/services/HttpClient.h"

namespace {

// The pointer is never deleted, so no image or texture is released by static destruction at exit.
std::shared_ptr<ZQHTTPRequestHelper>& instanceSlot() {
    static auto* slot = new std::shared_ptr<ZQHTTPRequestHelper>();  // lives to the end of the process
    return *slot;
}

}  // namespace

std::shared_ptr<ZQHTTPRequestHelper> ZQHTTPRequestHelper::getInstance() {
    auto& slot = instanceSlot();
    if (!slot) slot = std::make_shared<ZQHTTPRequestHelper>();
    return slot;
}

void ZQHTTPRequestHelper::destroyInstance() { instanceSlot().reset(); }

void ZQHTTPRequestHelper::loadImageFromURL(const std::string& url) { loadImageFromURL(url, kDefaultTag, nullptr); }

void ZQHTTPRequestHelper::loadImageFromURL(const std::string& url, const std::string& tag, ZQURLImage* image) {
    // Set before any check, because answers are matched against this address. An image that asks
    // for A and then for B no longer matches when A's answer arrives.
    if (image) image->setUrl(url);
    if (!engine::Device::isOpenableURL(url)) {
        ENGINE_LOG_WARN("image download refused: not an http or https address");
        return;
    }
    if (CacheDownloads) {
        // A cache hit returns before addObject(), so the image is served without being registered
        // or retained here.
        if (engine::Texture2D* cached = getCachedTexture(url)) {
            if (image) image->setTextureFromUrl(cached);
            return;
        }
        if (isPending(url)) {
            addObject(image);  // the download under way serves it
            return;
        }
        pending_.push_back(url);
    }
    addObject(image);

    engine::RefPtr<engine::HttpRequest> request(new engine::HttpRequest());
    request->release();  // the client keeps it until the answer
    request->setUrl(url);
    request->setMethod(engine::HttpMethod::Get);
    request->setTag(tag);
    request->setUserData(image);
    // The callback holds a bare this, so the request also gets a weak pointer to the helper. That
    // pointer is empty unless a shared_ptr owns the helper, as in getInstance().
    request->setOwner(weak_from_this());
    request->setResponseCallback(
        [this](engine::HttpClient* client, engine::HttpResponse* answer) { response(client, answer); });
    engine::HttpClient::getInstance().send(request.get());
}

void ZQHTTPRequestHelper::response(engine::HttpClient*, engine::HttpResponse* answer) {
    if (!answer || !answer->getRequest()) return;
    const std::string url = answer->getRequest()->getUrl();
    // Only compared with the registered images, which are retained: never read unless listed.
    auto* requester = static_cast<ZQURLImage*>(answer->getRequest()->getUserData());

    engine::RefPtr<engine::Texture2D> texture;
    if (answer->succeeded()) {
        engine::Image picture;
        const auto& body = answer->getBody();
        if (picture.initWithImageData(body.data(), body.size())) texture = engine::Texture2D::createWithImage(picture);
    }
    // Done before the texture test, so a failed download can be requested again; otherwise later
    // calls for the address would wait for an answer that never comes.
    if (CacheDownloads) endPending(url);
    if (!texture) return;  // no answer, or not a picture: the images stay as they are

    if (CacheDownloads) {
        cache_[url] = texture;
        // The local texture reference keeps the picture alive through the hand-out, even if an
        // image's delegate clears the cache.
        checkResponseWithUrl(texture.get(), url);
    } else if (requester && isRegistered(requester) && requester->getUrl() == url) {
        requester->setTextureFromUrl(texture.get());
    }
}

void ZQHTTPRequestHelper::checkResponseWithUrl(engine::Texture2D* texture, const std::string& url) {
    const auto images = images_;  // a delegate may unregister images
    for (const auto& image : images)
        if (image->getUrl() == url) image->setTextureFromUrl(texture);
}

void ZQHTTPRequestHelper::checkResponse(engine::Texture2D* texture, ZQURLImage* image) {
    if (image && isRegistered(image)) image->setTextureFromUrl(texture);
}

void ZQHTTPRequestHelper::endPending(const std::string& url) {
    pending_.erase(std::remove(pending_.begin(), pending_.end(), url), pending_.end());
}

// Null is ignored and a second registration does nothing, so one image holds a single entry
// however often it loads.
void ZQHTTPRequestHelper::addObject(ZQURLImage* image) {
    if (image && !isRegistered(image)) images_.emplace_back(image);
}

void ZQHTTPRequestHelper::removeObject(ZQURLImage* image) {
    images_.erase(std::remove_if(images_.begin(), images_.end(), [image](const auto& i) { return i.get() == image; }),
                  images_.end());
}

// Downloads under way are not stopped; with caching on, their pictures still enter the cache.
void ZQHTTPRequestHelper::removeAll() { images_.clear(); }

bool ZQHTTPRequestHelper::isRegistered(const ZQURLImage* image) const {
    return std::any_of(images_.begin(), images_.end(), [image](const auto& i) { return i.get() == image; });
}

void ZQHTTPRequestHelper::clearCachedDownloads() { cache_.clear(); }

// The pointer is borrowed from the cache. A caller that keeps it past clearCachedDownloads() must
// retain it.
engine::Texture2D* ZQHTTPRequestHelper::getCachedTexture(const std::string& url) const {
    const auto it = cache_.find(url);
    return it == cache_.end() ? nullptr : it->second.get();
}

bool ZQHTTPRequestHelper::isPending(const std::string& url) const {
    return std::find(pending_.begin(), pending_.end(), url) != pending_.end();
}
