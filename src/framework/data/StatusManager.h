#pragma once

namespace fizzwick {

class MySqlLite;
class Pro;

/// The player's progress, and the rules that release stages and the data scene. A change is written at the
/// next `play_loop`. Stages are select numbers; an argument outside the record gives false or does nothing.
class StatusManager final {
public:
    static constexpr const char* SO_NAME = "quarn_data";
    static constexpr int DATASCENE_RELEASE_STAGE_NUM = 3;

    static constexpr int ANKE_RESULT_NONE = -1;
    static constexpr int ANKE_RESULT_BAD = 0;
    static constexpr int ANKE_RESULT_NOTGOOD = 1;
    static constexpr int ANKE_RESULT_GOOD = 2;

    /// `store` is the one named `SO_NAME`.
    StatusManager(MySqlLite& store, const Pro& pro) : store_(store), pro_(pro) {}

    /// Loads the record, or begins a new one. The master tables must have been read.
    void _init();
    /// Writes the pending changes, if any. Call it on every tick, and on suspend and exit; it is harmless
    /// before `_init`.
    void play_loop();

    int selectStageNo() const;
    void setSelectStageNo(int stage);

    bool isStageRelease(int stage) const;
    bool isStageClear(int stage) const;
    int stageClearNum() const;
    bool saveStageClearData(int stage);
    /// Releases stages until five are open and uncleared; the last waits for all the others. False if five
    /// were open already.
    bool checkStageNewRelease();

    // Whether the select page has played a stage's release and clear effects.
    bool isStageReleaseAtTitleScene(int stage) const;
    bool isStageClearAtTitleScene(int stage) const;
    bool saveStageReleaseAtTitleScene(int stage);
    bool saveStageClearAtTitleScene(int stage);

    bool isStageHintReleased(int stage, int hint) const;
    bool releaseStageHint(int stage, int hint);

    // Cards, by card number or by stage and place.
    bool isCollectionRelesed(int card) const;
    bool isCollectionHintReleased(int card) const;
    void saveCollection(int card);
    void saveCollectionHint(int card);
    bool isStageCollectionRelesed(int stage, int index) const;
    bool isStageCollectionHintReleased(int stage, int index) const;
    void saveStageCollection(int stage, int index);
    void saveStageCollectionHint(int stage, int index);

    /// Releases the data scene, for good, once enough stages are cleared.
    bool isReleasedDataScene();

    // Once true, these three stay true.
    bool dataSceneInitFlg() const;
    bool howToPlayFlg() const;
    bool reviewDoneFlg() const;
    void setDataSceneInitFlg(bool visited);
    void setHowToPlayFlg(bool seen);
    void setReviewDoneFlg(bool done);

    /// The survey's answer, kept with the progress. The game itself never reads it back.
    int ankeResult() const;
    /// Anything but an `ANKE_RESULT_` value is ignored.
    void setAnkeResult(int answer);
    // These two store a negative value as 0.
    int reviewYudoStat() const;
    int hiscore() const;
    void setReviewYudoStat(int step);
    void setHiscore(int score);

private:
    void fitVectors();
    int clearedBefore(int end) const;
    int count(const char* key, int fallback = 0) const;
    void setCount(const char* key, int value);
    bool flag(const char* key) const;
    void latch(const char* key, bool value);
    bool stageFlag(const char* key, int stage) const;
    bool raiseStageFlag(const char* key, int stage);
    bool cellFlag(const char* key, int stage, int index) const;
    void raiseCellFlag(const char* key, int stage, int index);

    MySqlLite& store_;  ///< Its live map is the record: there is no second copy to fall out of step.
    const Pro& pro_;
    bool soSaveFlg_ = false;
};

}  // namespace fizzwick
