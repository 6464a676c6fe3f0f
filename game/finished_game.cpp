// finished_game.cpp: keeping the game that just ended, and which record "the last game" means.
#include "game/finished_game.h"

FinishedGame finishedGame;

void KeepFinishedGame()
{
    finishedGame.kept = 1;
    finishedGame.score = game.score;
    finishedGame.seconds = ElapsedSeconds();
    finishedGame.record = gameRecord;
    finishedGame.moves = CountRecordMoves(gameRecord, gameRecord.count);
}

const GameRecord& LastGameRecord()
{
    if (gameRecord.count > 0 || !finishedGame.kept) return gameRecord;
    return finishedGame.record;
}
