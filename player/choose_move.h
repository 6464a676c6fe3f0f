// choose_move.h: the move the player would make in a position, and the two yardsticks it is measured against.
#pragma once

#include <cstdint>

#include "player/position.h"

constexpr int32_t PlayerFoundMove = 0;
constexpr int32_t PlayerNoMove = 1;
// The most moves a position can have: b balls each to every one of the 81 - b empty cells, at most 40 x 41.
constexpr int32_t MoveCapacity = 1640;

// The second move is tried for this many of the best first moves.
constexpr int32_t SecondPlyCandidates = 12;

constexpr int32_t SearchDone = 0;
constexpr int32_t SearchGoesOn = 1;

// A first move with the position its turn leaves (the next balls on their cells).
struct SearchCandidate {
    PlayerMove move;
    int32_t value;
    int32_t over;
    PlayerPosition after;
};

// The player's search as a record, stepped in slices until it is done or its budget is spent, so a caller
// with input to serve can run it a few milliseconds at a time. Stage: every first move played and judged,
// then the second moves of the leading candidates, one candidate after another.
struct PlayerSearch {
    PlayerPosition position;
    uint64_t seed;
    PlayerMove moves[MoveCapacity];
    int32_t count;
    int32_t stage;
    // The next first move (first stage) or the next second move of the candidate (second stage).
    int32_t next;
    SearchCandidate top[SecondPlyCandidates];
    int32_t kept;
    int32_t candidate;
    PlayerMove secondMoves[MoveCapacity];
    int32_t secondCount;
    int32_t secondBest;
    // The judgement of the candidate's board, which each second move changes in two cells.
    int32_t secondWorth;
    int32_t bestValue;
    // The answer so far: found (PlayerFoundMove or PlayerNoMove) and the move.
    int32_t found;
    PlayerMove best;
    // How many leading candidates had their second move searched.
    int32_t deepened;
    // Nanoseconds of stepping the search may spend, and has spent.
    int64_t budgetNs;
    int64_t spentNs;
    // The steady clock's time (in its own ticks) at which the search ends however its slices came.
    int64_t answerBy;
};

// A search of the position within budgetMs milliseconds of stepping, and done at the latest answerMs after
// this call whatever the gaps between its slices; its found is PlayerNoMove at once when no ball can move.
void StartSearch(const PlayerPosition& position, int32_t budgetMs, int32_t answerMs, PlayerSearch& search);
// Runs the search for at most sliceMs milliseconds (or to the end of its budget). SearchDone when it has
// finished or spent its budget (its best move is then the answer), SearchGoesOn when it wants more slices.
// Between slices its best is already a legal move.
int32_t StepSearch(PlayerSearch& search, int32_t sliceMs);

// Every legal move of the position (a ball to an empty cell it can reach), in board order; returns how many.
int32_t ListMoves(const int32_t* board, PlayerMove* moves);
// The player's move: the best by a search of every move, the next balls on their cells and a second move
// after them for the leading first moves, within budgetMs milliseconds (a budget that ends among the first
// moves gives the best of those tried). The same position always gets the same move when the budget lets
// the search finish. PlayerFoundMove and the move, or PlayerNoMove when no ball can move. *deepened (when
// given) tells how many of the leading first moves the second move was searched for.
int32_t ChooseMove(const PlayerPosition& position, int32_t budgetMs, PlayerMove& move, int32_t* deepened = nullptr);
// The move that scores the most at once, a random one among equals (the generator seeded from the position).
int32_t ChooseGreedyMove(const PlayerPosition& position, PlayerMove& move);
// Any legal move, at random from the position's seed.
int32_t ChooseRandomMove(const PlayerPosition& position, PlayerMove& move);
