/*
 * Builds the messages of the error overlay from fixed HTML, numbers and details of the failure.
 * Free text such as SQL passes through escaped, so that its characters cannot turn into tags.
 * toPlainText goes the other way and reads the same REFERENCES table backwards, so an entry added
 * there serves both directions.
 */
#include "framework/storage/StorageTexts.h"

#include <algorithm>
#include <array>
#include <utility>

#include "framework/util/MyFuncs.h"
#include "framework/util/MyUtil.h"

namespace fizzwick::StorageTexts {
namespace {

/// The ampersand is first to be escaped and last to be unescaped.
constexpr std::array<std::pair<const char*, const char*>, 5> REFERENCES{
    {{"&", "&amp;"}, {"\"", "&quot;"}, {"<", "&lt;"}, {">", "&gt;"}, {"'", "&#039;"}}};

constexpr const char* RULE = "<br>-------------------<br>";
constexpr const char* RESTART_STEPS =
    "<br>下記の手順を実施して下さい。<br>"
    "<br> 【手順その１】<br>アプリを再起動してください。<br>"
    "<br> 【手順その２】<br>アプリを再起動してもこのエラーが発生する場合は、"
    "<br>端末の電源を再起動し、アプリを起動してください。<br>";

std::string escaped(std::string text) {
    // Each pass works on the result of the one before. Were the ampersand not first, "<" would
    // become "&lt;" and then "&amp;lt;".
    for (const auto& [character, reference] : REFERENCES)
        text = MyFuncs::replaceAll(text, character, reference);
    return text;
}

std::string spaceLeft(std::uintmax_t freeBytes) {
    return "<br>残容量：" + MyUtil::numberFormat(static_cast<std::int64_t>(freeBytes)) + " byte";
}

std::string errorCode(int code) {
    return "<br> エラーコード：" + std::to_string(code) + "\u3000";
}

std::string localDate(std::time_t time) {
    std::tm local{};
    localtime_r(&time, &local);
    using std::to_string;
    // tm_year counts from 1900 and tm_mon from 0, hence the additions. Nothing is padded, so five
    // past nine reads 9時5分0秒.
    return to_string(local.tm_year + 1900) + "年" + to_string(local.tm_mon + 1) + "月" +
           to_string(local.tm_mday) + "日 " + to_string(local.tm_hour) + "時" + to_string(local.tm_min) +
           "分" + to_string(local.tm_sec) + "秒";
}

}  // namespace

std::string tooLittleSpace(std::uintmax_t freeBytes) {
    return "空き容量が不足しています。<br>50MB 以上の空き容量が必要です" + spaceLeft(freeBytes);
}

std::string writeFailed(std::uintmax_t freeBytes) {
    return "データの書き込みに失敗しました。<br>ストレージの空き容量が不足している可能性があります。" +
           spaceLeft(freeBytes);
}

std::string masterUnreadable(int code) {
    return errorCode(code) + "マスターデータの読み込みに失敗しました。" + RESTART_STEPS;
}

std::string saveUnreadable(int code, std::optional<std::time_t> backupTime) {
    std::string text = errorCode(code) + "\tセーブデータの読み込みに失敗しました。" + RESTART_STEPS;
    // The first two steps are complete without a backup; the third needs its time for the date up
    // to which data survives.
    if (!backupTime) return text;
    return text +
           "<br> 【手順その3】<br>端末を再起動してもこのエラーが発生する場合は、"
           "<br>バックアップデータを使用します。<br>"
           "バックアップデータを使用するボタンを押してください。<br>バックアップは  【" +
           localDate(*backupTime) +
           "】 までのデータになります。以降のデータは消失します。<br>"
           "<br>※ボタンを押した後は、<br>画面が切り替わるまでしばらくお待ちください。";
}

std::string statementFailed(const std::string& sql, const SqlParams& params, const SqlError& error) {
    std::string text = std::string("SQLエラー") + RULE + escaped(sql) + " " + RULE;
    if (!params.empty()) text += "<br>";
    for (const auto& [name, value] : params) text += "[" + name + "]=" + escaped(value) + ", ";
    return text + "<br>" + std::to_string(error.code()) + "<br>" + escaped(error.message()) + "<br>" +
           escaped("SQLError: '" + error.message() + "', details: '" + error.what() + "'");
}

std::string toPlainText(std::string html) {
    // Line breaks in the source count as blanks in HTML, so they go before the br tags become the
    // real ones.
    for (const char* blank : {"\r", "\n", "\t"}) html = MyFuncs::replaceAll(html, blank, " ");
    html = MyFuncs::replaceAll(html, "<br>", "\n");
    // This comes after the br tags are replaced, so an escaped "&lt;br&gt;" ends as the visible
    // word "<br>" and not as a line break. Going backwards turns "&amp;lt;" into "&lt;" and no
    // further.
    std::for_each(REFERENCES.rbegin(), REFERENCES.rend(),
                  [&](const auto& pair) { html = MyFuncs::replaceAll(html, pair.second, pair.first); });
    return html;
}

}  // namespace fizzwick::StorageTexts
