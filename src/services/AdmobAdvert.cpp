/*
 * Turns each ad operation into a named call to the ad extension, with its arguments packed as
 * native values. Every call goes through one helper, which fixes the extension, so the methods
 * choose only the name and the arguments. Questions read the reply as a truth value, and the other
 * calls ignore it. What happens later, such as a load or a reward, arrives as a status event for
 * the listeners set in the header.
 */
#include "services/AdmobAdvert.h"

namespace fizzwick {
namespace {

NativeValue send(std::string_view name, const NativeArguments& arguments = {}) {
    return callExtension(ExtensionId::Ads, name, arguments);
}

}  // namespace

void AdmobAdvert::startVideoWithUnitId(const std::string& unitId) {
    send(AdmobFunctions::ADMOB_VIDEO_START, {unitId});
}

void AdmobAdvert::loadVideoWithUnitId(const std::string& unitId) {
    send(AdmobFunctions::ADMOB_VIDEO_LOAD, {unitId});
}

bool AdmobAdvert::isReadyVideo() {
    return isTrue(send(AdmobFunctions::ADMOB_VIDEO_ISREADY));
}

void AdmobAdvert::showVideo() {
    send(AdmobFunctions::ADMOB_VIDEO_SHOW);
}

void AdmobAdvert::startInterstitialWithUnitId(const std::string& unitId) {
    send(AdmobFunctions::ADMOB_INTERSTITIAL_START, {unitId});
}

bool AdmobAdvert::isReadyInterstitialWithUnitId(const std::string& unitId) {
    return isTrue(send(AdmobFunctions::ADMOB_INTERSTITIAL_ISREADY, {unitId}));
}

void AdmobAdvert::showInterstitialWithUnitId(const std::string& unitId) {
    send(AdmobFunctions::ADMOB_INTERSTITIAL_SHOW, {unitId});
}

void AdmobAdvert::startBannerWithUnitId(const std::string& unitId) {
    send(AdmobFunctions::ADMOB_BANNER_START, {unitId});
}

void AdmobAdvert::setBannerAlignWithOffset(int alignment, double x, double y) {
    // NativeValue has no integer type, so the alignment bits travel as a double: 34 is sent as
    // 34.0.
    send(AdmobFunctions::ADMOB_BANNER_SETALIGN, {static_cast<double>(alignment), x, y});
}

void AdmobAdvert::showBannerWithUnitId(const std::string& unitId) {
    send(AdmobFunctions::ADMOB_BANNER_SHOW, {unitId});
}

void AdmobAdvert::hideBannerWithUnitId(const std::string& unitId) {
    send(AdmobFunctions::ADMOB_BANNER_HIDE, {unitId});
}

bool AdmobAdvert::isReadyBannerWithUnitId(const std::string& unitId) {
    return isTrue(send(AdmobFunctions::ADMOB_BANNER_ISREADY, {unitId}));
}

void AdmobAdvert::removeBannerWithUnitId(const std::string& unitId) {
    send(AdmobFunctions::ADMOB_BANNER_REMOVE, {unitId});
}

bool AdmobAdvert::hasAd() {
    return isTrue(send(AdmobFunctions::HAS_AD));
}

}  // namespace fizzwick
