// The remote parameters, and the interstitial countdowns and new-games badge that they tune.

#include <charconv>
#include <cmath>
#include <limits>

#include "ads/AdManager.h"
#include "framework/util/MyUtil.h"
#include "runtime/Runtime.h"
#include "services/UMeng.h"

namespace fizzwick {
namespace {

constexpr int FIRST_STAGE_OF_STEP2 = 5;
constexpr const char* TIP = "tip";

StoredObject& tips() {
    return runtime().storedObject("vorlux_tips");
}

std::optional<std::string> parameter(const std::string& key) {
    std::string text = UMeng::stringParams(key);
    if (text.empty() || text == "null") return std::nullopt;
    return text;
}

/// A fraction is cut toward zero; what is no number, or too large, gives 0. A plus sign may lead, as it may
/// in any number written by hand, though `from_chars` takes a sign only when it is a minus.
int toInt(const std::string& value) {
    const std::string text = MyUtil::trim(value);
    const char* begin = text.data();
    const char* const end = begin + text.size();
    if (text.size() > 1 && text[0] == '+' && text[1] != '-') ++begin;
    double number = 0;
    const bool whole = std::from_chars(begin, end, number).ptr == end;
    return whole && std::abs(number) <= std::numeric_limits<int>::max() ? static_cast<int>(number) : 0;
}

}  // namespace

void AdManager::initUmengParam() {
    if (const auto text = parameter("ads_inter_count_step1")) {
        show_inter_count_step1 = show_inter_count_step1_server = toInt(*text);
    }
    if (const auto text = parameter("ads_inter_count_step2")) {
        show_inter_count_step2 = show_inter_count_step2_server = toInt(*text);
    }
    if (const auto text = parameter("inersitialAdSwitch")) inersitialAdSwitch = *text == "on";
    if (const auto text = parameter("nativeAdSwitch")) nativeAdSwitch = *text == "on";
    if (const auto text = parameter("getmoregames")) {
        tips_count = toInt(*text);
        showTips = !tips().contains(TIP) || tips_count > tips().number(TIP);
    }
}

bool AdManager::countChance(int selectStageNo, const std::function<bool()>& show) {
    const bool early = selectStageNo < FIRST_STAGE_OF_STEP2;
    int& countdown = early ? show_inter_count_step1 : show_inter_count_step2;
    if (countdown != 1) {
        if (countdown > std::numeric_limits<int>::min()) --countdown;
        return false;
    }
    if (!show()) return false;
    countdown = early ? show_inter_count_step1_server : show_inter_count_step2_server;
    return true;
}

void AdManager::saveTips() {
    showTips = false;
    tips().set(TIP, tips_count);
    tips().flush();
}

}  // namespace fizzwick
