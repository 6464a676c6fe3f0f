// best_score.cpp: the best score display's number, from the records' high-score tables.
#include "engine/game_state.h"
#include "presentation/status_seam.h"
#include "records/high_scores.h"

int32_t BestScoreOfType(int32_t gameType)
{
    if (gameType < 0 || gameType >= GameTypeCount) {
        return 0;
    }
    return highScoreTables[gameType][0].score;
}
