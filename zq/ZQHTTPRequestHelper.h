#pragma once
// Downloads pictures by address, turns them into textures and hands them to the URL images that
// asked for them; downloads are cached by address unless caching is switched off. Only http and
// https addresses are fetched. Main thread only.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Texture2D.h"
#include "engine/services/HttpRequest.h"
#include "zq/ZQURLImage.h"

class ZQHTTPRequestHelper : public std::enable_shared_from_this<ZQHTTPRequestHelper> {
public:
    static constexpr const char* kDefaultTag = "GET_IMAGE_REQUEST_TAG";

    static std::shared_ptr<ZQHTTPRequestHelper> getInstance();
    // Forgets the singleton: its registered images and cache are released, and downloads still
    // under way reach nobody.
    static void destroyInstance();
    virtual ~ZQHTTPRequestHelper() = default;

    virtual bool getCacheDownloads() const { return CacheDownloads; }
    virtual void setCacheDownloads(bool cache) { CacheDownloads = cache; }

    void loadImageFromURL(const std::string& url);
    // `image` (may be null) gets the picture when it arrives, or at once from the cache.
    void loadImageFromURL(const std::string& url, const std::string& tag, ZQURLImage* image);

    void addObject(ZQURLImage* image);     // registers and retains, once
    void removeObject(ZQURLImage* image);  // unregisters and releases
    void removeAll();
    bool isRegistered(const ZQURLImage* image) const;
    void clearCachedDownloads();
    // Gives `texture` to `image` when the image is registered.
    void checkResponse(engine::Texture2D* texture, ZQURLImage* image);

    engine::Texture2D* getCachedTexture(const std::string& url) const;
    bool isPending(const std::string& url) const;

private:
    void response(engine::HttpClient* client, engine::HttpResponse* response);
    void checkResponseWithUrl(engine::Texture2D* texture, const std::string& url);
    void endPending(const std::string& url);

    std::vector<engine::RefPtr<ZQURLImage>> images_;
    bool CacheDownloads = true;
    std::map<std::string, engine::RefPtr<engine::Texture2D>> cache_;
    std::vector<std::string> pending_;
};
