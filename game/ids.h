/* ids.h: every number the two front ends and the shared flow name alike: the menu and accelerator commands,
   the timers, the dialogs and their controls, the help topics and the board's keys. Plain #define lines
   only: the resource script includes this header, and the browser's build turns it into the page's
   ids.js (web/ids_module.cmake), so each number is written here and nowhere else. */
#pragma once

/* Menu and accelerator commands. */
#define IDM_SAVE_FILE 23
#define IDM_LOAD_FILE 24
#define IDM_CHANGE_SKIN 8902
#define IDM_OPTIONS 51682
#define IDM_EXIT 111
#define IDM_NEW 101
#define IDM_NEW_LINES 1682
#define IDM_NEW_SQUARES 1683
#define IDM_NEW_BLOCKS 1684
#define IDM_QUICK_SAVE 102
#define IDM_QUICK_LOAD 103
#define IDM_END_GAME 127
#define IDM_STEP_BACK 126
#define IDM_HINT 128
#define IDM_HELP_CONTENTS 1233
#define IDM_HELP_HOW_TO_PLAY 108
#define IDM_ABOUT 107
#define IDM_HIGH_SCORES 109
#define IDM_STATISTICS 1321
/* The View menu's zoom levels run in sequence: IDM_ZOOM_100 + level - 1 for 100 %, 200 % and 300 %;
   zooming in and out are shortcuts only. */
#define IDM_ZOOM_100 1301
#define IDM_ZOOM_200 1302
#define IDM_ZOOM_300 1303
#define IDM_ZOOM_IN 1311
#define IDM_ZOOM_OUT 1312

/* The Game menu's codes, daily game, records and Share. */
#define IDM_GAME_CODE 1401
#define IDM_DAILY_GAME 1402
#define IDM_SAVE_RECORD 1403
#define IDM_REPLAY_RECORD 1404
#define IDM_REPLAY_LAST 1405
#define IDM_SHARE 1406

/* Timers of the main window. */
#define TIMER_JUMP 1
#define TIMER_CLOCK 2
#define TIMER_REPLAY 3
/* The hint's search, stepped a slice a tick while it runs. */
#define TIMER_HINT 4

/* Game-over dialogs. */
#define IDD_PLAY_AGAIN 123
#define IDD_ENTER_NAME 124
#define IDD_LEADERS 126
#define IDC_PLAY_AGAIN_NO 202
/* "Statistics..." on "Play again?": the Statistics dialog, then the question again. */
#define IDC_PLAY_AGAIN_STATISTICS 203
#define IDC_NAME_EDIT 201
/* Leaders table rows run in sequence: IDC_LEADER_NAME0 + row, and so on, row 0..9. */
#define IDC_LEADER_NAME0 500
#define IDC_LEADER_SCORE0 510
#define IDC_LEADER_TIME0 520

/* Options dialog. */
#define IDD_OPTIONS 1021
#define IDC_GROUP_TYPE 10
#define IDC_TYPE_LINES 102 /* IDC_TYPE_LINES + game type */
#define IDC_TYPE_SQUARES 103
#define IDC_TYPE_BLOCKS 104
#define IDC_GROUP_HINT 20
#define IDC_HINT_NONE 106 /* IDC_HINT_NONE + hint mode */
#define IDC_HINT_FIELD 107
#define IDC_HINT_TOP 108
#define IDC_HINT_BOTH 109
#define IDC_AUTO_LOAD 1210
#define IDC_AUTO_SAVE 110
#define IDC_GROUP_DELAYS 30
#define IDC_DELAY_JUMP 113
#define IDC_DELAY_EXPLODE 114
#define IDC_DELAY_MOVE 115
#define IDC_DELAY_APPEAR 116
#define IDC_GROUP_SOUNDS 40
#define IDC_SOUND_JUMP 118
#define IDC_SOUND_EXPLODE 119
#define IDC_SOUND_MOVE 120
#define IDC_IDLE_SECONDS 911
#define IDC_LANGUAGE 912

/* Statistics dialog: the game type's list, its figures, the two pictures and the export. */
#define IDD_STATISTICS 1400
#define IDC_STATISTICS_TYPE 1401
#define IDC_STATISTICS_FIGURES 1402
#define IDC_STATISTICS_HISTOGRAM 1403
#define IDC_STATISTICS_RECENT 1404
#define IDC_STATISTICS_EXPORT 1405
#define IDC_STATISTICS_DAILY 1406
/* Game code dialog: the running game's code with Copy, and a code to play. */
#define IDD_GAME_CODE 1410
#define IDC_CODE_SHOWN 1411
#define IDC_CODE_COPY 1412
#define IDC_CODE_ENTRY 1413
#define IDC_CODE_NOTE 1414

/* About dialog. */
#define IDD_ABOUT 107

/* Help topics by context number. */
#define HELP_TOPIC_CONTENTS 1
#define HELP_TOPIC_HOW_TO_PLAY 100

/* The board's keys, as a front end hands them to HandleKey (game/board_input.h): the Windows program from
   its virtual keys, the browser from its key events. The numeric keypad's 4, 6, 8 and 2 move the cursor
   like the arrows; Space and Enter both click the cursor's cell. */
#define KEY_LEFT 1
#define KEY_RIGHT 2
#define KEY_UP 3
#define KEY_DOWN 4
#define KEY_PAD4 5
#define KEY_PAD6 6
#define KEY_PAD8 7
#define KEY_PAD2 8
#define KEY_SPACE 9
#define KEY_ENTER 10
/* The replay's own keys: a faster speed (F or +) and the end of the replay (Escape). */
#define KEY_FASTER 11
#define KEY_ESCAPE 12
