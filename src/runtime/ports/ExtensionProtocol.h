/*
 * Holds the call names, event numbers, keys and flag bits that cross between the game and its
 * native extensions. A call travels as one of these texts together with its arguments, and a
 * report comes back as a number inside a JSON text. The values are the contract, while the
 * constants' names matter only to the code here, so a value may change only together with the
 * native side.
 */
#pragma once

#include <string_view>

// The words that the game's bridges and the native sides agree on.

namespace fizzwick {

/// The ad extension's calls.
struct AdmobFunctions {
    static constexpr std::string_view ADMOB_VIDEO_START = "startVideoWithUnitId";
    static constexpr std::string_view ADMOB_VIDEO_LOAD = "loadVideoWithUnitId";
    // Takes no unit id, unlike the matching questions for interstitials and banners.
    static constexpr std::string_view ADMOB_VIDEO_ISREADY = "isReadyVideo";
    static constexpr std::string_view ADMOB_VIDEO_SHOW = "showVideo";
    static constexpr std::string_view ADMOB_INTERSTITIAL_START = "startInterstitialWithUnitId";
    // AdmobAdvert::loadInterstitial does not send this, since starting a unit already loads it.
    static constexpr std::string_view ADMOB_INTERSTITIAL_LOAD = "loadInterstitial";
    static constexpr std::string_view ADMOB_INTERSTITIAL_ISREADY = "isReadyInterstitialWithUnitId";
    static constexpr std::string_view ADMOB_INTERSTITIAL_SHOW = "showInterstitialWithUnitId";
    static constexpr std::string_view ADMOB_BANNER_START = "startBannerWithUnitId";
    static constexpr std::string_view ADMOB_BANNER_SETALIGN = "setBannerAlignWithOffset";
    static constexpr std::string_view ADMOB_BANNER_SHOW = "showBannerWithUnitId";
    static constexpr std::string_view ADMOB_BANNER_HIDE = "hideBannerWithUnitId";
    static constexpr std::string_view ADMOB_BANNER_ISREADY = "isReadyBannerWithUnitId";
    static constexpr std::string_view ADMOB_BANNER_REMOVE = "removeBannerWithUnitId";
    static constexpr std::string_view HAS_AD = "hasAD";
};

/// The ad extension's event numbers, the keys of its events, and the bits that place its banner.
struct AdmobPrivateConst {
    // Interstitials, videos and banners share one run of numbers from 0 to 16, with no value used
    // twice. AdmobAdvert files its listeners under them in a single StatusListeners, so a repeated
    // number would make two kinds of event share a slot.
    static constexpr int AdmobInterstitialClose = 0;
    static constexpr int AdmobInterstitialShow = 1;
    static constexpr int AdmobInterstitialShowFail = 2;
    static constexpr int AdmobInterstitialDidLoad = 3;
    static constexpr int AdmobInterstitialLoadFail = 4;
    static constexpr int AdmobInterstitialClick = 5;
    static constexpr int AdmobVideoClose = 6;
    static constexpr int AdmobVideoCilck = 7;
    static constexpr int AdmobVideoShow = 8;
    static constexpr int AdmobVideoDidLoad = 9;
    static constexpr int AdmobVideoLoadFail = 10;
    static constexpr int AdmobVideoRewardSuccess = 11;
    static constexpr int AdmobVideoRewardFail = 12;
    static constexpr int AdmobBannerDidShow = 13;
    static constexpr int AdmobBannerClose = 14;
    static constexpr int AdmobBannerDidLoad = 15;
    static constexpr int AdmobBannerLoadFail = 16;

    // The texts differ from what the constants' names suggest, as with "params" and "typeId", so
    // look for the text when tracing a message.
    static constexpr std::string_view KEY_WHAT = "what";
    static constexpr std::string_view KEY_PARAMST = "params";
    static constexpr std::string_view KEY_REWARD_NAMET = "name";
    static constexpr std::string_view KEY_REWARD_TYPET = "typeId";
    static constexpr std::string_view KEY_REWARD_VALUET = "value";

    // Each value is a separate bit, so a horizontal and a vertical choice can be added: the
    // bottom, 32, with the horizontal centre, 2, gives 34.
    static constexpr int AdmobBannerAlignLeft = 1;
    static constexpr int AdmobBannerAlignHorizontalCenter = 2;
    static constexpr int AdmobBannerAlignRight = 4;
    static constexpr int AdmobBannerAlignTop = 8;
    static constexpr int AdmobBannerAlignVerticalCenter = 16;
    static constexpr int AdmobBannerAlignBottom = 32;
};

/// The analytics extension's calls.
struct UMFunctions {
    static constexpr std::string_view UM_START_WITH_APPKEY = "startWithConfigure";
    static constexpr std::string_view UM_EVENT_WITH_LABEL = "eventWithLabel";
    static constexpr std::string_view UM_EVENT_WITH_ATTRIBUTES = "eventWithAttributes";
    // The spelling is part of the protocol. An extension throws on a name it does not have, so
    // altering this on one side alone breaks the call.
    static constexpr std::string_view UM_SHARE_WITH_IMAGE_TEXT = "shareImangeText";
    static constexpr std::string_view UM_SHARE_WITH_WEB_URL = "shareWebUrl";
    static constexpr std::string_view UM_ONLINE_STRING = "stringParams";
    static constexpr std::string_view UM_ONLINE_BOOL = "boolParams";
    static constexpr std::string_view UM_IS_IPAD = "isIpad";
};

/// The analytics extension's status codes: how a share went.
struct UMengPrivateConst {
    // Compare with the exact code: failure is 0, but a cancelled share, 2, and an opened menu, 3,
    // are as nonzero as a success.
    static constexpr int UMengShareResultFail = 0;
    static constexpr int UMengShareResultSuccess = 1;
    static constexpr int UMengShareResultCancel = 2;
    static constexpr int UMengShareResultShowMenuView = 3;
};

/// The share extension's calls.
struct ShareFunctions {
    // Several of these texts begin alike, such as "isSupported" and "isSupportedIDFA", so a
    // receiver must compare whole names, not beginnings.
    static constexpr std::string_view IS_SUPPORTED = "isSupported";
    static constexpr std::string_view TWEET_TEXT = "tweetWithText";
    static constexpr std::string_view TWEET_IMAGE = "tweetWithTextImage";
    static constexpr std::string_view TWEET_URL = "tweetWithTextURL";
    static constexpr std::string_view IS_SUPPORTED_IDFA = "isSupportedIDFA";
    static constexpr std::string_view GET_UUID = "getUUID";
};

}  // namespace fizzwick
