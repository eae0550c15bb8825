#pragma once

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>

#include "framework/storage/SqlConnection.h"

/// What the error overlay says. The texts are HTML.
namespace fizzwick::StorageTexts {

inline constexpr const char* MASTER_MISSING = "マスターデータが存在しません";
inline constexpr const char* USE_BACKUP = "バックアップデータを使う";
inline constexpr const char* RESTORED =
    "バックアップデータからの復旧に成功しました。<br>アプリを再起動してください。";
inline constexpr const char* NOT_RESTORED = "バックアップデータから復旧できませんでした。";

std::string tooLittleSpace(std::uintmax_t freeBytes);
std::string writeFailed(std::uintmax_t freeBytes);
std::string masterUnreadable(int code);
/// Without a backup it leaves out the step that would use one.
std::string saveUnreadable(int code, std::optional<std::time_t> backupTime);
std::string statementFailed(const std::string& sql, const SqlParams& params, const SqlError& error);

/// The words that such a text shows.
std::string toPlainText(std::string html);

}  // namespace fizzwick::StorageTexts
