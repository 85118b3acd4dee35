#pragma once

namespace nf {

class CollectionProgress;

// What the level reports to analytics: the crash key naming the level being played, and the win
// events ("win_{series}", "win_collection_{series}", the social "win_{series}{stage}").
class LevelAnalytics {
public:
    // "LastGameInfo" = "series {series}, collection {id}, part {part}".
    static void SetPlayingKey(const CollectionProgress& progress, int partId);
    static void LogWin(const CollectionProgress& progress, int stageId, int partId);
};

}  // namespace nf
