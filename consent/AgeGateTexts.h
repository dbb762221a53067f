#pragma once
// The age gate's texts: four per language, in 26 languages, chosen by the device language.
#include <map>
#include <string>

namespace consent {

// Addresses of the publisher group's legal documents that the age gate links to.
constexpr const char* kLegalSite = "https://www.vantorra.com";
constexpr const char* kPrivacyPolicyPath = "/legal/documents/privacypolicy";
constexpr const char* kTermsOfUsePath = "/legal/documents/termsofuse";

// Keys: "title", "slider-text", "confirm-button", "links-text" (rich-text markup).
using AgeGateLanguageTexts = std::map<std::string, std::string>;
using AgeGateTextTable = std::map<std::string, AgeGateLanguageTexts>;

// The whole table, built anew: bg cs da de el en es et fi fr hr hu it lt lv nb nl no pl pt ro ru
// sk sl sv tr.
AgeGateTextTable buildAgeGateTexts();

// The text of `key` in `language`, else in English, else "".
std::string lookUpAgeGateText(const AgeGateTextTable& table, const std::string& language, const std::string& key);

}  // namespace consent
