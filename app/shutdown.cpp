// Shut-down: the settings file, one line in the exit log, the platform.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "app/game_state.h"
#include "platform/files.h"
#include "platform/platform.h"

namespace {

constexpr const char* EXIT_LOG_NAME = "Quelvar.log";

// The log is Japanese text in Shift JIS, kept byte for byte. The bytes are spelt out
// because a Shift JIS trail byte can be 0x5C, a backslash.
constexpr const char FULL_WIDTH_GREATER_THAN[] = "\x81\x84";
constexpr const char* EXIT_MESSAGES[] = {
    // 0: "不正な終了をしました。"
    "\x95\x73\x90\xB3\x82\xC8\x8F\x49\x97\xB9\x82\xF0\x82\xB5\x82\xDC\x82\xB5\x82\xBD\x81\x42\n",
    // 1: "ゲームの初期化に失敗しました。"
    "\x83\x51\x81\x5B\x83\x80\x82\xCC\x8F\x89\x8A\xFA\x89\xBB\x82\xC9\x8E\xB8\x94\x73\x82\xB5\x82\xDC\x82\xB5"
    "\x82"
    "\xBD\x81\x42\n",
    // 2: "他のアプリケーション処理に問題が生じました。"
    "\x91\xBC\x82\xCC\x83\x41\x83\x76\x83\x8A\x83\x50\x81\x5B\x83\x56\x83\x87\x83\x93\x8F\x88\x97\x9D\x82\xC9"
    "\x96"
    "\xE2\x91\xE8\x82\xAA\x90\xB6\x82\xB6\x82\xDC\x82\xB5\x82\xBD\x81\x42\n",
    // 3: "予想外の処理が行われようとしました。"
    "\x97\x5C\x91\x7A\x8A\x4F\x82\xCC\x8F\x88\x97\x9D\x82\xAA\x8D\x73\x82\xED\x82\xEA\x82\xE6\x82\xA4\x82\xC6"
    "\x82"
    "\xB5\x82\xDC\x82\xB5\x82\xBD\x81\x42\n",
    // 4: "強制終了しました。"
    "\x8B\xAD\x90\xA7\x8F\x49\x97\xB9\x82\xB5\x82\xDC\x82\xB5\x82\xBD\x81\x42\n",
    // 5: "正常に終了しました。"
    "\x90\xB3\x8F\xED\x82\xC9\x8F\x49\x97\xB9\x82\xB5\x82\xDC\x82\xB5\x82\xBD\x81\x42\n",
};
constexpr int EXIT_MESSAGE_COUNT = sizeof EXIT_MESSAGES / sizeof EXIT_MESSAGES[0];

constexpr const char* EXIT_LOG_KEPT = "this run's line in the exit log";

// A log that cannot be written fails the check, with a line for the player. The log is only
// appended to, so nothing but this run's line is lost.
void TellLogNotWritten(const FileFailure& failure) {
    FatalCheckTellPlayer(1, "%s", AppendFailureText(failure, EXIT_LOG_KEPT).c_str());
}

// The failure errno describes, for the log at path.
FileFailure LogFailure(const std::string& path) {
    FileFailure failure;
    failure.path = path;
    failure.error = errno != 0 ? errno : EIO;
    failure.reason = std::strerror(failure.error);
    return failure;
}

// Flushes so that a full disk shows up as a stream error here and not at close.
bool StreamFailed(FILE* file, const std::string& path) {
    errno = 0;
    std::fflush(file);
    if (std::ferror(file) == 0) return false;
    TellLogNotWritten(LogFailure(path));
    return true;
}

void AppendExitLog(GameState* game) {
    const std::string path = ResolveGamePath(EXIT_LOG_NAME);
    FileFailure failure;
    FILE* log = OpenRegularFile(path, "ab", &failure);
    if (log == nullptr) {
        TellLogNotWritten(failure);
        return;
    }
    DATEDATA now{};
    if (GetDateTime(&now) == 0) {
        std::fprintf(log, "%04d/%02d/%02d %02d:%02d:%02d", now.Year, now.Mon, now.Day, now.Hour, now.Min,
                     now.Sec);
        std::fwrite(FULL_WIDTH_GREATER_THAN, 1, std::strlen(FULL_WIDTH_GREATER_THAN), log);
    }
    bool failed = StreamFailed(log, path);
    // The message follows the status as it stands now, so a failure above reads as a fatal check.
    const int32_t status = game->exitStatus;
    if (status >= 0 && status < EXIT_MESSAGE_COUNT) {
        std::fwrite(EXIT_MESSAGES[status], 1, std::strlen(EXIT_MESSAGES[status]), log);
    } else {
        FatalCheck(1);
    }
    if (!failed) failed = StreamFailed(log, path);
    // On the disk before the game is gone, so a power cut right after the run keeps the line.
    errno = 0;
    if (!failed && SaveCallsInUse().fsync(::fileno(log)) != 0) {
        TellLogNotWritten(LogFailure(path));
        failed = true;
    }
    errno = 0;
    if (std::fclose(log) != 0 && !failed) TellLogNotWritten(LogFailure(path));
}

}  // namespace

void GameShutdown(GameState* game) {
    // Decided before the steps below, whose failures may still change the status.
    const bool platformStarted = game->exitStatus != EXIT_INIT_FAILED;
    if (game->settingsLoaded == 1) {
        SaveSettingsFile(game);  // a failed save says so and fails the check itself
    }
    AppendExitLog(game);
    if (platformStarted) {
        DxLib_End();
    }
}

void TellIfExitLogCannotBeWritten() {
    FileFailure failure;
    if (CanSaveGameFile(EXIT_LOG_NAME, &failure)) return;
    std::fprintf(stderr, "quelvar: %s\n", SaveRefusalText(failure, EXIT_LOG_KEPT).c_str());
}
